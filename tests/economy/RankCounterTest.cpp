/*
 * Covers the rank prize, which the counter grows over time at a rate set by the saved rank, and
 * the menu panel that shows and pays it. The running prize is a static value mirrored in the
 * store, so it outlives both menu reloads and single tests. Collecting moves it into the cash
 * total and empties both places.
 */
#include "economy/RankCounter.h"

#include <gtest/gtest.h>

#include "economy/RankSystem.h"
#include "tests/services/AdsWorld.h"

namespace {

class RankPrize : public servicestest::AdsWorld {
 protected:
  void OpenMenu() {
    // The static keeps its value from the test before, so it is zeroed before the menu opens and
    // the counter starts.
    RankCounter::rankPrize = 0;
    Open();
    counter = RankCounter::instance();
    panel = engine::FindObjectOfType<RankSystem>();
    ASSERT_TRUE(counter && panel);
  }
  // Steps whole frames, rounded to the nearest: 2.05 seconds is 123 frames.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.f + 0.5f); ++i) e.Step(kFrame);
  }
  // False for a missing object, a missing button or a refused press alike.
  bool Press(const std::string& path) {
    engine::GameObject* go = e.Find(path);
    auto* b = go ? go->GetComponent<ui::Button>() : nullptr;
    return b && b->Press();
  }
  RankCounter* counter = nullptr;
  RankSystem* panel = nullptr;
};

}  // namespace

TEST_F(RankPrize, TheRankSetsTheRateAndARankPastTheTableKeepsIt) {
  OpenMenu();
  struct Case {
    int rank;
    int rate;
  };
  // The order matters: 30 and -4 are outside the table and show the 6 left by rank 25.
  const Case cases[] = {{0, 1},  {2, 1},  {3, 2},  {6, 2},  {7, 3},  {10, 3}, {11, 4},
                        {15, 4}, {16, 5}, {20, 5}, {21, 6}, {25, 6}, {30, 6}, {-4, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Save("RankType", c.rank);
    counter->RankLevelHesapla();
    EXPECT_EQ(counter->rankLevel, c.rate);
  }
  Save("RankType", 12);
  counter->RankLevelHesapla();
  // Rank 12 set the rate to 4 and rank 31 leaves it there, so the rate is kept, not clamped to the
  // top one.
  Save("RankType", 31);
  counter->RankLevelHesapla();
  EXPECT_EQ(counter->rankLevel, 4);
}

TEST_F(RankPrize, ThePrizeGrowsEveryTwoSecondsAndOneCounterSurvivesTheMenuReloads) {
  OpenMenu();
  EXPECT_EQ(RankCounter::rankPrize, 101);
  EXPECT_EQ(Saved("RankPrize"), 101);
  // The extra 0.05 seconds keeps later checks clear of the moment of a tick.
  Seconds(2.05f);
  EXPECT_EQ(RankCounter::rankPrize, 102);
  Save("RankType", 16);
  counter->RankLevelHesapla();
  Seconds(2.f);
  EXPECT_EQ(RankCounter::rankPrize, 107);

  const engine::Ref<RankCounter> first(counter);
  Reopen();
  EXPECT_TRUE(first);
  EXPECT_EQ(RankCounter::instance(), first.get());
  Seconds(2.f);
  // 107 + 5. A second counter would have made it 117.
  EXPECT_EQ(RankCounter::rankPrize, 112);  // one counter ticking, not two
}

TEST_F(RankPrize, TheMenuButtonOpensFromFiftyAndTheRankIconFollowsTheSavedIndex) {
  struct Case {
    int prize;
    int icon;
    bool enabled;
  };
  // The icon index is independent of the prize, and -1 lights no icon at all.
  const Case cases[] = {{49, 2, false}, {50, 5, true}, {500, 6, true}, {60, -1, true}};
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prize);
    RankCounter::rankPrize = c.prize;
    Save("RankLevel", c.icon);
    panel->Refresh();
    EXPECT_EQ(panel->collectButton_Menu->isEnabled(), c.enabled);
    EXPECT_EQ(panel->cashText_Menu->text(), std::to_string(c.prize));
    for (int i = 0; i < static_cast<int>(panel->ranks.size()); ++i)
      EXPECT_EQ(panel->ranks[static_cast<std::size_t>(i)]->activeSelf(), i == c.icon) << i;
  }
}

TEST_F(RankPrize, CollectingPaysOnceAndEmptiesTheStoreAtOnce) {
  OpenMenu();
  RankCounter::rankPrize = 240;
  ASSERT_TRUE(Press("RankSystem/CollectMenu"));
  EXPECT_TRUE(e.Find("RankSystem/RankCashEkrani")->activeSelf());
  ASSERT_TRUE(Press("RankSystem/RankCashEkrani/Collect"));
  EXPECT_EQ(Saved("TotalCoin"), 240);
  EXPECT_EQ(Saved("RankPrize", -1), 0);
  EXPECT_EQ(panel->cashText_Menu->text(), "0");
  EXPECT_TRUE(e.Find("Lobby/girisEkrani")->activeSelf());

  // The video doubles: nothing when closed early, 480 once however often the reward comes.
  RankCounter::rankPrize = 240;
  ads->SetReady(true);
  ASSERT_TRUE(Press("RankSystem/CollectMenu"));
  ASSERT_TRUE(Press("RankSystem/RankCashEkrani/Double"));
  CloseEarly();
  EXPECT_EQ(Saved("TotalCoin"), 240);
  // Pressed without reopening the screen: closing the video early left the prize of 240 waiting.
  ASSERT_TRUE(Press("RankSystem/RankCashEkrani/Double"));
  ads->Rewarded();
  ads->Rewarded();
  ads->Hidden();
  // 240 from the plain collect plus 2 x 240. Paying the repeated event would give 1200.
  EXPECT_EQ(Saved("TotalCoin"), 720);
  EXPECT_EQ(Saved("RankPrize", -1), 0);
  EXPECT_EQ(RankCounter::rankPrize, 0);
}
