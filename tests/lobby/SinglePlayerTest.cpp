// The campaign's menu side: the opening of the level list, the launch of the current level, the
// loading bar, the under-development notice and the completion reward.
#include <gtest/gtest.h>

#include "lobby/SinglePlayer.h"
#include "scenes/MenuSinglePlayerBuilder.h"
#include "tests/lobby/MenuWorld.h"

using namespace lobbytest;
using engine::Engine;

namespace {

// The saved keys and component flags a menu opens with. Keys left out are not written, so they
// keep whatever the client's store already holds.
struct SaveProfile {
  std::map<std::string, int> keys;
  bool testMode = false;
  int testLevel = 0;
};

// A menu client whose single-player component starts on `profile`.
SinglePlayer* OpenMenu(MenuWorld& w, int client, const SaveProfile& profile) {
  // The engine owns the component, so callers use the returned pointer only inside MenuWorld::Do
  // or a predicate run there.
  SinglePlayer* single = nullptr;
  w.Do(client, [&](MenuScene& s) {
    for (const auto& [key, value] : profile.keys) SaveManager::SetInt(key, value);
    // The flags are set while the scope is still open and before the Step below, so the component
    // starts with them in place.
    Engine::ConstructionScope scope(Engine::Current());
    single = MenuSinglePlayerBuilder::Build(Engine::Current(), *s.menu);
    single->testMode = profile.testMode;
    single->testLevel = profile.testLevel;
  });
  w.Step();
  return single;
}

}  // namespace

TEST(SinglePlayer, TheOpeningShowsProgressAndTheRightScreen) {
  // selected is the index of the toggle that is on, and interactive is how many toggles are
  // enabled. The three flags are the expected states of the level, entry and reward screens.
  struct Case {
    const char* name;
    SaveProfile profile;
    int selected, interactive;
    bool single, entry, reward;
  };
  // The selected level is SingleMapLast held within 0 to 4, and one more toggle than that is
  // enabled: 3 gives 3 and 4, -2 gives 0 and 1, 9 gives 4 and 5. In test mode testLevel 2 wins
  // over the saved 4. FromSingle opens the level screen, unless a finished campaign still has its
  // reward to give.
  const Case cases[] = {
      {"a new profile", {}, 0, 1, false, true, false},
      {"level 3 unlocked", {{{"SingleMapLast", 3}}}, 3, 4, false, true, false},
      {"a damaged number", {{{"SingleMapLast", -2}}}, 0, 1, false, true, false},
      {"past the list", {{{"SingleMapLast", 9}}}, 4, 5, false, true, false},
      {"test mode", {{{"SingleMapLast", 4}}, true, 2}, 2, 3, false, true, false},
      {"back from a level", {{{"SingleMapLast", 1}, {"FromSingle", 1}}}, 1, 2, true, false, false},
      {"the campaign finished",
       {{{"SingleMapLast", 4}, {"FromSingle", 1}, {"OyunBitti", 1}}},
       4,
       5,
       false,
       false,
       true},
      {"its reward taken", {{{"OyunBitti", 1}, {"OyunAldi", 1}}}, 0, 1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    const int a = w.AddClient("ann");
    SinglePlayer* single = OpenMenu(w, a, c.profile);
    w.Do(a, [&](MenuScene&) {
      // -1 stands for no toggle being on, which no case expects.
      int interactive = 0, on = -1;
      for (std::size_t i = 0; i < single->singleMaps.size(); ++i) {
        interactive += single->singleMaps[i]->enabled() ? 1 : 0;
        if (single->singleMaps[i]->isOn()) on = static_cast<int>(i);
        // Together with the count this pins down which toggles are enabled: with lastMap 3, four
        // enabled toggles and none past index 3 can only be 0 to 3. The max keeps level 0 allowed
        // when the number is negative.
        if (single->singleMaps[i]->enabled()) {
          EXPECT_LE(static_cast<int>(i), std::max(single->lastMap, 0));
        }
      }
      EXPECT_EQ(on, c.selected);
      EXPECT_EQ(interactive, c.interactive);
      EXPECT_EQ(single->singlePlayerEkrani->activeSelf(), c.single);
      EXPECT_EQ(single->girisEkrani->activeSelf(), c.entry);
      EXPECT_EQ(single->odulAlEkrani->activeSelf(), c.reward);
      // The test level must also replace the saved one: 4 in the profile becomes 2.
      if (c.profile.testMode) {
        EXPECT_EQ(SaveManager::GetInt("SingleMapLast"), c.profile.testLevel);
      }
    });
  }
}

TEST(SinglePlayer, StartPlaysTheLastUnlockedLevelWhicheverToggleIsOnWithItsBar) {
  // The start must end in an offline room from both states, so one round first connects to the
  // room server.
  for (const bool connected : {false, true}) {
    SCOPED_TRACE(connected ? "connected first" : "disconnected");
    MenuWorld w;
    const int a = w.AddClient("ann");
    // ghostMode and SingleMode start at the opposite of what the launch must leave, so a missing
    // write is noticed.
    SinglePlayer* single = OpenMenu(w, a, {{{"SingleMapLast", 3}, {"ghostMode", 1}, {"SingleMode", 0}}});
    w.Do(a, [&](MenuScene&) {
      if (connected) {
        ASSERT_TRUE(Net::Connect("1.45"));
      }
      // Turning toggle 1 on must not change the level: the room below is still Single3, from
      // SingleMapLast.
      single->singleMaps[1]->setIsOn(true);
    });
    // Connecting takes frames. In the disconnected round the condition holds at once and no frame
    // is stepped.
    w.StepUntil(a, [&] { return !connected || Net::IsConnected(); });
    w.Do(a, [&](MenuScene&) { ASSERT_TRUE(single->Methods().Call(*single, "StartSinglePlayer")); });
    w.StepUntil(a, [] { return Net::InRoom(); });
    w.Do(a, [&](MenuScene&) {
      EXPECT_TRUE(Net::OfflineMode());
      EXPECT_EQ(Net::RoomProperties().at("MapName"), net::Value(std::string("Single3")));
      EXPECT_EQ(Net::RoomProperties().at("GameMode"), net::Value(std::string("Offline")));
      EXPECT_EQ(Net::RoomProperties().at("RoundDuration"), net::Value(60000.f));
      EXPECT_EQ(SaveManager::GetInt("SingleMap"), 1);
      EXPECT_EQ(SaveManager::GetInt("ghostMode"), 0);
      EXPECT_EQ(SaveManager::GetInt("SingleMode"), 1);
      EXPECT_FALSE(single->levelSelectPanel->activeSelf());
      EXPECT_TRUE(single->loadingBarGO->activeSelf());
      EXPECT_EQ(Engine::Current().log().Contains("Server a bagli"), connected);
    });
    w.StepFor(0.12f);
    EXPECT_EQ(w.Get<std::string>(a, [&](MenuScene&) { return single->loadingText->text(); }), "%1");
    // By now the text has counted one past 100, while the slider reads exactly 1, a full bar.
    w.StepFor(11.f);
    w.Do(a, [&](MenuScene&) {
      EXPECT_EQ(single->loadingText->text(), "%101");
      EXPECT_FLOAT_EQ(single->loadingBarUISlider->value(), 1.f);
    });
  }
}

TEST(SinglePlayer, PastTheLastLevelTheNoticeShowsAndNothingIsSaved) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  // Level 4 can be selected in the list, but unlike level 3 it does not launch and brings up the
  // notice.
  SinglePlayer* single = OpenMenu(w, a, {{{"SingleMapLast", 4}, {"SingleMode", 0}}});
  w.Do(a, [&](MenuScene&) { single->StartSinglePlayer(); });
  // A second of frames gives a wrongly started join time to show before InRoom is checked.
  w.StepFor(1.f);
  EXPECT_FALSE(w.InRoom(a));
  w.Do(a, [&](MenuScene&) {
    EXPECT_TRUE(single->underDevelopment->activeSelf());
    EXPECT_FALSE(single->mapPanel->activeSelf());
    EXPECT_EQ(SaveManager::GetInt("SingleMode"), 0);
    EXPECT_TRUE(Engine::Current().log().Contains("UNDER DEVELOPMENT"));
    single->UnderDevelopmentOK();
    EXPECT_TRUE(single->mapPanel->activeSelf());
    EXPECT_FALSE(single->underDevelopment->activeSelf());
  });
}

TEST(SinglePlayer, TheRewardIsTakenOnceAndItsScreenDoesNotShowAgain) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  // OyunBitti without OyunAldi means the reward is still due, so its screen opens.
  SinglePlayer* single = OpenMenu(w, a, {{{"OyunBitti", 1}}});
  w.Do(a, [&](MenuScene&) {
    ASSERT_TRUE(single->odulAlEkrani->activeSelf());
    single->OduluAl();
    EXPECT_FALSE(single->odulAlEkrani->activeSelf());
    EXPECT_TRUE(single->singlePlayerEkrani->activeSelf());
    EXPECT_EQ(SaveManager::GetInt("OyunAldi"), 1);
    EXPECT_EQ(SaveManager::GetInt("SilahAlindi" + std::to_string(MenuSinglePlayerBuilder::kRewardWeapon)), 1);
  });
  // The empty profile writes nothing, so this second component starts on the store the first one
  // left. OyunBitti is still 1 there, and only the OyunAldi written by OduluAl can keep the reward
  // screen hidden.
  SinglePlayer* again = OpenMenu(w, a, {});
  w.Do(a, [&](MenuScene&) { EXPECT_FALSE(again->odulAlEkrani->activeSelf()); });
}
