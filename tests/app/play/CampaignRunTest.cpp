// The headless game's campaign mode (--campaign) as a process: from the single-player screen into
// each level, the pilot along its road through every zone and door to the end point.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/app/room_server/Child.h"
#include "tests/support/TempDir.h"

using roomtest::Child;

namespace {

// Plays levels 0 to 3, each in its own process of 6000 frames, and checks the run by counting the
// lines it printed. Count matches a pattern against the entire line, so a pattern for a line with
// a variable tail has to end in ".*". Exact counts also catch an event that happens twice.
int Count(const Child& c, const std::string& pattern) {
  const std::regex re(pattern);
  int n = 0;
  for (const std::string& l : c.lines()) n += std::regex_match(l, re) ? 1 : 0;
  return n;
}

std::string Dump(const Child& c) {
  std::string out;
  for (const std::string& l : c.lines()) out += l + "\n";
  return out;
}

}  // namespace

TEST(CampaignRun, EachLevelIsPlayedFromItsStartThroughItsZonesAndDoorsToTheEnd) {
  for (const int level : {0, 1, 2, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    testsupport::TempDir data;
    Child game({PLAY_EXE, "--data", data.path(), "--campaign", std::to_string(level), "--frames", "6000"});
    ASSERT_TRUE(game.started());
    // A failed ASSERT leaves the whole test, so later levels are not run; the EXPECT checks below
    // let the loop go on.
    ASSERT_EQ(game.WaitExit(90.0), 0) << Dump(game);
    const std::string map = "Single" + std::to_string(level);
    EXPECT_EQ(Count(game, "hand-off: \"" + map + "\" loaded in room \"Oda[0-9]+\"; single mode on"), 1)
        << Dump(game);
    EXPECT_EQ(Count(game, "spawn: checkpoint 0 at \\(0.0, 0.0, -35.0\\)"), 1);
    for (const char* zone : {"Zone 0", "Zone 1", "Zone 2", "Zone 3"}) {
      EXPECT_EQ(Count(game, std::string("zone: \"") + zone + "\" wakes .*"), 1) << zone;
      EXPECT_EQ(Count(game, std::string("zone: \"") + zone + "\" done"), 1) << zone;
    }
    EXPECT_EQ(Count(game, "door: \"Door [02]\" opens"), 2);
    // The groups add up as 2 + 3 + 4, then 2 for the boss and its companion, which makes 11; the
    // next check wants as many kills.
    EXPECT_EQ(Count(game, "enemy: .* out of the pool at .*"), 11) << "2, 3, 2 x 2 and the boss with one more";
    EXPECT_EQ(Count(game, "enemy: .* killed"), 11);
    EXPECT_EQ(Count(game, "end point: reached, \"Checkpoint\" = 3"), 1);
  }
}
