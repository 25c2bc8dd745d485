/*
 * Checks the statistics panel against saved counters, and the player name shown when the profile
 * has none. Labels are read after LoadMenu, so counters, scripted draws and the user name have to
 * be set before it. The accessors are then tried directly on the same saved keys.
 */
#include <algorithm>
#include <string>

#include "core/save/Profile.h"
#include "core/save/SM.h"
#include "tests/economy/MenuProgress.h"

namespace {

using economytest::MenuProgress;

class Statistics : public MenuProgress {};

}  // namespace

TEST_F(Statistics, ThePanelShowsTheTenCountersAndFightsAsWinsLossesAndDraws) {
  const std::pair<const char*, int> saved[] = {
      {"Kills_Stat", 41},     {"Deaths_Stat", 17},    {"HeadShots_Stat", 9}, {"DoubleKillStat", 6},
      {"TripleKill_Stat", 3}, {"QuadroKill_Stat", 2}, {"PentaKill_Stat", 1}, {"Win_Stat", 7},
      {"Lose_Stat", 3},       {"Draw_Stat", 2},
  };
  for (const auto& [key, value] : saved) Save(key, value);
  LoadMenu();
  // Fights has no key of its own: it is the sum 7 + 3 + 2 = 12.
  const std::pair<const char*, const char*> shown[] = {
      {"Kills", "41"},      {"Deaths", "17"},     {"Headshots", "9"},  {"DoubleKills", "6"},
      {"TripleKills", "3"}, {"QuadroKills", "2"}, {"PentaKills", "1"}, {"Wins", "7"},
      {"Losses", "3"},      {"Draws", "2"},       {"Fights", "12"},
  };
  for (const auto& [label, text] : shown)
    EXPECT_EQ(Label(std::string("Statistics/Panel/") + label), text) << label;

  // The accessors read and write the same keys.
  StatisticManager* stats = StatisticManager::Static();
  ASSERT_TRUE(stats);
  stats->SetDoubleKillStat(11);
  EXPECT_EQ(Saved("DoubleKillStat"), 11);
  EXPECT_EQ(stats->GetDoubleKillStat(), 11);
  // With 7 wins and 3 losses still saved, the sum would pass the largest int, so the count has to
  // stop there.
  stats->SetDraw_Stat(2147483647);
  EXPECT_EQ(StatisticManager::FightCount(), 2147483647);  // held, never wrapped
}

TEST_F(Statistics, WithoutAUserNameBothLabelsShowAGeneratedNameThatIsNotSaved) {
  e.random().RecordDraws(true);
  // Scripted draws are used in order, so the name's number must come seventh, after the six the
  // quests take.
  e.random().ScriptIntDraws({1, 2, 0, 0, 0, 0, 48213});  // the quests' draws, then the name
  LoadMenu();
  const auto& draws = e.random().intDraws();
  // The name's draw is found by its lower bound, so this search does not depend on its place in
  // the list.
  const auto name = std::find_if(draws.begin(), draws.end(), [](const auto& d) { return d.min == 11111; });
  ASSERT_NE(name, draws.end());
  EXPECT_EQ(*name, (engine::RandomGenerator::IntDraw{11111, 99999, 48213}));
  EXPECT_EQ(Label("Statistics/PlayerName"), "Player 48213");
  EXPECT_EQ(Label("Statistics/Panel/PlayerName"), "Player 48213");
  EXPECT_EQ(SM::Profile()->Username(), "");

  // A user name replaces it, shown as written.
  SM::Profile()->setUsername("[FF0000FF]Ada");
  LoadMenu();
  EXPECT_EQ(StatisticManager::Static()->playerName, "[FF0000FF]Ada");
  engine::GameObject* label = e.Find("Statistics/PlayerName");
  // The brackets are still in the plain text, so a colour tag typed into a name is shown and not
  // applied.
  EXPECT_EQ(label->GetComponent<ui::Label>()->plainText(), "[FF0000FF]Ada");
}
