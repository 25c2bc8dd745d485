// The match HUD's set-up and refresh routines in a map scene reached through the lobby's hand-off: the
// set-up by match type, scores, own status, results and the screen rule, the kill feed, quests and the
// clock's tick; and a HUD without a match controller. Then the HUD's in-match cash grant: its pop-up,
// sound and blinks on their clock, then the credit of "TotalCoin" and its post to the backend currency
// "GD"; a grant whose HUD goes first is lost.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>

#include "ai/Spawner.h"
#include "core/backend/QuayManager.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/QuestController.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/LocalBackend.h"
#include "platform/services/LocalAnalytics.h"
#include "player/FPSWeapon.h"
#include "services/ADSManager.h"
#include "tests/match/HudWorld.h"
#include "tests/support/TempDir.h"

using namespace hudtest;

namespace {

// The analytics service a client's events reach, ready to send.
std::shared_ptr<services::LocalAnalytics> InstallAnalytics() {
  auto analytics = std::make_shared<services::LocalAnalytics>();
  services::Analytics::Install(analytics);
  ADSManager::setIsCaddowInitiliazed(true);
  return analytics;
}

// Takes the local soldier's loadout and guns out of play, so only the HUD reads and writes the input
// flags, and puts no gun in hand.
void HoldNoGun(RoomController& rc) {
  // Both the loadout and each gun must be disabled, since either could go on writing the input
  // flags. The argument true makes the search include guns on inactive objects, which is where the
  // unselected ones may be.
  PlayerNetwork* soldier = rc.ourPlayer.get();
  soldier->playerWeapons->setEnabled(false);
  for (FPSWeapon* gun : soldier->gameObject().GetComponentsInChildren<FPSWeapon>(true))
    gun->setEnabled(false);
  soldier->playerWeapons->currentSelectedWeapon = nullptr;
}

// A gun in the local soldier's hand whose record holds these counts (a gun writes its counts there).
FPSWeapon* GiveGun(RoomController& rc, int clip, int reserve) {
  PlayerNetwork* soldier = rc.ourPlayer.get();
  // The records live as long as the test's clients (the soldier's lists hold them in the game).
  static thread_local std::deque<PlayerWeapons::WeaponSet> records;
  // The records sit in a deque because adding at its end leaves references to the earlier elements
  // valid; a vector could move them and leave older guns with a dangling wSettings.
  PlayerWeapons::WeaponSet& record = records.emplace_back();
  record.bulletsPerClip = clip;
  record.reserveBullets = reserve;
  auto* gun = Engine::Current().CreateGameObject("TestGun")->AddComponent<FPSWeapon>();
  // Disabled at once, before a frame can run the gun's own update and overwrite the record's
  // counts.
  gun->setEnabled(false);  // the HUD reads its record only
  gun->wSettings = &record;
  soldier->playerWeapons->currentSelectedWeapon = gun;
  return gun;
}

}  // namespace

TEST(Nuvio_Control, SetsItselfUpByMatchType) {
  // The defaults describe an ordinary offline match, so each row lists its fields only as far as
  // the last one that differs from them.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> keys;
    bool tutorialDone = true, quickPlay = false;
    bool ranked = false, campaign = false, ghost = false, tutorial = false, autoFire = true,
         fireButton = false;
    int maxArmor = 150;
    std::string coins = "0";
  };
  const Case cases[] = {
      {"an ordinary match, automatic fire", {}},
      {"manual fire, ranked, quick play",
       {{"FireOption", 1}, {"Ranked", 1}, {"TotalCoin", 250}, {"ArmorValue", 200}},
       true,
       true,
       true,
       false,
       false,
       false,
       false,
       true,
       200,
       "250"},
      {"the first-play tutorial", {{"FireOption", 1}}, false, false, false, false, false, true, true, false},
      {"a campaign level", {{"SingleMode", 1}}, true, false, false, true},
      {"ghost mode", {{"ghostMode", 1}}, true, false, false, false, true},
  };
  // For each case the save keys and the request are prepared first, then one start of the HUD is
  // compared with the whole row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchWorld w;
    std::shared_ptr<services::LocalAnalytics> analytics;
    RoomRequest r = Offline();
    r.tutorialDone = c.tutorialDone;
    r.quickPlay = c.quickPlay;
    const int a = OfflineHud(
        w,
        [&] {
          // The service has to be in place before the HUD starts, because the set-up itself sends
          // the first event.
          analytics = InstallAnalytics();
          for (const auto& [key, value] : c.keys) SaveManager::SetInt(key, value);
          // This value and coinVerdi are planted as leftovers of an earlier match; the set-up has
          // to bring them back to 0 and false.
          SaveManager::SetInt("ToplananEXP", 77);
          Nuvio_Control::coinVerdi = true;
        },
        r);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      EXPECT_EQ(hud.rankedGame, c.ranked);
      EXPECT_EQ(hud.singleModeActive, c.campaign);
      EXPECT_EQ(hud.ghostMode, c.ghost);
      EXPECT_EQ(hud.quickPlayMode, c.quickPlay);
      EXPECT_EQ(hud.tutorActive, c.tutorial);
      // The tutorial row saves FireOption 1, yet expects automatic fire and no fire button: the
      // tutorial overrides the saved choice.
      EXPECT_EQ(hud.autoFire, c.autoFire);
      EXPECT_EQ(Shown(hud.fireButtonGO), c.fireButton);
      EXPECT_EQ(Shown(hud.tutorGO), c.tutorial);
      EXPECT_EQ(Shown(hud.scoreGO), !c.campaign);
      EXPECT_EQ(Shown(hud.PanelTDMscoreboard), !c.campaign);
      EXPECT_EQ(Shown(hud.singleplayerParent), c.campaign);
      // 150 applies without a saved value; the second row saves ArmorValue 200 and gets that.
      EXPECT_EQ(hud.maxArmor, c.maxArmor);
      EXPECT_EQ(Text(hud.toplamCoinText), c.coins);
      EXPECT_EQ(hud.mapIndex, 2) << "Ice Town's build index";
      EXPECT_EQ(hud.rc.get(), RoomController::Static());
      EXPECT_NE(hud.multiplayerChatScript.get(), nullptr);
      EXPECT_FALSE(Nuvio_Control::coinVerdi);
      EXPECT_EQ(SaveManager::GetInt("ToplananEXP", -1), 0);
      if (c.tutorial) {
        // The tutorial starts with the touch canvas and these buttons hidden.
        for (const auto* go : {&hud.canvasObje, &hud.reloadButtonGO, &hud.aimButtonGO, &hud.changeButtonGO,
                               &hud.healthButtonGO}) {
          EXPECT_FALSE(Shown(*go));
        }
        EXPECT_EQ(analytics->events(), (std::vector<std::string>{"tutorial_begin"}));
      } else {
        EXPECT_EQ(analytics->events(), (std::vector<std::string>{"round1_begin"}))
            << "no match played yet: the first match begins";
      }
    });
  }
}

// The same four numbers are set in both modes, and only the mode and the ghost side decide which
// pair is shown and in which order. In a team match the ghost side must have no effect.
TEST(Nuvio_Control, ScoresComeFromTheControllerOrTheGhostCountersSwappedByTheGhostSide) {
  for (const bool ghost : {false, true}) {
    SCOPED_TRACE(ghost ? "ghost mode" : "a team match");
    MatchWorld w;
    const int a = OfflineHud(w, [&] { SaveManager::SetInt("ghostMode", ghost ? 1 : 0); });
    // Steps long enough for one refresh, then joins the labels to text such as "3:5 " followed by
    // the clock. The substr calls below rely on scores of one digit: characters 0 to 2 are the
    // score, and the clock starts at 4.
    const auto labels = [&] {
      w.StepFor(0.15f);
      return FromHud<std::string>(w, a, [](Nuvio_Control& hud) {
        return Text(hud.scoreLabel_A) + ":" + Text(hud.scoreLabel_B) + " " + Text(hud.timeLabel);
      });
    };
    // Past the scoreboard's ghost-mode team press, whose ghost teams set the ghost side.
    w.StepFor(1.f);
    // All four counters differ, so showing the wrong pair or the wrong order cannot pass.
    w.Do(a, [] {
      RoomController::Static()->teamAScore = 4;
      RoomController::Static()->teamBScore = 7;
      Spawner::Static()->ghostKill = 3;
      Spawner::Static()->ghostDeath = 5;
      Spawner::Static()->ghostTeamID = 0;
    });
    const std::string clock = w.Rc<std::string>(a, [](RoomController& rc) { return rc.roundTimeString; });
    EXPECT_EQ(labels().substr(0, 3), ghost ? "3:5" : "4:7") << "ghost side 0: A shows the kill counter";
    EXPECT_EQ(labels().substr(4),
              w.Rc<std::string>(a, [](RoomController& rc) { return rc.roundTimeString; }));
    EXPECT_FALSE(clock.empty());
    // Side 1 turns the ghost counters from 3:5 to 5:3.
    w.Do(a, [] { Spawner::Static()->ghostTeamID = 1; });
    EXPECT_EQ(labels().substr(0, 3), ghost ? "5:3" : "4:7") << "any other ghost side swaps the counters";
  }
}

// The HUD not only shows the gun but also acts for the player: an empty magazine raises the reload
// flag, and a gun without any bullets makes it step to the next weapon on each refresh.
TEST(Nuvio_Control, OwnStatusShowsTheSoldierAndItsGunAndDrivesTheGunWhenItIsEmpty) {
  MatchWorld w;
  const int a = OfflineHud(w);
  // Puts the three labels and two bars in one string so a single comparison covers them all.
  // std::to_string prints six decimals, hence 1.000000 for a full bar and 0.150000 for the
  // armour's.
  const auto status = [&] {
    return FromHud<std::string>(w, a, [](Nuvio_Control& hud) {
      return Text(hud.hpText) + "|" + Text(hud.armorText) + "|" + Text(hud.WeaponAndAmmoText) + "|" +
             std::to_string(hud.hpSlider->value()) + "|" + std::to_string(hud.armorSlider->value());
    });
  };
  w.StepFor(0.15f);
  EXPECT_EQ(status(), "|||0.000000|0.000000") << "no soldier yet";
  w.Spawn(a, 1);
  // The guns may be taken away only after the loadout is done; earlier, its set-up could put one
  // back into the hand.
  w.StepFor(0.5f);  // the loadout's set-up
  w.WithRc(a, [](RoomController& rc) { HoldNoGun(rc); });
  w.StepFor(0.15f);
  EXPECT_EQ(status(), "1000|150||1.000000|0.150000") << "no gun in hand";

  w.WithRc(a, [](RoomController& rc) { GiveGun(rc, 12, 60); });
  w.StepFor(0.15f);
  EXPECT_EQ(status(), "1000|150|12 / 60|1.000000|0.150000");

  struct Case {
    const char* what;
    int clip, reserve;
    bool reload;
    int steps;  // weapon-index steps in two passes
  };
  // With 60 bullets in reserve a reload is enough and the weapon index stays. With none the flag
  // is raised all the same, but the index also moves once in each of the two passes.
  for (const Case& c : {Case{"an empty magazine", 0, 60, true, 0}, Case{"an empty gun", 0, 0, true, 2}}) {
    SCOPED_TRACE(c.what);
    int before = 0;
    w.WithRc(a, [&](RoomController& rc) {
      GiveGun(rc, c.clip, c.reserve);
      // Cleared after the gun is given, so the flag seen below comes from this case's passes.
      GameSettings::mobileReloading = false;
      before = GameSettings::switchWeaponIndex;
    });
    w.StepFor(0.2f);  // two passes
    w.Do(a, [&] {
      EXPECT_EQ(GameSettings::mobileReloading, c.reload);
      EXPECT_EQ(GameSettings::switchWeaponIndex - before, c.steps) << "every pass steps the empty gun";
    });
  }
  EXPECT_TRUE(w.Logged(a, "SilahDegisti"));

  // The flag alone must blank the display; the soldier object and its gun are still there.
  w.WithRc(a, [](RoomController& rc) { rc.ourPlayer->playerKilled = true; });
  w.StepFor(0.15f);
  EXPECT_EQ(status(), "|||0.000000|0.000000") << "a dead soldier shows nothing";
}

// Status 1 is a win for team 1, 2 a win for team 2 and 3 a draw. The banner and victoryState
// depend on status and own team together: status 1 is a victory for team 1 and a defeat for team
// 2.
TEST(Nuvio_Control, ResultsFollowTheStatusAndTheOwnTeam) {
  struct Case {
    int status, team;
    const char* banner;
    int state;
  };
  MatchWorld w;
  const int a = OfflineHud(w);
  w.Spawn(a, 1);
  for (const Case& c : {Case{1, 1, "victory", 1}, Case{1, 2, "defeat", 2}, Case{2, 2, "victory", 1},
                        Case{2, 1, "defeat", 2}, Case{3, 1, "draw", 3}, Case{3, 2, "draw", 3}}) {
    SCOPED_TRACE(std::to_string(c.status) + " for team " + std::to_string(c.team));
    w.SetTeam(a, c.team);
    // The step lets the new team take effect before the result is set, as the HUD compares the
    // two.
    w.Step();
    w.WithRc(a, [&](RoomController& rc) { rc.ResetGameStatus(c.status, net::Player()); });
    w.StepFor(0.15f);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      // Names the first banner found; as it would hide a second one, the sum of the three flags
      // below checks that exactly one is up.
      const std::string banner = Shown(hud.victoryGO)  ? "victory"
                                 : Shown(hud.defeatGO) ? "defeat"
                                 : Shown(hud.drawGO)   ? "draw"
                                                       : "none";
      EXPECT_EQ(banner, c.banner);
      EXPECT_EQ(Shown(hud.victoryGO) + Shown(hud.defeatGO) + Shown(hud.drawGO), 1);
      EXPECT_EQ(hud.victoryState, c.state);
      EXPECT_TRUE(Shown(hud.PanelTDM));
      EXPECT_TRUE(Shown(hud.coinTotalGO));
      EXPECT_FALSE(Shown(hud.canvasObje));
      EXPECT_FALSE(Shown(hud.killCamGO));
      EXPECT_FALSE(Shown(hud.inGamePanel));
      EXPECT_FALSE(Shown(hud.butonlar));
      EXPECT_TRUE(Shown(hud.butonlarEnd));
      EXPECT_TRUE(hud.particleCamera->enabled());
      // After 0.15 s about 6.85 s are left, and the label shows whole seconds rounded down.
      EXPECT_EQ(Text(hud.respawnTimeText_TDM_End), "6 Sec.") << "the result's 7 s countdown";
    });
    // All cases share one world, so the round goes back to status 0 and the HUD must clear its
    // banners; otherwise the next case would start with the old result on screen.
    w.WithRc(a, [](RoomController& rc) { rc.ResetGameStatus(0, net::Player()); });
    w.StepFor(0.15f);
    WithHud(w, a, [](Nuvio_Control& hud) {
      EXPECT_TRUE(Shown(hud.butonlar));
      EXPECT_FALSE(Shown(hud.butonlarEnd));
      EXPECT_FALSE(Shown(hud.victoryGO) || Shown(hud.defeatGO) || Shown(hud.drawGO));
    });
  }
}

TEST(Nuvio_Control, AFreeForAllRoundEndsOnTheFreeForAllPanelWithoutABanner) {
  MatchWorld w;
  RoomRequest r = Offline();
  r.mode = "FFA";
  const int a = OfflineHud(w, {}, r);
  // Status 3 is a draw in a team match; here the game mode must keep it from becoming one.
  w.WithRc(a, [](RoomController& rc) { rc.ResetGameStatus(3, net::Player()); });
  w.StepFor(0.15f);
  WithHud(w, a, [](Nuvio_Control& hud) {
    EXPECT_EQ(hud.rc->currentGameMode, "FFA");
    EXPECT_EQ(hud.rc->currentGameStatus, 3);
    EXPECT_TRUE(Shown(hud.scoreboardPanelFFA));
    EXPECT_FALSE(Shown(hud.canvasObje));
    EXPECT_FALSE(Shown(hud.inGamePanel));
    EXPECT_FALSE(Shown(hud.butonlar));
    EXPECT_TRUE(Shown(hud.butonlarEnd));
    // victoryState stays at its starting value, where a draw between teams would have set it to 3.
    EXPECT_EQ(hud.victoryState, 0) << "no announcement in a free-for-all";
    EXPECT_FALSE(Shown(hud.victoryGO) || Shown(hud.defeatGO) || Shown(hud.drawGO));
  });
}

// The rule is applied on each refresh and the touch canvas decides: while it is up, the tables and
// their camera are shut, and once it is down the camera and the coin total come back.
TEST(Nuvio_Control, TheScreenRuleClosesTheScoreboardWhileTheTouchControlsAreUp) {
  MatchWorld w;
  const int a = OfflineHud(w);
  // Sets a state that contradicts itself, canvas and scoreboard both open, so the next refresh has
  // to settle it.
  WithHud(w, a, [](Nuvio_Control& hud) {
    hud.canvasObje->SetActive(true);
    hud.PanelTDM->SetActive(true);
    hud.scoreboardPanelFFA->SetActive(true);
    hud.rc->showScoreBoard = true;
  });
  w.StepFor(0.15f);
  WithHud(w, a, [](Nuvio_Control& hud) {
    EXPECT_FALSE(hud.rc->showScoreBoard);
    EXPECT_FALSE(Shown(hud.PanelTDM));
    EXPECT_FALSE(Shown(hud.scoreboardPanelFFA));
    EXPECT_FALSE(hud.particleCamera->enabled());
    // The coin total is hidden by hand so that its return can only come from the refresh.
    hud.canvasObje->SetActive(false);
    hud.coinTotalGO->SetActive(false);
  });
  w.StepFor(0.15f);
  WithHud(w, a, [](Nuvio_Control& hud) {
    EXPECT_TRUE(hud.particleCamera->enabled());
    EXPECT_TRUE(Shown(hud.coinTotalGO)) << "the coin total shows while the touch controls are down";
  });
}

TEST(Nuvio_Control, TheKillFeedDrawsLinesWithIconsAndBadgesAndGhostModeKeepsAnEmptyLeftText) {
  for (const bool ghost : {false, true}) {
    SCOPED_TRACE(ghost ? "ghost mode" : "a team match");
    MatchWorld w;
    const int a = OfflineHud(w, [&] { SaveManager::SetInt("ghostMode", ghost ? 1 : 0); });
    // The third argument picks the weapon icon and the last is the streak on the badge: 7 and 3
    // for the first line, 22 and 1 for the second.
    w.WithRc(a, [](RoomController& rc) {
      rc.GhostReportKill("ann", "bob", 7, 2, 1, 3);
      rc.GhostReportKill("cat", "dan", 22, 1, 2, 1);
    });
    w.StepFor(0.15f);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      const auto& reports = hud.rc->actionReports;
      ASSERT_EQ(reports.size(), 2u);
      // The name is wrapped in markup: the report's colour code in front and [-] behind to end the
      // colour.
      EXPECT_EQ(hud.vuranNuvio[0]->text(), reports[0].leftTextColor + "ann[-]");
      EXPECT_EQ(hud.vurulanNuvio[0]->text(), reports[0].rightTextColor + "bob[-]");
      // The two lists are the icon sets of the first and second line; each has one icon per weapon
      // number, and all but the line's own must be off.
      for (std::size_t i = 0; i < hud.kullanilanSilahNuvio0.size(); ++i) {
        EXPECT_EQ(Shown(hud.kullanilanSilahNuvio0[i]), i == 7) << i;
        EXPECT_EQ(Shown(hud.kullanilanSilahNuvio1[i]), i == 22) << i;
      }
      EXPECT_TRUE(Shown(hud.reportBG[0]) && Shown(hud.reportBG[1]));
      EXPECT_FALSE(Shown(hud.reportBG[2])) << "a line without a report";
      EXPECT_EQ(Text(hud.vuranNuvio[2]), "");
      if (!ghost) {
        EXPECT_TRUE(Shown(hud.strikeGO[0]));
        EXPECT_EQ(Text(hud.strikeLabel[0]), "3");
        EXPECT_FALSE(Shown(hud.strikeGO[1])) << "a streak below 2 shows no badge";
      } else {
        EXPECT_FALSE(Shown(hud.strikeGO[0])) << "ghost mode leaves the badges alone";
      }
    });
    // A join line has no left text and no icon: a team match clears the old left text, ghost mode not.
    w.WithRc(a, [](RoomController& rc) {
      rc.actionReports.erase(rc.actionReports.begin());
      rc.JoinedTeam(1);
    });
    w.StepFor(0.15f);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      EXPECT_EQ(Text(hud.vurulanNuvio[1]), Net::LocalPlayer().nickname() + " joined");
      EXPECT_EQ(Text(hud.vuranNuvio[1]), ghost ? "cat" : "") << "ghost mode keeps the old left text";
      // Icon 22 was lit on this line, so the join has to switch it off in both modes.
      for (const auto& icon : hud.kullanilanSilahNuvio1) EXPECT_FALSE(Shown(icon));
    });
  }
}

// The controller may hold more reports than the HUD has lines. Five reports meet three lines: the
// first three are drawn, and the others must not reach past the arrays.
TEST(Nuvio_Control, AFeedLinePastTheWidgetArraysIsSkipped) {
  MatchWorld w;
  const int a = OfflineHud(w);
  w.WithRc(a, [](RoomController& rc) {
    // The limit has to be raised before the reports are made, or the list would not grow to five.
    GameSettings::actionReportsLimit = 5;
    for (int i = 0; i < 5; ++i) rc.GhostReportKill("k" + std::to_string(i), "v", 30, 2, 1, 0);
  });
  w.StepFor(0.15f);
  WithHud(w, a, [](Nuvio_Control& hud) {
    EXPECT_EQ(hud.rc->actionReports.size(), 5u);
    EXPECT_EQ(hud.vuranNuvio.size(), 3u);
    EXPECT_EQ(Text(hud.vuranNuvio[2]), "k2");
    for (const auto& icon : hud.kullanilanSilahNuvio0) EXPECT_FALSE(Shown(icon)) << "icon 30 is no icon";
    // The limit is a static setting, so it is put back for whatever runs next on this thread.
    GameSettings::actionReportsLimit = 3;
  });
}

// Progress is current divided by goal, and a quest is complete when that reaches 1. So 5/5 and 9/4
// are complete, and so is 3/0, which is infinite in floating point. 0/0 is not a number, fails the
// comparison and is shown as unfinished.
TEST(Nuvio_Control, QuestsShowProgressOrCompletionAndAGoalOfZeroAsTheGameHasIt) {
  MatchWorld w;
  const int a = OfflineHud(w);
  // Without the menu's quest counter, and the panel as it was before its first pass.
  WithHud(w, a, [](Nuvio_Control& hud) {
    if (QuestController* q = QuestController::instance()) Engine::Current().Destroy(&q->gameObject());
    // Taking back the flag and the text makes it visible if a pass ran in spite of the missing
    // counter.
    hud.questTitleBelirle = false;
    hud.questLabelSlider_0->setText("");
  });
  w.StepFor(1.1f);
  WithHud(w, a, [](Nuvio_Control& hud) {
    ASSERT_EQ(QuestController::instance(), nullptr);
    EXPECT_EQ(Text(hud.questLabelSlider_0), "") << "no quest counter: the panel shows nothing";
    EXPECT_FALSE(hud.questTitleBelirle);
  });
  // The bar value in the second round repeats the one from the first, because completing a quest
  // changes the label and leaves the slider alone.
  struct Case {
    int current, goal;
    std::string label;
    float bar;
  };
  const std::vector<std::vector<Case>> rounds = {
      {{2, 5, "2/5", 0.4f}, {0, 0, "0/0", 0.f}, {1, 4, "1/4", 0.25f}},
      {{5, 5, "COMPLETED !", 0.4f}, {3, 0, "COMPLETED !", 0.f}, {9, 4, "COMPLETED !", 0.25f}},
  };
  // The counter is created on the client's thread and given one pass before any numbers are set,
  // since that first pass loads the saved counts and would overwrite them.
  w.Do(a, [] { Engine::Current().CreateGameObject("QuestController")->AddComponent<QuestController>(); });
  w.StepFor(1.05f);  // the panel's first pass reads the saved quest kinds and their counts

  for (std::size_t r = 0; r < rounds.size(); ++r) {
    SCOPED_TRACE(r);
    // The three quests are separate members rather than an array, so tables of pointers let one
    // loop fill them all.
    w.Do(a, [&] {
      QuestController* q = QuestController::instance();
      int* current[] = {&q->currentInt0, &q->currentInt1, &q->currentInt2};
      int* goal[] = {&q->goalInt0, &q->goalInt1, &q->goalInt2};
      for (int k = 0; k < 3; ++k) {
        *current[k] = rounds[r][static_cast<std::size_t>(k)].current;
        *goal[k] = rounds[r][static_cast<std::size_t>(k)].goal;
      }
    });
    // Slightly over a second, enough for the panel's next pass to pick up the new numbers.
    w.StepFor(1.05f);
    WithHud(w, a, [&](Nuvio_Control& hud) {
      const engine::Ref<ui::Label>* labels[] = {&hud.questLabelSlider_0, &hud.questLabelSlider_1,
                                                &hud.questLabelSlider_2};
      const engine::Ref<ui::ProgressBar>* bars[] = {&hud.questSlider_0, &hud.questSlider_1,
                                                    &hud.questSlider_2};
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Text(*labels[k]), rounds[r][k].label) << k;
        EXPECT_NEAR((*bars[k])->value(), rounds[r][k].bar, 1e-6f)
            << k << ": a completed slider stays as it was";
      }
      EXPECT_EQ(Text(hud.questLabelTitle_1), QuestController::instance()->questTitle_1);
      EXPECT_FALSE(Text(hud.questLabelTitle_1).empty()) << "the titles of the saved quest kinds";
      // The two icons exclude each other; in the second round, with all three quests complete,
      // they change places.
      EXPECT_EQ(Shown(hud.questIcon_Aktif), r == 1);
      EXPECT_EQ(Shown(hud.questIcon_Pasif), r == 0);
      if (r == 0) {
        // The second quest is the one set to 0 of 0, so its stored fraction is checked directly.
        EXPECT_TRUE(std::isnan(hud.questSliderValue_1)) << "0 / 0 is not a number";
      }
    });
  }
}

// The client is stepped frame by frame through the end of a short round and into the result. Each
// new play of the "time" clip is noted with the status and the time left, and the ticks are then
// judged by phase.
TEST(Nuvio_Control, TheClockTicksOnceASecondInTheLastThreeSecondsOfEachPhase) {
  MatchWorld w;
  RoomRequest r = Offline();
  r.roundDuration = 2.6f;  // the HUD starts with about 2.5 s left
  const int a = w.AddClient("ann");
  w.Join(a, r);
  struct Tick {
    int status;
    float left;
  };
  std::vector<Tick> ticks;
  int heard = 0;
  for (int frame = 0; frame < 260; ++frame) {
    w.Step();
    w.Do(a, [&] {
      const RoomController* rc = RoomController::Static();
      // The count of plays only grows, so a rise since the last frame means a tick. It is also
      // stored while there is no controller yet, which keeps earlier sounds from being taken for
      // ticks.
      const int now = Plays("time");
      if (rc && now > heard) ticks.push_back({rc->currentGameStatus, rc->currentRoundTime});
      heard = now;
    });
  }
  ASSERT_GE(ticks.size(), 6u);
  std::vector<float> round, result;
  // Status 0 is the running round; any other value belongs to the result's countdown.
  for (const Tick& t : ticks) (t.status == 0 ? round : result).push_back(t.left);
  ASSERT_GE(round.size(), 3u);
  // The first tick comes at the HUD's set-up, before the first fixed step has worked the clock out.
  EXPECT_NEAR(round[1], 1.5f, 0.2f);
  // Ticks fall one second apart, so from about 2.5 s at the start the next come near 1.5 and 0.5.
  EXPECT_NEAR(round[2], 0.5f, 0.2f);
  ASSERT_GE(result.size(), 3u);
  for (const float left : result) EXPECT_LT(left, 3.f) << "the result's countdown ticks in its last 3 s only";
  // The times count down, so the earlier tick has the larger value and the difference is one
  // second.
  EXPECT_NEAR(result[0] - result[1], 1.f, 0.15f);
}

// The HUD is added to a bare scene with one label. 1.5 s cover many refreshes, so a log count of 1
// shows that the message is not repeated, and the label's unchanged text shows that nothing was
// drawn.
TEST(Nuvio_Control, WithoutAMatchControllerItSetsUpLogsOnceAndShowsNothing) {
  MatchWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [] {
    Engine& e = Engine::Current();
    auto* hud = e.CreateGameObject("UI Root")->AddComponent<Nuvio_Control>();
    hud->timeLabel = e.CreateGameObject("Time")->AddComponent<ui::Label>();
    hud->timeLabel->setText("before");
  });
  w.StepFor(1.5f);
  w.Do(a, [] {
    Nuvio_Control* hud = Nuvio_Control::Static();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->timeLabel->text(), "before");
    EXPECT_EQ(Engine::Current().log().Count("Nuvio_Control: no match controller"), 1);
  });
}

namespace {

// The length of one engine step in seconds; the timed checks below leave margins of several such
// steps.
constexpr float kFrame = 0.01f;

// One client with a save store logged in to an own account on the embedded backend, a sound player and
// a HUD with the grant's widgets.
class CashGrant : public ::testing::Test {
 protected:
  CashGrant() : e(Config(dir.path())) {}

  void SetUp() override {
    // A login left by an earlier test would otherwise make this one start as that account.
    QuayManager::LogOut();  // the backend client's login is per thread, and tests share the thread
    client.UseEmbedded(&server);
    {
      engine::Engine::ConstructionScope scope(e);
      store = e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
      engine::GameObject* soundObject = e.CreateGameObject("SoundController");
      auto* sound = soundObject->AddComponent<SoundController>();
      // The sound player gets one channel to play on and a short clip, whose name is what
      // CountClip looks for.
      sound->audioSources.push_back(
          e.CreateGameObject("Channel", &soundObject->transform())->AddComponent<audio::AudioSource>());
      sound->coinSeveral = audio::MakeClip("coinSeveral", 0.05f);
      engine::GameObject* root = e.CreateGameObject("UI Root");
      hud = root->AddComponent<Nuvio_Control>();
      hud->coinPopUpLabel = e.CreateGameObject("CoinPopUp", &root->transform())->AddComponent<ui::Label>();
      hud->toplamCoinText = e.CreateGameObject("Coins", &root->transform())->AddComponent<ui::Label>();
      hud->odulEffectSprite = e.CreateGameObject("Sparkle", &root->transform())->AddComponent<ui::Sprite>();
      // The sparkle starts off, so the first time it lights is counted as a blink.
      hud->odulEffectSprite->setEnabled(false);
    }
    // Three states are needed: no answer yet, refused and accepted. The answer arrives while the
    // engine steps, and the loop waits at most 600 steps, or 6 s of game time.
    std::optional<bool> registered;
    QuayManager::RegisterWithVornak("payer", "password1", [&](bool ok, ServerErrorPtr) { registered = ok; });
    for (int i = 0; i < 600 && !registered; ++i) e.Step(kFrame);
    ASSERT_TRUE(registered.value_or(false));
    // The account's id is known only after the registration; Backend() uses it to read the balance
    // from the server's side.
    playerId = QuayManager::quayID;
    if (!store->loginInfo) store->loginInfo = std::make_shared<LoginInfo>();
    // The login method is set before the profile is loaded, so the profile comes up as that of a
    // logged-in account and the grant has somewhere to be posted.
    store->loginInfo->loginMethod = LoginInfo::LoginMethod::Vornak;
    store->LoadProfile("payer");
    e.Step(kFrame);
  }
  void TearDown() override { QuayManager::LogOut(); }

  // Asks the server directly instead of the client's copy; an account without an entry for the
  // currency counts as 0.
  std::int64_t Backend() { return server.service().Balance(playerId, "GD").value_or(0); }
  // Steps until `seconds` of game time have passed since `start`.
  void StepTo(double start, double seconds) {
    while (engine::Time::time() - start < seconds - 1e-6) e.Step(kFrame);
  }

  // The order of the members matters: the folder is built before the engine, whose configuration
  // needs its path, and it is destroyed after the engine has shut down.
  testsupport::TempDir dir;
  engine::Engine e;
  backend::LocalBackend server;
  // Refers to the thread's shared client, not an own one, which is why SetUp() and TearDown() both
  // log out.
  backend::BackendClient& client = backend::BackendClient::Current();
  SaveManager* store = nullptr;
  Nuvio_Control* hud = nullptr;
  std::string playerId;

 private:
  static engine::EngineConfig Config(const std::string& path) {
    engine::EngineConfig c;
    c.app.persistentDataPath = path;
    return c;
  }
};

}  // namespace

// The checks walk along the grant's clock: the text appears between 0.15 and 0.25 s, the sound and
// four blinks follow before 1.2 s, and the credit comes by 1.3 s. Each stage also checks that the
// next has not happened yet.
TEST_F(CashGrant, ThePopUpSoundAndBlinksComeFirstThenTheCoinsAreSavedAndPosted) {
  SaveManager::SetInt("TotalCoin", 100);
  const audio::AudioRecorder& played = audio::AudioRecorder::Current();
  const double start = engine::Time::time();
  hud->OdulVerOyunIci(15);
  StepTo(start, 0.15);
  EXPECT_EQ(hud->coinPopUpLabel->text(), "");
  StepTo(start, 0.25);
  EXPECT_EQ(hud->coinPopUpLabel->text(), "+15");
  EXPECT_EQ(played.CountClip("coinSeveral"), 0);
  int blinks = 0;
  bool lit = false;
  while (engine::Time::time() - start < 1.2) {
    e.Step(kFrame);
    // Counts changes from off to on, so a blink that lasts several frames is counted once.
    if (hud->odulEffectSprite->enabled() && !lit) ++blinks;
    lit = hud->odulEffectSprite->enabled();
  }
  EXPECT_EQ(played.CountClip("coinSeveral"), 1) << "1.05 s after the grant";
  EXPECT_EQ(blinks, 4);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), 100) << "not before the blinks end";
  EXPECT_EQ(Backend(), 0);
  StepTo(start, 1.3);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), 115);
  EXPECT_EQ(hud->toplamCoin, 115);
  EXPECT_EQ(hud->toplamCoinText->text(), "115");
  // The save is immediate, but the post to the backend needs a few steps to arrive.
  for (int i = 0; i < 5; ++i) e.Step(kFrame);
  // The balance rose from 100 to 115, so posting the total would have shown 115 here.
  EXPECT_EQ(Backend(), 15) << "the grant, not the balance, is posted";
}

TEST_F(CashGrant, AGrantWhoseHudGoesFirstIsLostAndABalanceStopsAtTheLargestInt) {
  // Only 5 are left up to the largest int, so adding 10 would overflow; the sum has to stop at
  // INT_MAX. The backend still receives the full 10, as the check at the end shows.
  SaveManager::SetInt("TotalCoin", INT_MAX - 5);
  const double start = engine::Time::time();
  hud->OdulVerOyunIci(10);
  StepTo(start, 1.3);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), INT_MAX);

  SaveManager::SetInt("TotalCoin", 40);
  const double second = engine::Time::time();
  hud->OdulVerOyunIci(10);
  // 1.0 s is before the credit, which comes between 1.2 and 1.3 s, so destroying the HUD here cuts
  // the grant off halfway.
  StepTo(second, 1.0);
  e.Destroy(&hud->gameObject());  // the match scene closes
  // Steps well past the time at which the credit would have come; the balance must still be 40.
  StepTo(second, 2.0);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin", 0), 40);
  EXPECT_EQ(Backend(), 10) << "only the first grant reached the backend";
}
