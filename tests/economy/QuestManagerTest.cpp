/*
 * Checks the menu's quest slots from the first draw to the paid reward. A test seeds the store,
 * scripts the random draws where the outcome depends on them, and loads the menu, which fills
 * empty slots, keeps active quests and shows either progress or a collect button. Collecting pays
 * gold and draws a new quest into that slot alone. Scripts, recordings and saved values must be in
 * place before the load or press that uses them.
 */
#include <string>
#include <vector>

#include "platform/services/LocalAnalytics.h"
#include "services/ADSManager.h"
#include "tests/economy/MenuProgress.h"
#include "tests/services/ScriptedAds.h"

namespace {

using economytest::MenuProgress;

class Quests : public MenuProgress {
 protected:
  static int Kind(int slot) { return Saved(QuestKinds::TypeKey(slot)); }
  static int Goal(int slot) { return Saved(QuestKinds::GoalKey(slot)); }
  static int Active(int slot) { return Saved(QuestKinds::ActiveKey(slot)); }
  // Gives -1 when the slider's object is missing, so a lost slider cannot pass for an empty one at
  // 0.
  float SliderValue(int slot) {
    engine::GameObject* go = At(Slot(slot, "Progress/Slider"));
    return go ? go->GetComponent<ui::Slider>()->value() : -1.f;
  }
};

}  // namespace

TEST_F(Quests, AFreshProfileDrawsThreeDifferentKindsAndSlots0And1NeverGetKind0) {
  e.random().RecordDraws(true);
  // Slot 0 draws 0 (taken by the fresh slots 1 and 2), then 2; slot 1 draws 0 and 2 (taken), then 5;
  // slot 2 may take 0. Then each slot's goal index: 1, 0, 2.
  e.random().ScriptIntDraws({0, 2, 0, 2, 5, 0, 1, 0, 2});
  LoadMenu();

  // Only the first nine draws belong to the quests; the rest of the menu draws random numbers
  // after them.
  const std::vector<engine::RandomGenerator::IntDraw> draws(e.random().intDraws().begin(),
                                                            e.random().intDraws().begin() + 9);
  // Each entry is lower bound, upper bound, result. The upper bound is exclusive: 0 to 6 gives the
  // kinds 0..5, and 0 to 3 gives a goal index 0..2.
  EXPECT_EQ(draws, (std::vector<engine::RandomGenerator::IntDraw>{{0, 6, 0},
                                                                  {0, 6, 2},
                                                                  {0, 6, 0},
                                                                  {0, 6, 2},
                                                                  {0, 6, 5},
                                                                  {0, 6, 0},
                                                                  {0, 3, 1},
                                                                  {0, 3, 0},
                                                                  {0, 3, 2}}));
  struct Expected {
    int kind, goal;
    float odul;
    const char* reward;
    const char* description;
    const char* progressKey;
  };
  // The reward is goal times odul: 3 x 5 = 15, 1000 x 0.005 = 5, 50 x 0.4 = 20.
  const Expected expected[] = {
      {2, 3, 5.f, "+15 GOLDS", " 3 Triple Kills !", "killTriple_Count"},
      {5, 1000, 0.005f, "+5 GOLDS", "Deal 1000 damage with any weapon !", "damage_Count"},
      {0, 50, 0.4f, "+20 GOLDS", "KILL 50 ENEMIES !", "Kill"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Expected& x = expected[i];
    EXPECT_EQ(Kind(i), x.kind);
    EXPECT_EQ(Goal(i), x.goal);
    EXPECT_FLOAT_EQ(SaveManager::GetFloat(QuestKinds::OdulKey(i)), x.odul);
    EXPECT_EQ(Active(i), 1);
    EXPECT_TRUE(SaveManager::HasKey(x.progressKey));
    // The default of -1 tells a count really written as 0 from one that is absent.
    EXPECT_EQ(Saved(x.progressKey, -1), 0);
    EXPECT_EQ(Label(Slot(i, "Reward")), x.reward);
    EXPECT_EQ(Label(Slot(i, "Description")), x.description);
    EXPECT_EQ(Label(Slot(i, "Progress/SliderText")), "0/" + std::to_string(x.goal));
    EXPECT_FLOAT_EQ(SliderValue(i), 0.f);
  }
  // Nothing is complete: the player stays on the entry screen, without a badge.
  EXPECT_EQ(quests->tamamlananGorevSayisi, 0);
  EXPECT_FALSE(Shown("Quests/Badge"));
  EXPECT_FALSE(Shown("Quests/QuestEkrani"));
  EXPECT_TRUE(Shown("Lobby/girisEkrani"));
  EXPECT_TRUE(Shown("Quests/QuestIcon/NotCompleted"));
  EXPECT_FALSE(Shown("Quests/QuestIcon/Completed"));
}

TEST_F(Quests, ADrawnQuestStaysInItsSlotAcrossMenuStartsAndKeepsItsCount) {
  // Kinds 1, 2 and 0 are each free at the first try, then goal index 0 for every slot, which for
  // kind 0 means 10 kills.
  e.random().ScriptIntDraws({1, 2, 0, 0, 0, 0});
  LoadMenu();
  ASSERT_EQ(Kind(2), 0);
  ASSERT_EQ(Goal(2), 10);
  Save("Kill", 4);  // four kills in a match

  // Switched on after the first load, so only the second start's draws are recorded.
  e.random().RecordDraws(true);
  LoadMenu();
  EXPECT_EQ((std::vector<int>{Kind(0), Kind(1), Kind(2)}), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Goal(2), 10);
  EXPECT_EQ(Saved("Kill"), 4);
  EXPECT_EQ(Label(Slot(2, "Progress/SliderText")), "4/10");
  EXPECT_FLOAT_EQ(SliderValue(2), 0.4f);
  // The only draws of this start are the statistics' generated name and the spin screen's prize strip
  // (31 labels from the 31-entry pool).
  std::vector<engine::RandomGenerator::IntDraw> others;
  for (const auto& d : e.random().intDraws()) {
    // Quest draws have an upper bound of 6 or 3, so a slot drawn again by mistake would end up in
    // this list.
    if (d.min != 0 || d.max != 31) others.push_back(d);
  }
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0].min, 11111);
}

TEST_F(Quests, ACompleteQuestLandsThePlayerOnTheQuestScreenWithItsCollectButton) {
  SaveQuest(0, 0, 10, 0.4f);
  SaveQuest(1, 3, 2, 3.f);
  SaveQuest(2, 5, 1000, 0.005f);
  // Two past the goal of 10 still completes the quest here: the menu accepts any count that
  // reached the goal, while the match banner needs the exact one.
  Save("Kill", 12);
  Save("win_Count", 1);
  LoadMenu();

  EXPECT_EQ(quests->tamamlananGorevSayisi, 1);
  EXPECT_EQ(Label("Quests/Badge/Text"), "1 REWARD(s)");
  EXPECT_TRUE(Shown(Slot(0, "Get")));
  EXPECT_FALSE(Shown(Slot(0, "Progress")));
  EXPECT_EQ(Label(Slot(0, "Progress/SliderText")), "");  // left as it was
  EXPECT_TRUE(Shown(Slot(1, "Progress")));
  EXPECT_FALSE(Shown(Slot(1, "Get")));
  EXPECT_EQ(Label(Slot(1, "Progress/SliderText")), "1/2");
  EXPECT_TRUE(Shown("Quests/QuestEkrani"));
  EXPECT_FALSE(Shown("Lobby/girisEkrani"));
  EXPECT_TRUE(Shown("Lobby/hangarPerde"));
  EXPECT_TRUE(Shown("Quests/QuestIcon/Completed"));
  EXPECT_FALSE(Shown("Quests/QuestIcon/NotCompleted"));
}

TEST_F(Quests, CollectingPaysTheTruncatedRewardOnceAndDrawsTheNextKindBesideTheOtherTwo) {
  SaveQuest(0, 3, 2, 3.f);
  SaveQuest(1, 4, 7, 0.5f);
  SaveQuest(2, 5, 1000, 0.005f);
  Save("headshot_Count", 7);
  Save("TotalGold", 10);
  LoadMenu();
  EXPECT_EQ(Label(Slot(1, "Reward")), "+3 GOLDS");  // 0.5 x 7 = 3.5, cut to 3

  // A slot that is not complete pays nothing, even asked directly.
  ASSERT_TRUE(quests->Methods().Call(*quests, "GetReward0"));
  EXPECT_EQ(Saved("TotalGold"), 10);
  EXPECT_EQ(Active(0), 1);

  e.random().RecordDraws(true);
  // The draws of 3 and 5 are rejected, 1 is taken as the kind, and goal index 2 makes it 10 double
  // kills.
  e.random().ScriptIntDraws({3, 5, 1, 2});  // kinds 3 and 5 are held by slots 0 and 2
  const int clicks = Clips("click");
  ASSERT_TRUE(At(Slot(1, "Get"))->GetComponent<ui::Button>()->Press());
  EXPECT_EQ(Clips("click"), clicks + 1);
  // 10 gold plus the truncated 3.
  EXPECT_EQ(Saved("TotalGold"), 13);
  EXPECT_EQ(Kind(1), 1);
  EXPECT_EQ(Goal(1), 10);
  EXPECT_EQ(Saved("killDouble_Count", -1), 0);
  EXPECT_EQ(Label(Slot(1, "Reward")), "+20 GOLDS");
  EXPECT_EQ(Label(Slot(1, "Description")), "10 Double Kills !");
  EXPECT_EQ((std::vector<int>{Kind(0), Kind(2)}), (std::vector<int>{3, 5}));
  // Two rejected kinds, the accepted kind and one goal index.
  EXPECT_EQ(e.random().intDraws().size(), 4u);  // only slot 1 was drawn again
  EXPECT_FALSE(Shown(Slot(1, "Get")));
  EXPECT_FALSE(Shown("Quests/Badge"));

  // The collected quest is gone: its reward is not paid again.
  quests->Methods().Call(*quests, "GetReward1");
  EXPECT_EQ(Saved("TotalGold"), 13);
}

TEST_F(Quests, ASavedKindOutsideTheSixLeavesItsSlotAlone) {
  SaveQuest(0, 9, 5, 1.f);
  // Equal to slot 0's goal of 5, so treating kind 9 as the kill kind would show up as a completed
  // quest.
  Save("Kill", 5);
  LoadMenu();
  EXPECT_EQ(Kind(0), 9);
  EXPECT_EQ(Label(Slot(0, "Reward")), "");
  EXPECT_EQ(Label(Slot(0, "Description")), "");
  EXPECT_FALSE(Shown(Slot(0, "Get")));
  EXPECT_EQ(quests->tamamlananGorevSayisi, 0);
  // The other two slots still hold two different kinds of the six.
  EXPECT_TRUE(QuestKinds::Valid(Kind(1)) && QuestKinds::Valid(Kind(2)));
  EXPECT_NE(Kind(1), Kind(2));
  // Goal 5 at odul 1 would be worth 5 gold if the kind were accepted.
  quests->Methods().Call(*quests, "GetReward0");
  EXPECT_EQ(Saved("TotalGold"), 0);
}

TEST_F(Quests, TheScreenButtonsOpenAndCloseTheQuestScreenOverTheEntryScreen) {
  LoadMenu();
  const int clicks = Clips("click");
  ASSERT_TRUE(e.Find("Quests/QuestButton")->GetComponent<ui::Button>()->Press());
  EXPECT_TRUE(Shown("Quests/QuestEkrani"));
  EXPECT_FALSE(Shown("Lobby/girisEkrani"));
  EXPECT_TRUE(Shown("Lobby/hangarPerde"));
  EXPECT_EQ(Clips("click"), clicks + 1);

  ASSERT_TRUE(At("Quests/QuestEkrani/Close")->GetComponent<ui::Button>()->Press());
  EXPECT_FALSE(Shown("Quests/QuestEkrani"));
  EXPECT_TRUE(Shown("Lobby/girisEkrani"));
  EXPECT_FALSE(Shown("Lobby/hangarPerde"));
}

TEST_F(Quests, TheDoubleCollectPaysTwiceTheTruncatedRewardOnceAndOnlyAfterTheReward) {
  auto ads = std::make_shared<servicestest::ScriptedAds>();
  // The scripted services go in before the ads manager is created and started, so it talks to them
  // from the beginning.
  services::AdvertMediation::Install(ads);
  services::Analytics::Install(std::make_shared<services::LocalAnalytics>());
  {
    engine::Engine::ConstructionScope scope(e);
    auto* manager = e.CreateGameObject("ADSManager")->AddComponent<ADSManager>();
    // Without this the manager would be destroyed by the scene load in LoadMenu.
    manager->IsDontDestroyOnLoad = true;
    manager->rewardedAdUnitId = servicestest::kRewarded;
  }
  SaveQuest(0, 4, 7, 0.5f);
  SaveQuest(1, 3, 2, 3.f);
  SaveQuest(2, 5, 1000, 0.005f);
  Save("headshot_Count", 9);
  LoadMenu();
  ads->Initialised();  // the manager started with the menu; its service answers now
  const auto shows = [&] { return ads->Shows(services::AdFormat::Rewarded); };
  const auto press = [&] { ASSERT_TRUE(At(Slot(0, "GetDouble"))->GetComponent<ui::Button>()->Press()); };

  // No ad ready: nothing at all.
  ads->SetReady(false);
  // The button accepts the press even with no ad ready, so the absence of a show has to be checked
  // separately.
  press();
  EXPECT_EQ(shows(), 0);

  // Closed early: nothing paid, the quest stays collectable.
  ads->SetReady(true);
  press();
  ASSERT_EQ(shows(), 1);
  // Hidden without a Rewarded before it stands for a video closed early.
  ads->Hidden();
  EXPECT_EQ(Saved("TotalGold"), 0);
  EXPECT_EQ(Active(0), 1);
  EXPECT_TRUE(Shown(Slot(0, "Get")));

  // Watched: 2 x 3 gold, once, however often the reward event comes; a later re-answer pays nothing.
  e.random().ScriptIntDraws({0, 0});
  press();
  ads->Rewarded();
  // A second event for the same video: paying again would show as more than 6 gold.
  ads->Rewarded();
  ads->Hidden();
  ads->LoadFailed();
  EXPECT_EQ(Saved("TotalGold"), 6);
  EXPECT_EQ(Kind(0), 0);
  EXPECT_EQ(Goal(0), 10);
  EXPECT_FALSE(Shown(Slot(0, "Get")));
}
