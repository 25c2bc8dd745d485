/*
 * Drives the in-match quest counter through its own handlers and reads the result twice: from the
 * saved keys and from the component's public fields. A test first saves its slots, then calls
 * QuestTypeReset so the counter takes them over, and only then reports kills, damage or wins. The
 * counts live in the store, while the switched-on kinds and the banner flags live in the
 * component. The last two tests follow the counter's object through scene loads, the final one
 * from a client's menu into a match.
 */
#include <string>
#include <vector>

#include "scenes/MenuProgressBuilder.h"
#include "tests/economy/MenuProgress.h"
#include "tests/match/MatchWorld.h"

namespace {

using economytest::MenuEconomy;

// The counter alone on its keep-alive object, as the menu makes it, with three saved quests.
class Counter : public MenuEconomy {
 protected:
  // The step lets the new counter start before the test body saves any slot, so a test that saves
  // quests has to call QuestTypeReset itself.
  Counter() {
    {
      engine::Engine::ConstructionScope scope(e);
      quests = MenuProgressBuilder::BuildQuestController(e);
    }
    e.Step(kFrame);
  }
  // Leaves the progress count alone, so a quest saved over an older one of the same kind carries
  // on from the stored count.
  static void SaveQuest(int slot, int kind, int goal) {
    Save(QuestKinds::TypeKey(slot), kind);
    Save(QuestKinds::GoalKey(slot), goal);
    Save(QuestKinds::ActiveKey(slot), 1);
  }
  QuestController* quests = nullptr;
};

}  // namespace

TEST_F(Counter, TheSlotsKindsSwitchTheirCountingOnAndGiveTheMatchTitles) {
  SaveQuest(0, 0, 10);
  SaveQuest(1, 4, 5);
  SaveQuest(2, 5, 1000);
  quests->QuestTypeReset();
  EXPECT_EQ((std::vector<std::string>{quests->questTitle_0, quests->questTitle_1, quests->questTitle_2}),
            (std::vector<std::string>{"KILL", "HEADSHOT", "DEAL DAMAGE"}));
  EXPECT_TRUE(quests->kill && quests->headshot && quests->damageQuest);
  EXPECT_FALSE(quests->killDouble || quests->killTriple || quests->win);
  EXPECT_EQ((std::vector<int>{quests->goalInt0, quests->goalInt1, quests->goalInt2}),
            (std::vector<int>{10, 5, 1000}));

  // Two kills, one by a head hit: "Kill" grows by 2, "headshot_Count" by 1.
  quests->KillEkle(3, false);
  // A head hit still counts as a plain kill, so one call feeds both keys.
  quests->KillEkle(3, true);
  EXPECT_EQ(Saved("Kill"), 2);
  EXPECT_EQ(Saved("headshot_Count"), 1);
  EXPECT_EQ(quests->kill_count, 2);
  EXPECT_EQ((std::vector<int>{quests->currentInt0, quests->currentInt1}), (std::vector<int>{2, 1}));

  // Kinds in no slot count nothing.
  quests->DoubleEkle();
  // Checked by key rather than by value: a handler whose kind is off must not even write a 0.
  quests->tripleEkle();
  EXPECT_FALSE(SaveManager::HasKey("killDouble_Count"));
  EXPECT_FALSE(SaveManager::HasKey("killTriple_Count"));

  // A kind stays switched on for the run once it was in a slot.
  SaveQuest(0, 1, 3);
  // Slot 0 no longer holds the kill quest, yet the kill below still moves "Kill" from 2 to 3.
  quests->QuestTypeReset();
  EXPECT_EQ(quests->questTitle_0, "DOUBLE KILL");
  quests->KillEkle(3, false);
  quests->DoubleEkle();
  EXPECT_EQ(Saved("Kill"), 3);
  EXPECT_EQ(Saved("killDouble_Count"), 1);
  EXPECT_EQ(quests->currentInt0, 1);
}

TEST_F(Counter, CountsStartFromTheStoreSoADrawInTheMenuRestartsThem) {
  SaveQuest(0, 0, 10);
  quests->QuestTypeReset();
  quests->KillEkle(0, false);
  ASSERT_EQ(Saved("Kill"), 1);
  Save("Kill", 0);  // the menu drew a new kill quest
  // The stored 0 becomes 1. A count cached in the component would have given 2.
  quests->KillEkle(0, false);
  EXPECT_EQ(Saved("Kill"), 1);
}

TEST_F(Counter, DamageThatJumpsPastItsGoalRaisesNoBannerAndOnlyTheExactCountDoes) {
  SaveQuest(0, 5, 1000);
  SaveQuest(1, 0, 2);
  quests->QuestTypeReset();
  std::vector<int> counts;
  for (int hit = 0; hit < 4; ++hit) {
    quests->DamageEkle(300);
    counts.push_back(Saved("damage_Count"));
  }
  EXPECT_EQ(counts, (std::vector<int>{300, 600, 900, 1200}));
  EXPECT_EQ(quests->currentInt0, 1200);
  // The count went from 900 to 1200 without being 1000, and the flag needs equality.
  EXPECT_FALSE(quests->gorevTamam0);

  quests->KillEkle(0, false);
  EXPECT_FALSE(quests->gorevTamam1);
  quests->KillEkle(0, false);  // exactly the goal
  EXPECT_TRUE(quests->gorevTamam1);
}

TEST_F(Counter, ASlotsBannerIsRaisedOnceUntilTheMenuClearsTheFlags) {
  SaveQuest(0, 3, 1);
  quests->QuestTypeReset();
  quests->WinEkle(2);
  ASSERT_TRUE(quests->gorevTamam0);
  // Checks while the count stays at the goal find the flag set.
  quests->GorevKontrol0();
  EXPECT_TRUE(quests->gorevTamam0);

  // Clears the three flags but not the count, which is why the next check can raise the banner
  // again.
  quests->QuestVeriReset();
  EXPECT_FALSE(quests->gorevTamam0 || quests->gorevTamam1 || quests->gorevTamam2);
  quests->GorevKontrol0();  // the count still equals the goal: raised again
  EXPECT_TRUE(quests->gorevTamam0);
}

TEST_F(Counter, EveryWinFillsTheWinBoxAndOnlyAWinQuestCountsIt) {
  SaveQuest(0, 0, 10);
  quests->QuestTypeReset();
  Save("Prize", 4);
  quests->WinEkle(7);
  EXPECT_EQ(Saved("Prize"), 5);
  // The field mirrors the stored value after the win, here 4 + 1.
  EXPECT_EQ(quests->prizeDurum, 5);
  EXPECT_FALSE(SaveManager::HasKey("win_Count"));

  SaveQuest(1, 3, 5);
  quests->QuestTypeReset();
  quests->WinEkle(7);
  EXPECT_EQ(Saved("Prize"), 6);
  // The first win is not credited afterwards: counting starts once the win quest is in a slot.
  EXPECT_EQ(Saved("win_Count"), 1);
  EXPECT_EQ(quests->currentInt1, 1);
}

TEST_F(Counter, SlotsWithoutAQuestOrOfAnUnknownKindAreLeftAlone) {
  // A slot never drawn (goal 0) raises no banner at its count of 0.
  quests->QuestTypeReset();
  // A kind key that was never saved reads as 0, and 0 is the kill kind.
  EXPECT_EQ(quests->questTitle_0, "KILL");
  EXPECT_FALSE(quests->gorevTamam0 || quests->gorevTamam1 || quests->gorevTamam2);

  // A saved kind outside 0..5 keeps its title and counts from before.
  quests->questTitle_1 = "";
  SaveQuest(1, 9, 1);
  SaveQuest(2, -1, 1);
  quests->QuestTypeReset();
  // The field takes the raw saved kind, but the goal of 1 is not taken over: goalInt1 stays 0.
  EXPECT_EQ(quests->questType1, 9);
  EXPECT_EQ(quests->questTitle_1, "");
  EXPECT_EQ(quests->goalInt1, 0);
  EXPECT_FALSE(quests->gorevTamam1 || quests->gorevTamam2);

  // Counts stay within the int range.
  Save("Kill", 2147483647);
  // The stored count is already the largest int, so adding one must hold it there instead of
  // overflowing.
  quests->KillEkle(0, false);
  EXPECT_EQ(Saved("Kill"), 2147483647);
}

TEST_F(Counter, TheFirstCounterLivesAcrossSceneLoadsAndALaterOneDestroysItself) {
  ASSERT_EQ(QuestController::instance(), quests);
  // A Ref turns false once its object is destroyed, so it can be tested after the step where a
  // plain pointer would dangle.
  engine::Ref<engine::GameObject> secondRef;
  {
    engine::Engine::ConstructionScope scope(e);
    secondRef = &MenuProgressBuilder::BuildQuestController(e)->gameObject();
  }
  e.Step(kFrame);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(QuestController::instance(), quests);

  e.scenes().Register(1, "Menu", [](engine::Engine&) {});
  engine::SceneManager::LoadScene(1);
  e.StepFrames(2, kFrame);
  EXPECT_EQ(QuestController::instance(), quests);
  EXPECT_EQ(e.Find(QuestController::kObjectName), &quests->gameObject());

  // Scene 0's start-up destroys it by name; the next menu's counter takes the slot.
  e.Destroy(e.Find(QuestController::kObjectName));
  e.Step(kFrame);
  EXPECT_EQ(QuestController::instance(), nullptr);
}

TEST(QuestController, TheMenusCounterCrossesIntoTheMatchWhereTheSoldiersSetUpReadsTheKinds) {
  matchtest::MatchWorld w;
  const int a = w.AddClient("ann", [] {
    const int kinds[] = {4, 0, 5};
    for (int i = 0; i < 3; ++i) {
      SaveManager::SetInt(QuestKinds::TypeKey(i), kinds[i]);
      SaveManager::SetInt(QuestKinds::GoalKey(i), 10);
      SaveManager::SetInt(QuestKinds::ActiveKey(i), 1);
    }
  });
  // Kept only to compare addresses after the join, never to reach through.
  engine::GameObject* menuCounter = nullptr;
  w.Do(a, [&] {
    // A failed assertion leaves just this lambda. The pointer then stays null and the comparison
    // in the match fails too.
    ASSERT_TRUE(QuestController::instance());
    menuCounter = &QuestController::instance()->gameObject();
  });
  w.JoinAndSetUp(a, {.offline = true});
  w.Spawn(a, 1);
  w.Do(a, [&] {
    QuestController* quests = QuestController::instance();
    ASSERT_TRUE(quests);
    EXPECT_EQ(&quests->gameObject(), menuCounter);
    // Nothing here called QuestTypeReset, so these titles show that joining and spawning read the
    // saved kinds 4, 0 and 5.
    EXPECT_EQ((std::vector<std::string>{quests->questTitle_0, quests->questTitle_1, quests->questTitle_2}),
              (std::vector<std::string>{"HEADSHOT", "KILL", "DEAL DAMAGE"}));
    quests->KillEkle(RoomController::Static()->ourPlayer->mapIndex, true);
    EXPECT_EQ(SaveManager::GetInt("Kill"), 1);
    EXPECT_EQ(SaveManager::GetInt("headshot_Count"), 1);
    // Slot 0 holds the headshot kind, so its current value follows "headshot_Count", not "Kill".
    EXPECT_EQ(quests->currentInt0, 1);
  });
}
