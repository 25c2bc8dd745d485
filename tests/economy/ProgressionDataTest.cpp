/*
 * Checks the progression file, which holds the XP step and the six quest kinds, and the reward
 * computed from a quest. Small helpers assemble JSON text with valid defaults, so a test can break
 * a single field and check that the parser's error names it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/ProgressionData.h"
#include "economy/QuestKinds.h"

namespace {

std::string Quest(const char* kind, const char* goals = "[1, 2, 3]", const char* odul = "1") {
  return std::string("{\"kind\": \"") + kind + "\", \"goals\": " + goals + ", \"odul\": " + odul + "}";
}

std::string File(const std::string& xpArtis, const std::string& quests) {
  return "{\"xpArtis\": " + xpArtis + ", \"quests\": [" + quests + "]}";
}

// The first five kinds are valid and in their required order; only the sixth varies, which is why
// the expected messages point at quests[5].
std::string SixQuests(const std::string& last) {
  return Quest("kill") + "," + Quest("killDouble") + "," + Quest("killTriple") + "," + Quest("win") + "," +
         Quest("headshot") + "," + last;
}

}  // namespace

TEST(ProgressionData, TheShippedFileHoldsSixKindsOfThreeGoalsAndAStep) {
  const ProgressionData& data = ProgressionData::Shipped();
  ASSERT_EQ(data.quests().size(), 6u);
  EXPECT_GE(data.xpArtis(), 1);
  for (int kind = 0; kind < QuestKinds::kCount; ++kind) {
    SCOPED_TRACE(kind);
    const QuestObject& q = data.quests()[static_cast<std::size_t>(kind)];
    ASSERT_EQ(q.Goals(kind).size(), 3u);
    for (int goal : q.Goals(kind)) EXPECT_GE(goal, 1);
    EXPECT_GE(q.odul, 0.f);
    // The remainder wraps the last kind round to the first, so kind 5 is asked for the goals of
    // kind 0.
    EXPECT_TRUE(q.Goals((kind + 1) % QuestKinds::kCount).empty());  // only its own kind's array
  }
}

TEST(ProgressionData, ABrokenFileNamesTheField) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // In the "kinds out of order" row the count of six is right, but the last entry repeats "kill"
  // where "damage" belongs.
  const Case cases[] = {
      {"step of 0", File("0", SixQuests(Quest("damage"))), "xpArtis"},
      {"five quests", File("10", Quest("kill")), "quests: must hold the 6 quest kinds"},
      {"kinds out of order", File("10", SixQuests(Quest("kill"))), "quests[5].kind"},
      {"a goal of 0", File("10", SixQuests(Quest("damage", "[0, 5, 10]"))), "quests[5].goals"},
      {"two goals", File("10", SixQuests(Quest("damage", "[5, 10]"))), "quests[5].goals"},
      {"negative odul", File("10", SixQuests(Quest("damage", "[1, 2, 3]", "-1"))), "quests[5].odul"},
      {"unknown member",
       File("10", SixQuests("{\"kind\": \"damage\", \"goals\": [1,2,3], \"odul\": 1, \"x\": 1}")),
       "quests[5]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ProgressionData::Parse(c.text, "progression.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("progression.json"), std::string::npos);
    }
  }
}

TEST(ProgressionData, RewardsAreTheFloatProductCutTowardZeroAndNeverNegative) {
  struct Case {
    float odul;
    int goal, reward;
  };
  // The fraction is dropped: 0.5 x 7 = 3.5 pays 3. The product must be rounded to float before the
  // cut: 0.7f lies just below 0.7, so in double 0.7f x 10 would be cut to 6, while the float
  // product is exactly 7. A negative product and NaN pay 0, and a huge one stops at kMaxReward.
  const Case cases[] = {{0.5f, 7, 3},
                        {0.7f, 10, 7},
                        {0.005f, 2500, 12},
                        {2.f, -3, 0},
                        {1000.f, 1000000, QuestKinds::kMaxReward},
                        {std::numeric_limits<float>::quiet_NaN(), 5, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(QuestKinds::Reward(c.odul, c.goal), c.reward) << c.odul << " x " << c.goal;
}
