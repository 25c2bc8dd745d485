// The HUD's joins and panels in a map scene reached through the lobby's hand-off: the team buttons and
// the respawn they ask for, the scoreboard buttons, the kill camera's weapon model, the weapon published
// a second after deploy, the nation names by side, and the first match's analytics events.
#include <gtest/gtest.h>

#include <memory>

#include "core/language/UlkeInfo.h"
#include "platform/services/LocalAnalytics.h"
#include "player/FPSWeapon.h"
#include "services/ADSManager.h"
#include "tests/match/HudWorld.h"

using namespace hudtest;

namespace {

// Reads one of the player's own network properties. A missing key and a value of another type both
// give -999, which is none of the values expected here, so an unpublished property cannot pass as
// a real one.
int OwnInt(const char* key) {
  const net::Value* v = Net::LocalPlayer().Get(key);
  const std::int32_t* i = v ? v->Get<std::int32_t>() : nullptr;
  return i ? *i : -999;
}

}  // namespace

// The free-for-all button has no side to choose and joins as team 1. Each case gets its own world,
// so a team or countdown from an earlier join cannot satisfy the checks.
TEST(Nuvio_ControlJoin, EachJoinButtonShowsThePlayAndAsksForTheRespawnOfItsSide) {
  struct Case {
    const char* path;
    int team;
  };
  for (const Case& c :
       {Case{"TDM/Scoreboard/TeamA/Join", 1}, Case{"TDM/Scoreboard/TeamB/Join", 2}, Case{"FFA/Join", 1}}) {
    SCOPED_TRACE(c.path);
    MatchWorld w;
    const int a = OfflineHud(w);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      // The three objects are put in the opposite of the state a join leaves, so each check after
      // the press sees a real change.
      hud.PanelTDM->SetActive(true);
      hud.scoreboardPanelFFA->SetActive(true);
      hud.canvasObje->SetActive(false);
      ui::Button* join = ButtonAt(hud, c.path);
      ASSERT_NE(join, nullptr);
      ASSERT_TRUE(join->Press());
      EXPECT_FALSE(Shown(hud.PanelTDM));
      EXPECT_FALSE(Shown(hud.scoreboardPanelFFA));
      EXPECT_TRUE(Shown(hud.canvasObje));
      EXPECT_TRUE(Shown(hud.inGamePanel));
      EXPECT_FALSE(hud.particleCamera->enabled());
      EXPECT_EQ(OwnInt("Team"), c.team);
      EXPECT_GT(hud.rc->currentRespawnTime, 0) << "the join's countdown";
    });
  }
}

// Opening and closing are a pair over the same objects and the showScoreBoard flag; the flag tells
// the controller to keep the tables shown until Close clears it.
TEST(Nuvio_ControlJoin, TheScoreboardButtonOpensTheTablesAndItsCloseButtonGoesBackToPlay) {
  MatchWorld w;
  const int a = OfflineHud(w);
  w.Spawn(a, 1);
  WithHud(w, a, [](Nuvio_Control& hud) {
    // Cleared first so that the true below can come from the button alone.
    hud.rc->showScoreBoard = false;
    ASSERT_TRUE(ButtonAt(hud, "InGame/Buttons/Scoreboard")->Press());
    EXPECT_FALSE(Shown(hud.inGamePanel));
    EXPECT_FALSE(Shown(hud.canvasObje));
    EXPECT_TRUE(Shown(hud.PanelTDMscoreboard));
    EXPECT_TRUE(Shown(hud.scoreboardBack_Ingame));
    EXPECT_TRUE(hud.particleCamera->enabled());
    EXPECT_TRUE(hud.rc->showScoreBoard);
  });
  w.StepFor(1.2f);  // the scoreboard's fill shows the team panel
  WithHud(w, a, [](Nuvio_Control& hud) {
    EXPECT_TRUE(Shown(hud.PanelTDM));
    ASSERT_TRUE(ButtonAt(hud, "TDM/Scoreboard/Back/Close")->Press());
    EXPECT_TRUE(Shown(hud.inGamePanel));
    EXPECT_TRUE(Shown(hud.canvasObje));
    EXPECT_FALSE(Shown(hud.PanelTDM));
    EXPECT_FALSE(Shown(hud.scoreboardBack_Ingame));
    EXPECT_FALSE(hud.rc->showScoreBoard);
  });
}

// The guns and their names are parallel lists, so one index serves both; the size check guards the
// name lookups that follow.
TEST(Nuvio_ControlJoin, TheKillCameraShowsOnlyTheModelOfItsGunIndex) {
  MatchWorld w;
  const int a = OfflineHud(w);
  WithHud(w, a, [](Nuvio_Control& hud) {
    const int count = static_cast<int>(hud.killCamGuns.size());
    ASSERT_GT(count, 2);
    ASSERT_EQ(hud.gunNames.size(), hud.killCamGuns.size());
    // Jumping between far indices makes each call hide the model of the one before. The last model
    // comes last because its name must still be on the label when the loop below passes numbers
    // outside the list.
    for (const int gun : {2, 0, count - 1}) {
      hud.KillCam_Order(gun);
      for (int i = 0; i < count; ++i)
        EXPECT_EQ(Shown(hud.killCamGuns[static_cast<std::size_t>(i)]), i == gun) << gun;
      EXPECT_EQ(Text(hud.gunName), hud.gunNames[static_cast<std::size_t>(gun)]);
    }
    for (const int gun : {-1, count}) {
      hud.KillCam_Order(gun);
      for (const auto& model : hud.killCamGuns) EXPECT_FALSE(Shown(model)) << gun;
      EXPECT_EQ(Text(hud.gunName), hud.gunNames.back()) << "a number without a model leaves the name";
    }
  });
}

// The request only starts a delay; the gun in hand is read when the delay ends. The test swaps the
// gun halfway, so a copy taken at the request would publish 6, 2, 40 instead of 9, 4, 55.
TEST(Nuvio_ControlJoin, TheWeaponPublishedASecondAfterDeployIsTheOneInHandThen) {
  MatchWorld w;
  const int a = OfflineHud(w);
  w.Spawn(a, 1);
  // Makes a new gun and puts it in the soldier's hand; the earlier one stays in the scene but is
  // no longer the selected weapon.
  const auto gun = [](int index, int level, int damage) {
    auto* g = Engine::Current().CreateGameObject("Gun" + std::to_string(index))->AddComponent<FPSWeapon>();
    g->weaponIndex = index;
    g->silahLevel = level;
    g->damage = damage;
    RoomController::Static()->ourPlayer->playerWeapons->currentSelectedWeapon = g;
  };
  w.Do(a, [&] {
    gun(6, 2, 40);
    Nuvio_Control::Static()->Start_Gun_SetCustomProperties();
  });
  w.StepFor(0.5f);
  w.Do(a, [&] {
    EXPECT_NE(OwnInt("GunID"), 6) << "not before the second";
    gun(9, 4, 55);  // switched within the second
  });
  // 0.5 s and 0.6 s make 1.1 s since the request, just past the delay.
  w.StepFor(0.6f);
  w.Do(a, [] {
    EXPECT_EQ(OwnInt("GunID"), 9);
    EXPECT_EQ(OwnInt("GunLv"), 4);
    EXPECT_EQ(OwnInt("GunDmg"), 55);
  });
}

// The own country goes on the side of the own team and the rival's on the other, so the same pair
// 3 and 5 turns round for team B. 999 and -4 lie outside the country list, and both fall back to
// index 0.
TEST(Nuvio_ControlJoin, NationNamesSitOnTheOwnSideAndUnknownCountriesCountAsTheFirst) {
  struct Case {
    const char* what;
    int team, own, rival;
    int a, b;  // the country shown for team A and team B
  };
  const Case cases[] = {
      {"team A", 1, 3, 5, 3, 5},
      {"team B", 2, 3, 5, 5, 3},
      {"unknown countries", 1, 999, -4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchWorld w;
    const int a = OfflineHud(w, [&] {
      SaveManager::SetInt("NationMatch", 1);
      SaveManager::SetInt("UlkeInt", c.own);
      SaveManager::SetInt("GelenUlke", c.rival);
    });
    // The team has to be set, and a step run, before the names are refreshed, as the own team
    // decides the sides.
    w.SetTeam(a, c.team);
    w.Step();
    WithHud(w, a, [&](Nuvio_Control& hud) {
      ASSERT_TRUE(hud.rc->nationFight);
      hud.UlkeIsimUpdate();
      const UlkeInfo& countries = *hud.ulkeInfo;
      EXPECT_EQ(Text(hud.teamAtext), countries.name[static_cast<std::size_t>(c.a)]);
      EXPECT_EQ(Text(hud.teamBtext), countries.name[static_cast<std::size_t>(c.b)]);
      EXPECT_EQ(hud.teamASpriteInGame->spriteName(), countries.spriteName[static_cast<std::size_t>(c.a)]);
      EXPECT_TRUE(hud.teamASpriteInGame->gameObject().activeSelf()) << "the in-game flags show";
      EXPECT_FALSE(Shown(hud.scoreboardPanelFFA));
    });
  }
}

// The begin event comes from the HUD's set-up and the end event from the call made below. Both
// need a player with no match played and outside the tutorial, so the second case sends nothing
// and the third only its own event.
TEST(Nuvio_ControlJoin, TheFirstMatchOfANewPlayerReportsItsBeginAndEnd) {
  struct Case {
    const char* what;
    int played;
    bool tutorial;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"a new player", 0, false, {"round1_begin", "round1_complete"}},
      {"a player with a match", 1, false, {}},
      {"the tutorial", 0, true, {"tutorial_begin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchWorld w;
    // Declared outside the callback so the test keeps a hold on the service and can read its
    // events after the HUD has started.
    std::shared_ptr<services::LocalAnalytics> analytics;
    RoomRequest r = Offline();
    r.tutorialDone = !c.tutorial;
    const int a = OfflineHud(
        w,
        [&] {
          analytics = std::make_shared<services::LocalAnalytics>();  // on the client's thread
          services::Analytics::Install(analytics);
          ADSManager::setIsCaddowInitiliazed(true);
          SaveManager::SetInt("Draw_Stat", c.played);
        },
        r);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      // The whole list is compared, so an event sent twice or in the wrong case fails as much as a
      // missing one.
      hud.CheckToSendRound0Event(false);
      EXPECT_EQ(analytics->events(), c.events);
    });
  }
}
