// The embedded world-clock service: an HTTP server on 127.0.0.1 (a port the system picks) that tells
// the time of its own settable clock, as the public world-clock endpoints the game once asked did.
// The game or a test starts it and hands its URLs to whatever asks for the time.
//
// Callers may rely on:
// - GET jsonUrl() (path kJsonPath) answers 200 with a JSON object: "currentDateTime" is the clock's
//   local time in "yyyy-MM-dd'T'HH:mmzzz" ("2024-05-01T12:34+03:00"; whole minutes, cut down; the
//   offset always as sign, hours, colon, minutes, "+00:00" for UTC), with "utcOffset" ("03:00:00"),
//   "isDayLightSavingsTime" (false), "dayOfTheWeek" ("Wednesday"), "timeZoneName" ("UTC+03:00"),
//   "currentFileTime" (100 ns steps since 1601-01-01 UTC), "ordinalDate" ("2024-122") and
//   "serviceResponse" ("").
// - GET textUrl() (path kTextPath) answers 200 with the time alone as text, to the second:
//   "2024-05-01T12:34:56+03:00".
// - Other paths give 404, other methods on these paths 405.
// - The clock is the machine's (system time, the zone offset in force) until SetClock: from then it
//   reads the given moment at once and advances with the wall clock (or stands still when asked).
//   WindClock moves either clock. Every answer reads the clock when it is made, so a late answer
//   tells the later time. The clock may be set from any thread.
// - Refusing, failing, malformed and late answers: Stop() (connections are refused, the URLs stay
//   valid for the next Start()), and the scripts of LoopbackHttpServer keyed by path.
#pragma once

#include <chrono>
#include <mutex>
#include <string>

#include "platform/services/LocalDateTime.h"
#include "platform/services/LoopbackHttpServer.h"

namespace services {

class WorldClockServer : public LoopbackHttpServer {
 public:
  static constexpr const char* kJsonPath = "/api/json/now";
  static constexpr const char* kTextPath = "/api/time/now";

  WorldClockServer();
  ~WorldClockServer() override;

  std::string jsonUrl() const { return origin() + kJsonPath; }
  std::string textUrl() const { return origin() + kTextPath; }

  void SetClock(const LocalDateTime& start, bool advances = true);
  void WindClock(LocalDateTime::Ticks by);
  void UseMachineClock();
  LocalDateTime now() const;

  // The answers for a moment.
  static std::string CurrentDateTimeText(const LocalDateTime& at);
  static std::string TimeText(const LocalDateTime& at);
  static std::string JsonAnswer(const LocalDateTime& at);

 protected:
  HttpServerReply Handle(const HttpServerRequest& request) override;

 private:
  mutable std::mutex clockMutex_;
  bool set_ = false;
  bool advances_ = true;
  LocalDateTime start_;
  std::chrono::steady_clock::time_point setAt_{};
  LocalDateTime::Ticks wound_{0};  // added to the machine's clock
};

}  // namespace services
