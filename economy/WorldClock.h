// The world-clock service's answer: a JSON object of which the game reads only "currentDateTime".
//
// Callers may rely on: Parse gives nothing for text that is not a JSON object or whose
// "currentDateTime" is missing or no string; the other fields are taken when they have their type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct WorldClock {
  std::string currentDateTime, utcOffset, dayOfTheWeek, timeZoneName, ordinalDate, serviceResponse;
  std::int64_t currentFileTime = 0;

  static std::optional<WorldClock> Parse(const std::string& body);
};
