/*
 * Turns one moment of a settable clock into either of two HTTP answers. Handle picks the format by
 * path, reads now() once and passes that moment to JsonAnswer or TimeText, which break it into
 * calendar parts through Split. The clock's state is start_, setAt_ and wound_ with two flags, all
 * kept under clockMutex_, so the clock can be moved while requests are served.
 */
#include "platform/services/WorldClockServer.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace services {

namespace {

using namespace std::chrono;

// 1601-01-01 to 1970-01-01 in 100 ns steps.
constexpr long long kFileTimeUnixEpoch = 116444736000000000LL;

struct LocalParts {
  year_month_day date;
  hh_mm_ss<seconds> time{seconds{0}};
  weekday day;
  int dayOfYear = 1;
};

// Rounds down with floor, not toward zero, so moments before 1970 still give a time of day from
// 00:00:00 up. The day of the year counts from 1: 2024-05-01 lies 121 days after January 1 and
// gives 122.
LocalParts Split(const LocalDateTime& at) {
  const auto local = floor<seconds>(at.local());
  const auto days = floor<std::chrono::days>(local);
  LocalParts p;
  p.date = year_month_day{days};
  p.time = hh_mm_ss<seconds>{local - days};
  p.day = weekday{days};
  p.dayOfYear = static_cast<int>((days - local_days{p.date.year() / January / 1}).count()) + 1;
  return p;
}

std::string Two(unsigned v) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u", v % 100);
  return text;
}

std::string DateText(const LocalParts& p) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(p.date.year()),
                static_cast<unsigned>(p.date.month()), static_cast<unsigned>(p.date.day()));
  return text;
}

// "+03:00", "-05:30", "+00:00".
std::string OffsetText(minutes offset) {
  // The sign is taken off before dividing, so that hours and minutes are both non-negative: -330
  // minutes gives 330, then 5 and 30, and "-05:30".
  const long long m = std::llabs(offset.count());
  return std::string(offset.count() < 0 ? "-" : "+") + Two(static_cast<unsigned>(m / 60)) + ":" +
         Two(static_cast<unsigned>(m % 60));
}

// Keeps the offset of t, so moving a clock by any amount leaves its zone offset as it was.
LocalDateTime Moved(const LocalDateTime& t, LocalDateTime::Ticks by) {
  return LocalDateTime(t.instant() + by, t.offset());
}

}  // namespace

WorldClockServer::WorldClockServer() = default;

// Stop comes here because requests use clockMutex_ and this class's Handle, and both are gone once
// the base destructor runs.
WorldClockServer::~WorldClockServer() {
  Stop();
}

void WorldClockServer::SetClock(const LocalDateTime& start, bool advances) {
  std::lock_guard<std::mutex> lock(clockMutex_);
  set_ = true;
  advances_ = advances;
  start_ = start;
  setAt_ = steady_clock::now();
}

void WorldClockServer::WindClock(LocalDateTime::Ticks by) {
  std::lock_guard<std::mutex> lock(clockMutex_);
  if (set_) {
    // A running clock still counts from setAt_, so shifting start_ moves its reading by exactly
    // this much.
    start_ = Moved(start_, by);
  } else {
    wound_ += by;
  }
}

void WorldClockServer::UseMachineClock() {
  std::lock_guard<std::mutex> lock(clockMutex_);
  set_ = false;
  wound_ = LocalDateTime::Ticks{0};
}

LocalDateTime WorldClockServer::now() const {
  std::lock_guard<std::mutex> lock(clockMutex_);
  if (!set_) return Moved(LocalDateTime::MachineNow(), wound_);
  if (!advances_) return start_;
  // Elapsed time comes from the steady clock, so a change of the system time does not make a set
  // clock jump.
  return Moved(start_, duration_cast<LocalDateTime::Ticks>(steady_clock::now() - setAt_));
}

std::string WorldClockServer::CurrentDateTimeText(const LocalDateTime& at) {
  const LocalParts p = Split(at);
  return DateText(p) + "T" + Two(static_cast<unsigned>(p.time.hours().count())) + ":" +
         Two(static_cast<unsigned>(p.time.minutes().count())) + OffsetText(at.offset());
}

std::string WorldClockServer::TimeText(const LocalDateTime& at) {
  const LocalParts p = Split(at);
  return DateText(p) + "T" + Two(static_cast<unsigned>(p.time.hours().count())) + ":" +
         Two(static_cast<unsigned>(p.time.minutes().count())) + ":" +
         Two(static_cast<unsigned>(p.time.seconds().count())) + OffsetText(at.offset());
}

std::string WorldClockServer::JsonAnswer(const LocalDateTime& at) {
  static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  const LocalParts p = Split(at);
  const minutes offset = at.offset();
  const std::string zone = OffsetText(offset);
  char ordinal[16];
  std::snprintf(ordinal, sizeof ordinal, "%04d-%03d", static_cast<int>(p.date.year()), p.dayOfYear);
  const long long fileTime =
      static_cast<long long>(at.instant().time_since_epoch().count()) + kFileTimeUnixEpoch;
  const nlohmann::json answer = {
      {"currentDateTime", CurrentDateTimeText(at)},
      {"utcOffset", (offset.count() < 0 ? "-" : "") + zone.substr(1) + ":00"},
      {"isDayLightSavingsTime", false},
      {"dayOfTheWeek", kDays[p.day.c_encoding()]},
      {"timeZoneName", offset.count() == 0 ? std::string("UTC") : "UTC" + zone},
      {"currentFileTime", fileTime},
      {"ordinalDate", ordinal},
      {"serviceResponse", ""},
  };
  return answer.dump();
}

HttpServerReply WorldClockServer::Handle(const HttpServerRequest& request) {
  const bool json = request.path == kJsonPath;
  // The path is judged before the method, so a POST to an unknown path gets 404, not 405.
  if (!json && request.path != kTextPath) return {404, "Not Found"};
  if (request.method != "GET") return {405, "Method Not Allowed"};
  const LocalDateTime at = now();
  if (json) return {200, JsonAnswer(at), "application/json; charset=utf-8"};
  return {200, TimeText(at)};
}

}  // namespace services
