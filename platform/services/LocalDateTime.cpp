/*
 * Converts between UTC instants, local calendar time and tick counts from year 1, with the instant
 * and offset as the only stored state.
 */
#include "platform/services/LocalDateTime.h"

#include <ctime>

namespace services {

namespace {
using namespace std::chrono;
constexpr LocalDateTime::LocalTime kYearOne{local_days{year{1} / January / 1}};
constexpr LocalDateTime::LocalTime kYear10000{local_days{year{10000} / January / 1}};
}  // namespace

LocalDateTime LocalDateTime::FromLocal(LocalTime local, std::chrono::minutes offset) {
  // The offset is subtracted: 12:00 local at +120 minutes is stored as 10:00 UTC, and local() adds
  // it back.
  return LocalDateTime(Instant{local.time_since_epoch() - offset}, offset);
}

LocalDateTime LocalDateTime::MachineNow() {
  const auto machine = system_clock::now();
  const std::time_t t = system_clock::to_time_t(machine);
  std::tm parts{};
  long offsetSeconds = 0;
  // If the conversion fails the offset stays 0, so the moment reads as UTC.
  if (localtime_r(&t, &parts)) offsetSeconds = parts.tm_gmtoff;
  return LocalDateTime(floor<Ticks>(machine), round<minutes>(seconds{offsetSeconds}));
}

LocalDateTime LocalDateTime::FromTicks(std::int64_t ticks, std::chrono::minutes offset) {
  return FromLocal(kYearOne + Ticks{ticks}, offset);
}

LocalDateTime::LocalTime LocalDateTime::local() const {
  return LocalTime{instant_.time_since_epoch() + offset_};
}

std::int64_t LocalDateTime::ticks() const {
  return (local() - kYearOne).count();
}

bool LocalDateTime::inRange() const {
  const LocalTime l = local();
  // The upper bound is exclusive: the last tick of 9999 passes and the first of year 10000 does
  // not.
  return l >= kYearOne && l < kYear10000;
}

}  // namespace services
