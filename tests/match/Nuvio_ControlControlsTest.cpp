// The HUD's controls in a map scene reached through the lobby's hand-off, pressed as a player does: the
// touch buttons' input flags, the saved layout, the settings panel with its sensitivity floor, and the
// crosshair colours with their saved number.
#include <gtest/gtest.h>

#include <functional>

#include "tests/match/HudWorld.h"

using namespace hudtest;

// Each button is found by its path and pressed through the UI, so the test covers the wiring from
// widget to handler to GameSettings, not only the handler.
TEST(Nuvio_ControlControls, TouchButtonsSetTheirInputFlagsAndTheFireButtonFiresWhileHeld) {
  MatchWorld w;
  // The callback writes the save keys ahead of the HUD's own set-up, which reads them; keys
  // written after it would leave the fire button hidden and the reload button at the origin.
  const int a = OfflineHud(w, [] {
    SaveManager::SetInt("FireOption", 1);  // manual fire: the fire button shows
    SaveManager::SetFloat("ReloadX", 120.f);
    SaveManager::SetFloat("ReloadY", -40.f);
  });
  // The flag is held as a function because its value has to be read anew before and after the
  // press; a bool stored in the table would freeze the state it had when the table was built.
  struct Case {
    const char* path;
    std::function<bool()> flag;
  };
  const Case cases[] = {
      {"Canvas:AimButton", [] { return GameSettings::mobileAiming; }},
      {"Canvas:ReloadButton", [] { return GameSettings::mobileReloading; }},
      {"Canvas:JumpButton", [] { return GameSettings::mobileJumping; }},
  };
  WithHud(w, a, [&](Nuvio_Control& hud) {
    // The touch input switches the canvas off at its start; a team join shows it.
    hud.TeamA();
    // All three are cleared together, so the EXPECT_FALSE ahead of each press also shows that no
    // earlier button set the wrong flag.
    GameSettings::mobileAiming = GameSettings::mobileReloading = GameSettings::mobileJumping = false;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path);
      ui::Button* button = ButtonAt(hud, c.path);
      ASSERT_NE(button, nullptr);
      EXPECT_FALSE(c.flag());
      EXPECT_TRUE(button->Press());
      EXPECT_TRUE(c.flag());
    }
    // The weapon button moves a running counter instead of setting a flag, so the check is
    // relative to the value just before the press.
    const int before = GameSettings::switchWeaponIndex;
    ASSERT_TRUE(ButtonAt(hud, "Canvas:WeaponButton")->Press());
    EXPECT_EQ(GameSettings::switchWeaponIndex, before + 1);

    ui::Button* fire = ButtonAt(hud, "Canvas:FireButton");
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(Shown(hud.fireButtonGO));
    // Firing follows the finger: the flag must rise on the way down and fall on release, which a
    // single Press() could not tell apart.
    fire->PointerDown();
    EXPECT_TRUE(GameSettings::mobileFiring);
    fire->PointerUp();
    EXPECT_FALSE(GameSettings::mobileFiring);

    EXPECT_EQ(hud.reloadButton->transform().position(), engine::Vec3(120.f, -40.f, 0.f)) << "saved layout";
    // Only the reload button's keys were saved, so the aim button takes the missing-key value 0
    // for both coordinates and sits at the origin.
    EXPECT_EQ(hud.aimButton->transform().position(), engine::Vec3(0.f)) << "unsaved keys are 0";
  });
}

// The slider runs from 0 to 1 and the sensitivity is three times its value. The floor is a
// replacement, not a clamp: 0.03 gives 0.09 and is raised to 0.3, while 0.04 gives 0.12 and is
// kept as it is, although it is below 0.3.
TEST(Nuvio_ControlControls, TheSettingsPanelSavesMusicAndSensitivityWithItsFloor) {
  struct Case {
    float slider, sensitivity;
  };
  MatchWorld w;
  const int a = OfflineHud(w);
  WithHud(w, a, [](Nuvio_Control& hud) {
    EXPECT_FLOAT_EQ(hud.sensitivitySlader->value(), 0.5f) << "1.5 by default, shown as a third";
    ASSERT_NE(ButtonAt(hud, "TDM/Scoreboard/Back/Close"), nullptr);
    hud.Setting_Open();
    EXPECT_TRUE(Shown(hud.settingsEkrani));
    EXPECT_TRUE(Shown(hud.PanelTDM));
    EXPECT_FALSE(Shown(hud.inGamePanel));
    EXPECT_FALSE(Shown(hud.canvasObje));
    for (const Case& c : {Case{0.f, 0.3f}, Case{0.03f, 0.3f}, Case{0.04f, 0.12f}, Case{0.5f, 1.5f}}) {
      SCOPED_TRACE(c.slider);
      hud.sensitivitySlader->setValue(c.slider);
      hud.musicSlader->setValue(0.7f);
      ASSERT_TRUE(ButtonAt(hud, "TDM/Settings/Save")->Press());
      // The fallback of -1 lies outside the slider's range, so a key that was not written fails
      // instead of passing by chance.
      EXPECT_NEAR(SaveManager::GetFloat("sensitivity_value", -1.f), c.sensitivity, 1e-5f);
      EXPECT_NEAR(GameSettings::mouseSensitivity, c.sensitivity, 1e-5f);
      EXPECT_FLOAT_EQ(SaveManager::GetFloat("music_value", -1.f), 0.7f);
      EXPECT_FLOAT_EQ(hud.musicSource->volume(), 0.7f);
    }
    // Close has to undo each switch that Setting_Open() made: the panel and its parent go, the
    // play panel and the touch canvas return.
    ASSERT_TRUE(ButtonAt(hud, "TDM/Settings/Close")->Press());
    EXPECT_FALSE(Shown(hud.settingsEkrani));
    EXPECT_FALSE(Shown(hud.PanelTDM));
    EXPECT_TRUE(Shown(hud.inGamePanel));
    EXPECT_TRUE(Shown(hud.canvasObje));
  });
}

TEST(Nuvio_ControlControls, CrosshairColoursAreSavedAndLoadedWithOneClickAtLoad) {
  struct Case {
    const char* button;
    int number;
    ui::Color color;
  };
  const Case cases[] = {
      {"Yellow_Crosshair", 1, ui::Color(1.f, 0.922f, 0.016f, 1.f)},
      {"Magenta_Crosshair", 2, ui::Color(1.f, 0.f, 1.f, 1.f)},
      {"Blue_Crosshair", 3, ui::Color(0.f, 1.f, 1.f, 1.f)},
      {"Red_Crosshair", 4, ui::Color(1.f, 0.f, 0.f, 1.f)},
      {"Green_Crosshair", 5, ui::Color(0.f, 1.f, 0.f, 1.f)},
      {"White_Crosshair", 0, ui::Color(1.f, 1.f, 1.f, 1.f)},
  };
  // The clicks of a match's start with a saved colour number.
  const auto clicksAtStart = [](int saved) {
    // A new world for each call keeps the counts of two match starts apart.
    MatchWorld w;
    const int a = OfflineHud(w, [&] { SaveManager::SetInt("crossColor", saved); });
    return w.Get<int>(a, [] { return Plays("click"); });
  };
  // Other parts may click at the start too. Number 9 has no colour handler, so subtracting its
  // count leaves only the click that the handler of number 4 adds.
  EXPECT_EQ(clicksAtStart(4) - clicksAtStart(9), 1) << "the saved colour's handler clicks once at load";

  MatchWorld w;
  const int a = OfflineHud(w, [] { SaveManager::SetInt("crossColor", 4); });
  WithHud(w, a, [&](Nuvio_Control& hud) {
    EXPECT_EQ(hud.crossColor, 4);
    ASSERT_FALSE(hud.crosshairs.empty());
    EXPECT_EQ(hud.crosshairs[0]->color(), ui::Color(1.f, 0.f, 0.f, 1.f));
    hud.Setting_Open();
    // The HUD starts on red and each case differs from the one before it, so a press that did
    // nothing would leave the old number and colour and fail. White comes last because its number,
    // 0, is also what an unset number would be.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.button);
      ASSERT_TRUE(ButtonAt(hud, std::string("TDM/Settings/Crosshair/") + c.button)->Press());
      EXPECT_EQ(hud.crossColor, c.number);
      for (const auto& part : hud.crosshairs) EXPECT_EQ(part->color(), c.color);
    }
    // This puts number and colour back to red after the loop ended on white; the checks on the
    // unknown number below rely on red being the colour in place.
    hud.Red_Crosshair();
    hud.SettingSave();
    EXPECT_EQ(SaveManager::GetInt("crossColor", -1), 4);
    // The save is changed behind the HUD's back and loaded directly, so the number moves to 9
    // while the crosshair keeps the red from the last handler call.
    SaveManager::SetInt("crossColor", 9);
    hud.CrossColodLoad();
    EXPECT_EQ(hud.crossColor, 9) << "an unknown number stays";
    EXPECT_EQ(hud.crosshairs[0]->color(), ui::Color(1.f, 0.f, 0.f, 1.f)) << "and changes no colour";
  });
}
