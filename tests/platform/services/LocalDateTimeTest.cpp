/*
 * Checks the conversion between local time, a UTC offset and a count of 100 ns ticks since year
 * one. Ticks count the local clock, so the offset does not change them when a local time is given;
 * when an instant is given, the offset first shifts it to local time.
 */
#include <gtest/gtest.h>

#include "platform/services/LocalDateTime.h"

using namespace std::chrono;
using services::LocalDateTime;

namespace {
LocalDateTime::LocalTime At(year_month_day day, hours h = hours{0}, minutes m = minutes{0},
                            LocalDateTime::Ticks rest = LocalDateTime::Ticks{0}) {
  return LocalDateTime::LocalTime{local_days{day}} + h + m + rest;
}
}  // namespace

TEST(LocalDateTime, TicksCountHundredNanosecondsFromYearOneLocalTime) {
  struct Case {
    const char* name;
    LocalDateTime::LocalTime local;
    minutes offset;
    std::int64_t ticks;
  };
  // The leap day is 738944 whole days plus 45296 s (12:34:56) and 0.789 s: 63844806896.789 s times
  // 10,000,000 gives 638448068967890000.
  const Case cases[] = {
      {"year one", At(year{1} / 1 / 1), minutes{0}, 0},
      {"the unix epoch", At(year{1970} / 1 / 1), minutes{0}, LocalDateTime::kUnixEpochTicks},
      {"a leap day, three hours east",
       At(year{2024} / 2 / 29, hours{12}, minutes{34}, seconds{56} + milliseconds{789}), minutes{180},
       638448068967890000},
      {"the last tick of 9999",
       At(year{9999} / 12 / 31, hours{23}, minutes{59}, seconds{60} - LocalDateTime::Ticks{1}), minutes{-330},
       3155378975999999999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LocalDateTime t = LocalDateTime::FromLocal(c.local, c.offset);
    EXPECT_EQ(t.ticks(), c.ticks);
    EXPECT_TRUE(t.inRange());
    EXPECT_EQ(t.local(), c.local);
    EXPECT_EQ(LocalDateTime::FromTicks(c.ticks, c.offset), t);
  }
}

TEST(LocalDateTime, TheSameInstantReadsItsZonesLocalTime) {
  const LocalDateTime::Instant midnightUtc{sys_days{year{2023} / 6 / 1}.time_since_epoch()};
  const LocalDateTime istanbul(midnightUtc, minutes{180});
  const LocalDateTime newYork(midnightUtc, minutes{-240});
  EXPECT_EQ(istanbul.local(), At(year{2023} / 6 / 1, hours{3}));
  EXPECT_EQ(newYork.local(), At(year{2023} / 5 / 31, hours{20}));
  // One instant, local clocks 7 h apart: 7 * 3600 * 10,000,000 = 252000000000 ticks.
  EXPECT_EQ(istanbul.ticks() - newYork.ticks(), LocalDateTime::Ticks{hours{7}}.count());
  // -1 is the first tick below the range, and year 10000 begins one tick past its end.
  EXPECT_FALSE(LocalDateTime::FromTicks(-1, minutes{0}).inRange());
  EXPECT_FALSE(LocalDateTime::FromLocal(At(year{10000} / 1 / 1), minutes{0}).inRange());
}
