#include "platform/util/CivilTime.h"

#include <chrono>
#include <ctime>

namespace util {

namespace chr = std::chrono;

bool CivilTime::valid() const {
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return false;
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  return date.ok();
}

std::int64_t CivilTime::SecondsSinceEpoch() const {
  // Months and days are added to the first of January, so values outside their ranges carry over.
  const chr::year_month first = chr::year{year} / chr::January + chr::months{month - 1};
  const chr::sys_days date = chr::sys_days{first / 1} + chr::days{day - 1};
  const auto time = date + chr::hours{hour} + chr::minutes{minute} + chr::seconds{second};
  return time.time_since_epoch().count();
}

CivilTime CivilTime::Local(std::int64_t secondsSinceEpoch) {
  // localtime_r reads the device's time zone (the zones of <chrono> need a newer standard library).
  const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace util
