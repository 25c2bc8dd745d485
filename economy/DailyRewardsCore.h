// The clock of the timed rewards: fetched from the world-clock service (or the device's clock when
// useWorldClockApi is off), then advanced by the engine's unscaled frame time by the derived class.
//
// Callers may rely on:
// - InitializeDate fetches worldClockUrl with a per-request timeout; an answer that is no 2xx, is not a
//   JSON object with a "currentDateTime" string, or whose text does not read exactly as
//   "yyyy-MM-dd'T'HH:mmzzz" is a failed request. A failure is retried while connectrionRetries is
//   below maxRetries (each retry logs "Error Loading World Clock. Retrying connection " + count); after
//   the last, isErrorConnect is set, errorMessage holds why, and "Error Loading World Clock:" + why is
//   logged. A success sets now to the answer plus the device clock's current seconds.
// - FormatO writes a moment as "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm"; ParseO reads seven fraction digits
//   followed by "Z", "+hh:mm"/"-hh:mm" or nothing (then the device's offset), and nothing else.
#pragma once

#include <optional>
#include <string>

#include "economy/WorldClock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/services/LocalDateTime.h"

class DailyRewardsCore : public engine::Component {
 public:
  using DateTime = services::LocalDateTime;

  static thread_local engine::Event<bool, std::string> onInitialize;

  bool isSingleton = true;
  bool useWorldClockApi = true;
  std::string worldClockUrl;
  std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
  int maxRetries = 3;
  double requestTimeoutSeconds = 10.0;
  int connectrionRetries = 0;
  bool isErrorConnect = false;
  std::string errorMessage;
  WorldClock worldClock;

  DateTime now;
  bool isInitialized = false;

  engine::Routine InitializeDate();

  static std::string FormatO(const DateTime& at);
  static std::optional<DateTime> ParseO(const std::string& text);
  // "2024-05-01T12:34+03:00" exactly.
  static std::optional<DateTime> ParseWorldClockTime(const std::string& text);
  // `at` moved by `seconds` (either way).
  static DateTime Add(const DateTime& at, double seconds);
  // Seconds from `from` to `to`.
  static double Seconds(const DateTime& from, const DateTime& to);
  // The `count` decimal digits at `pos` of `s` as a number; false when any is missing or no digit.
  static bool Digits(const std::string& s, std::size_t pos, std::size_t count, int& out);
};
