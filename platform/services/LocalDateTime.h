// A moment of the local clock: the instant (UTC) with the zone offset in force then, and the local
// calendar time they make. Saved timestamps are its ticks: 100 ns steps since 0001-01-01 00:00 of
// local time, so 1970-01-01 00:00 local is 621355968000000000.
//
// Callers may rely on: local() = instant() + offset(); ticks() and FromTicks are exact inverses for
// any offset; the calendar is the proleptic Gregorian one of <chrono>. inRange() tells whether the
// local time lies in the years 1 to 9999, the span saved ticks cover (the device clock never leaves
// it); outside it ticks() is still the signed distance from year 1.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace services {

class LocalDateTime {
 public:
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;  // 100 ns
  using Instant = std::chrono::sys_time<Ticks>;
  using LocalTime = std::chrono::local_time<Ticks>;

  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

  LocalDateTime() = default;  // 1970-01-01 00:00 UTC, offset 0
  LocalDateTime(Instant instant, std::chrono::minutes offset) : instant_(instant), offset_(offset) {}
  // The moment that reads `local` on a clock `offset` ahead of UTC.
  static LocalDateTime FromLocal(LocalTime local, std::chrono::minutes offset);
  static LocalDateTime FromTicks(std::int64_t ticks, std::chrono::minutes offset);
  // The machine's clock now: the system time and the zone offset in force (whole minutes).
  static LocalDateTime MachineNow();

  Instant instant() const { return instant_; }
  std::chrono::minutes offset() const { return offset_; }
  LocalTime local() const;
  std::int64_t ticks() const;
  bool inRange() const;

  bool operator==(const LocalDateTime&) const = default;

 private:
  Instant instant_{};
  std::chrono::minutes offset_{0};
};

}  // namespace services
