/*
 * Turns the service's JSON text into a WorldClock, requiring only the date and leaving other
 * fields at their defaults when they do not fit.
 */
#include "economy/WorldClock.h"

#include <nlohmann/json.hpp>

std::optional<WorldClock> WorldClock::Parse(const std::string& body) {
  // The false argument turns exceptions off: broken text yields a discarded value, which fails the
  // object test below.
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto it = j.find("currentDateTime");
  if (it == j.end() || !it->is_string()) return std::nullopt;
  WorldClock w;
  const auto text = [&j](const char* key, std::string& out) {
    const auto f = j.find(key);
    if (f != j.end() && f->is_string()) out = f->get<std::string>();
  };
  text("currentDateTime", w.currentDateTime);
  text("utcOffset", w.utcOffset);
  text("dayOfTheWeek", w.dayOfTheWeek);
  text("timeZoneName", w.timeZoneName);
  text("ordinalDate", w.ordinalDate);
  text("serviceResponse", w.serviceResponse);
  const auto ft = j.find("currentFileTime");
  // A number written with a fraction is not an integer here and leaves 0.
  if (ft != j.end() && ft->is_number_integer()) w.currentFileTime = ft->get<std::int64_t>();
  return w;
}
