// The calendar: which dates exist, seconds from the epoch across leap rules and carried-over fields,
// and the local clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/util/CivilTime.h"

using util::CivilTime;

TEST(CivilTime, OnlyDatesAndTimesThatExistAreValid) {
  // A century year is a leap year only when 400 divides it, so 29 February exists in 2000 but not
  // in 1900. A second of 60 is refused, which leaves leap seconds out.
  const std::pair<CivilTime, bool> cases[] = {
      {{2024, 2, 29, 0, 0, 0}, true},   {{2023, 2, 29, 0, 0, 0}, false},
      {{1900, 2, 29, 0, 0, 0}, false},  {{2000, 2, 29, 0, 0, 0}, true},
      {{2024, 4, 31, 0, 0, 0}, false},  {{2024, 12, 31, 23, 59, 59}, true},
      {{2024, 1, 1, 24, 0, 0}, false},  {{2024, 1, 1, 0, 60, 0}, false},
      {{2024, 1, 1, 0, 0, 60}, false},  {{2024, 0, 1, 0, 0, 0}, false},
      {{2024, 13, 1, 0, 0, 0}, false},  {{2024, 1, 0, 0, 0, 0}, false},
      {{2024, -1, 1, 0, 0, 0}, false},  {{2024, 1, 1, -1, 0, 0}, false},
      {{1, 1, 1, 0, 0, 0}, true},       {{9999, 12, 31, 23, 59, 59}, true},
      {{2024, 1, 288, 0, 0, 0}, false},
  };
  for (const auto& [t, valid] : cases) {
    SCOPED_TRACE(testing::Message() << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":"
                                    << t.minute << ":" << t.second);
    EXPECT_EQ(t.valid(), valid);
  }
}

TEST(CivilTime, SecondsSinceTheEpochFollowTheCalendarAndCarryOver) {
  // The first day of March 2000 is 951868800, so 29 February begins 86400 earlier at 951782400,
  // and 6:30:15 adds 23415 to give 951805815. The row for 2038 is one past the largest signed
  // 32-bit value, so the result needs the wider type.
  const std::pair<CivilTime, std::int64_t> cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{1969, 12, 31, 23, 59, 59}, -1},
      {{2000, 2, 29, 6, 30, 15}, 951805815},
      {{2000, 3, 1, 0, 0, 0}, 951868800},
      {{2100, 3, 1, 0, 0, 0}, 4107542400},  // 2100 is no leap year
      {{2038, 1, 19, 3, 14, 8}, 2147483648},
      {{1, 1, 1, 0, 0, 0}, -62135596800},
      {{9999, 12, 31, 23, 59, 59}, 253402300799},
      {{2023, 13, 1, 0, 0, 0}, 1704067200},    // = 2024-01-01
      {{2024, 3, 0, 0, 0, 0}, 1709164800},     // = 2024-02-29
      {{2023, 12, 31, 24, 0, 0}, 1704067200},  // = 2024-01-01
      {{2024, 0, 1, 0, 0, 0}, 1701388800},     // = 2023-12-01
  };
  for (const auto& [t, seconds] : cases) {
    SCOPED_TRACE(testing::Message() << t.year << "-" << t.month << "-" << t.day << " " << t.hour);
    EXPECT_EQ(t.SecondsSinceEpoch(), seconds);
  }
}

TEST(CivilTime, TheLocalClockFollowsTheTimeZone) {
  const char* const saved = std::getenv("TZ");
  // The pointer from getenv may not outlive a setenv, so the text is copied first; later the
  // pointer only tells whether TZ was set.
  const std::string before = saved ? saved : "";
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(CivilTime::Local(951805815), (CivilTime{2000, 2, 29, 6, 30, 15}));
  // A POSIX TZ offset is positive to the west, so -3 lies east of UTC and 6:30:15 reads as
  // 9:30:15.
  setenv("TZ", "XST-3", 1);  // three hours ahead, no daylight saving
  tzset();
  EXPECT_EQ(CivilTime::Local(951805815), (CivilTime{2000, 2, 29, 9, 30, 15}));
  EXPECT_EQ(CivilTime::Local(-1), (CivilTime{1970, 1, 1, 2, 59, 59}));
  // TZ belongs to the whole process, so it is put back for the tests that run later. An absent
  // variable is removed again, since an empty TZ is not the same as none.
  if (saved) {
    setenv("TZ", before.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}
