// A civil date and time of the proleptic Gregorian calendar, with no time zone of its own, and its
// arithmetic (the calendar of <chrono>).
//
// Callers may rely on:
// - valid() is true when the date exists (month 1..12, the day within its month, 29 February only in
//   leap years) and the time lies in 00:00:00..23:59:59; years -32767..32767.
// - SecondsSinceEpoch() counts the seconds from 1970-01-01 00:00:00 to this time on one clock
//   (negative before it). A field outside its range carries over as on a calendar: month 13 is
//   January of the next year, day 0 the last day of the month before, hour 24 the next day.
// - Local(s) is what the device's clock shows (its time zone, daylight saving included) `s` seconds
//   after 1970-01-01 00:00:00 UTC. It is safe from any thread.
#pragma once

#include <cstdint>

namespace util {

struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  bool valid() const;
  std::int64_t SecondsSinceEpoch() const;
  static CivilTime Local(std::int64_t secondsSinceEpoch);

  bool operator==(const CivilTime&) const = default;
};

}  // namespace util
