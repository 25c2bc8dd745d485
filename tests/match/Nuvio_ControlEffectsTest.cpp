// The HUD's short visual feedback in a map scene reached through the lobby's hand-off: the hit arrow's
// angle and fade, the blood check's threshold, the kill banners 0 to 10, the best-team badge, the ring
// of floating texts and the quest-completed banner.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/match/HudWorld.h"

using namespace hudtest;

namespace {

bool Up(const engine::Ref<engine::GameObject>& go) {
  return Shown(go);
}

}  // namespace

// The attacker's offset in the soldier's frame becomes a turn about z, in degrees, with 0 ahead
// and 90 to the right. The second half hits again in mid-fade to show that the new hit starts its
// own 0.5 s.
TEST(Nuvio_ControlEffects, TheHitArrowPointsAtTheAttackerAndEachHitRestartsItsFade) {
  struct Case {
    const char* what;
    engine::Vec3 attacker;  // in the soldier's frame: +z ahead, +x right
    float angle;
  };
  MatchWorld w;
  const int a = OfflineHud(w);
  w.Do(a, [] {
    engine::GameObject* body = Engine::Current().CreateGameObject("Body");
    // The body stands away from the origin so that the arrow has to use the difference of the two
    // positions; at the origin, the attacker's plain position would give the same angles.
    body->transform().setPosition({10.f, 0.f, 5.f});
    Nuvio_Control& hud = *Nuvio_Control::Static();
    for (const Case& c : {Case{"ahead", {0.f, 0.f, 4.f}, 0.f}, Case{"right", {3.f, 0.f, 0.f}, 90.f},
                          Case{"left", {-3.f, 0.f, 0.f}, -90.f}, Case{"behind", {0.f, 0.f, -4.f}, 180.f}}) {
      SCOPED_TRACE(c.what);
      hud.aciTest = 0.f;
      hud.ShowDamageIndicator(body->transform().position() + c.attacker, &body->transform());
      const engine::Vec3 euler = hud.IndicatorTransform->transform().localEulerAngles();
      // Angles are compared modulo a full turn, since -90 and 270 are the same direction: 270 + 90
      // + 720 = 1080, which leaves 0. The 720 keeps the argument of fmod positive, as fmod keeps
      // the sign of its input.
      EXPECT_NEAR(std::fmod(euler.z - c.angle + 720.f, 360.f), 0.f, 0.01f) << euler.z;
    }
    hud.ShowDamageIndicator(body->transform().position(), nullptr);  // no soldier: nothing happens
  });
  auto alpha = [&] {
    return FromHud<float>(w, a, [](Nuvio_Control& hud) { return hud.indicatorSprite->alpha(); });
  };
  EXPECT_FLOAT_EQ(alpha(), 1.f);
  w.StepFor(0.2f);
  const float faded = alpha();
  // 0.2 s is less than half of the fade, and the loose bound only asks that it has visibly begun,
  // whatever its curve.
  EXPECT_LT(faded, 0.9f);
  WithHud(w, a, [](Nuvio_Control& hud) { hud.ShowDamageIndicator({0.f, 0.f, 1.f}, &hud.transform()); });
  EXPECT_FLOAT_EQ(alpha(), 1.f) << "a second hit shows the arrow again";
  // Now 0.6 s have passed since the first hits but only 0.4 s since the second, so an arrow still
  // on the first fade would already be at 0. The 0.3 s after that carry the second fade past its
  // end.
  w.StepFor(0.4f);
  EXPECT_GT(alpha(), 0.f) << "and fades over a new 0.5 s";
  w.StepFor(0.3f);
  EXPECT_NEAR(alpha(), 0.f, 1e-4f);
}

// The check is a plain comparison with 500, so the -1 of a player who has not spawned counts as
// low health and shows the overlay as well.
TEST(Nuvio_ControlEffects, TheBloodOverlayShowsBelow500AndBeforeTheSpawn) {
  struct Case {
    const char* what;
    int hp;  // "PlayerHP"; -1 as before a spawn
    bool blood;
  };
  MatchWorld w;
  const int a = OfflineHud(w);
  // The first four cases alternate between off and on, so the overlay has to be switched both ways
  // and not just left as it was.
  for (const Case& c : {Case{"500", 500, false}, Case{"499", 499, true}, Case{"full", 1000, false},
                        Case{"not spawned", -1, true}, Case{"dead", 0, true}}) {
    SCOPED_TRACE(c.what);
    w.Do(a, [&] { Net::LocalPlayer().SetProperties({{"PlayerHP", static_cast<std::int32_t>(c.hp)}}); });
    // A little more than a second, so that the HUD's periodic check has run at least once on the
    // new value.
    w.StepFor(1.1f);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      EXPECT_EQ(Up(hud.kanEffectEkranGo), c.blood);
      EXPECT_EQ(Up(hud.healthAlarm), c.blood);
      EXPECT_EQ(hud.kanEffectEkranAktif, c.blood);
      EXPECT_EQ(hud.HP, c.hp);
    });
  }
}

TEST(Nuvio_ControlEffects, KillBannersShowTheirOneIconAndOtherValuesReshowThePreviousBanner) {
  MatchWorld w;
  const int a = OfflineHud(w);
  WithHud(w, a, [](Nuvio_Control& hud) {
    const engine::Ref<engine::GameObject>* icons[] = {
        &hud.comboKill_one,    &hud.comboKill_double, &hud.comboKill_triple,
        &hud.comboKill_quad,   &hud.comboKill_penta,  &hud.comboKill_Mega,
        &hud.comboKill_Moster, &hud.comboKill_Ultra,  &hud.comboKill_HolyShit};
    // Returns the number of the one visible icon, counted from 1. A second visible icon turns the
    // result to -1, and it stays there: with icons 2 and 5 up it goes 0, 2, -1.
    const auto shownIcon = [&] {
      int shown = 0;
      for (int i = 0; i < 9; ++i) {
        if (Up(*icons[i])) shown = shown == 0 ? i + 1 : -1;
      }
      return shown;  // 0: none, -1: more than one
    };
    // 0 stands for a headshot, which has its own object; the combo banner with its nine icons
    // stays hidden.
    hud.ComboTextGoster(0, "HEADSHOT !");
    EXPECT_TRUE(Up(hud.comboKill_Headshot));
    EXPECT_FALSE(Up(hud.comboKillGO));
    for (int n = 1; n <= 9; ++n) {
      SCOPED_TRACE(n);
      hud.ComboTextGoster(n, "TEXT " + std::to_string(n));
      EXPECT_FALSE(Up(hud.comboKill_Headshot));
      EXPECT_TRUE(Up(hud.comboKillGO));
      EXPECT_EQ(shownIcon(), n);
      EXPECT_EQ(Text(hud.combotext), "TEXT " + std::to_string(n));
      // The count is written beside the icon up to 5 only; from 6 on the label is emptied, so no
      // old digit remains.
      EXPECT_EQ(Text(hud.comboKillSayisitext), n <= 5 ? std::to_string(n) : "");
    }
    // There is no tenth icon, so the call shows the banner again with the icon and text that 9
    // left behind.
    hud.ComboTextGoster(10, "HOLY SHIT !");
    EXPECT_TRUE(Up(hud.comboKillGO));
    EXPECT_EQ(shownIcon(), 9) << "10 and more keep the previous banner";
    EXPECT_EQ(Text(hud.combotext), "TEXT 9");
    hud.ComboLabelKapa();
    EXPECT_FALSE(Up(hud.comboKillGO));
  });
}

TEST(Nuvio_ControlEffects, TheBadgeTheTextRingAndTheQuestBanner) {
  MatchWorld w;
  const int a = OfflineHud(w);
  WithHud(w, a, [](Nuvio_Control& hud) {
    struct Badge {
      int team;
      bool a, b;
    };
    // The order carries meaning: 3 and -1 come after 2 and must keep its badge B, which shows that
    // they change nothing, and 0 then clears both.
    for (const Badge& c : {Badge{1, true, false}, Badge{2, false, true}, Badge{3, false, true},
                           Badge{-1, false, true}, Badge{0, false, false}}) {
      hud.MVP(c.team);
      EXPECT_EQ(Up(hud.mvp_A), c.a) << c.team;
      EXPECT_EQ(Up(hud.mvp_B), c.b) << c.team << ": other values change nothing";
    }

    const std::size_t ring = hud.hudTexts.size();
    ASSERT_GE(ring, 2u);
    // One text more than there are labels: with a ring of n, texts 0 to n-1 fill it and text n
    // wraps round to slot 0. The next free slot, hudExtra, is then 1.
    for (std::size_t i = 0; i <= ring; ++i) hud.Hud_Text_Goster(std::to_string(i), i % 2 == 0);
    EXPECT_EQ(Text(hud.hudTexts[0]), std::to_string(ring)) << "the oldest label is reused";
    EXPECT_EQ(Text(hud.hudTexts[1]), "1");
    // Text 1 was sent with the flag false, as 1 is odd, and that gives the white colour.
    EXPECT_EQ(hud.hudTexts[1]->color(), ui::Color::white());
    EXPECT_EQ(hud.hudExtra, 1);
    EXPECT_TRUE(hud.hudTextTweenAlpha[0]->playing());

    hud.GorevTamam();
    EXPECT_TRUE(Up(hud.questCompletedGO));
  });
  // The first banner would close at 2.5 s, and the second completion comes 0.1 s before that. The
  // check at 4.8 s lies past the first closing time but before the second one at 4.9 s; at 5.0 s
  // the banner must be gone.
  w.StepFor(2.4f);
  WithHud(w, a, [](Nuvio_Control& hud) {
    EXPECT_TRUE(Up(hud.questCompletedGO));
    hud.GorevTamam();  // a second completion keeps it up for its own 2.5 s
  });
  w.StepFor(2.4f);
  WithHud(w, a, [](Nuvio_Control& hud) { EXPECT_TRUE(Up(hud.questCompletedGO)); });
  w.StepFor(0.2f);
  WithHud(w, a, [](Nuvio_Control& hud) { EXPECT_FALSE(Up(hud.questCompletedGO)); });
}
