#include "platform/services/WorldClockServer.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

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

LocalParts Split(WorldClockServer::Instant instant, minutes offset) {
  const auto local = floor<seconds>(instant) + offset;
  const auto days = floor<std::chrono::days>(local);
  LocalParts p;
  p.date = year_month_day{days};
  p.time = hh_mm_ss<seconds>{local - days};
  p.day = weekday{days};
  p.dayOfYear = static_cast<int>((days - sys_days{p.date.year() / January / 1}).count()) + 1;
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
  const long long m = std::llabs(offset.count());
  return std::string(offset.count() < 0 ? "-" : "+") + Two(static_cast<unsigned>(m / 60)) + ":" +
         Two(static_cast<unsigned>(m % 60));
}

minutes MachineOffset(system_clock::time_point at) {
  const std::time_t t = system_clock::to_time_t(at);
  std::tm parts{};
  if (!localtime_r(&t, &parts)) return minutes{0};
  return round<minutes>(seconds{parts.tm_gmtoff});
}

}  // namespace

WorldClockServer::WorldClockServer() = default;

WorldClockServer::~WorldClockServer() {
  Stop();
}

void WorldClockServer::SetClock(Instant instant, std::chrono::minutes offset, bool advances) {
  std::lock_guard<std::mutex> lock(clockMutex_);
  set_ = true;
  advances_ = advances;
  setInstant_ = instant;
  setOffset_ = offset;
  setAt_ = steady_clock::now();
}

void WorldClockServer::WindClock(system_clock::duration by) {
  std::lock_guard<std::mutex> lock(clockMutex_);
  if (set_) {
    setInstant_ += by;
  } else {
    wound_ += by;
  }
}

void WorldClockServer::UseMachineClock() {
  std::lock_guard<std::mutex> lock(clockMutex_);
  set_ = false;
  wound_ = system_clock::duration{0};
}

WorldClockServer::Instant WorldClockServer::now() const {
  std::lock_guard<std::mutex> lock(clockMutex_);
  if (!set_) return system_clock::now() + wound_;
  if (!advances_) return setInstant_;
  return setInstant_ + duration_cast<system_clock::duration>(steady_clock::now() - setAt_);
}

minutes WorldClockServer::offset() const {
  {
    std::lock_guard<std::mutex> lock(clockMutex_);
    if (set_) return setOffset_;
  }
  return MachineOffset(now());
}

std::string WorldClockServer::CurrentDateTimeText(Instant instant, minutes offset) {
  const LocalParts p = Split(instant, offset);
  return DateText(p) + "T" + Two(static_cast<unsigned>(p.time.hours().count())) + ":" +
         Two(static_cast<unsigned>(p.time.minutes().count())) + OffsetText(offset);
}

std::string WorldClockServer::TimeText(Instant instant, minutes offset) {
  const LocalParts p = Split(instant, offset);
  return DateText(p) + "T" + Two(static_cast<unsigned>(p.time.hours().count())) + ":" +
         Two(static_cast<unsigned>(p.time.minutes().count())) + ":" +
         Two(static_cast<unsigned>(p.time.seconds().count())) + OffsetText(offset);
}

std::string WorldClockServer::JsonAnswer(Instant instant, minutes offset) {
  static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  const LocalParts p = Split(instant, offset);
  const std::string zone = OffsetText(offset);
  char ordinal[16];
  std::snprintf(ordinal, sizeof ordinal, "%04d-%03d", static_cast<int>(p.date.year()), p.dayOfYear);
  const long long fileTime =
      duration_cast<duration<long long, std::ratio<1, 10000000>>>(instant.time_since_epoch()).count() +
      kFileTimeUnixEpoch;
  const nlohmann::json answer = {
      {"currentDateTime", CurrentDateTimeText(instant, offset)},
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
  if (!json && request.path != kTextPath) return {404, "Not Found"};
  if (request.method != "GET") return {405, "Method Not Allowed"};
  const Instant at = now();
  const minutes zone = offset();
  if (json) return {200, JsonAnswer(at, zone), "application/json; charset=utf-8"};
  return {200, TimeText(at, zone)};
}

}  // namespace services
