/*
 * Filters and tidies analytics events before they reach the service. FireGameEvent maps its enum
 * value to a name and joins FireEvent, which cleans it and sends it only once the start-up check
 * has passed; FireCustomEvent takes a shorter way, with neither step.
 */
#include "services/AnalyticsManager.h"

#include <utility>

#include "platform/services/Analytics.h"
#include "platform/services/AppEnvironment.h"
#include "services/ADSManager.h"

namespace {

// Keys are matched as UTF-8 bytes, so the source file's own encoding doesn't matter. No
// replacement contains a key, so one pass per row is enough.
const std::pair<const char*, const char*> kReplacements[] = {
    {" ", "_"},        {"\xC5\x9F", "s"}, {"\xC5\x9E", "S"}, {"\xC3\xA7", "c"}, {"\xC3\x87", "C"},
    {"\xC4\x9F", "g"}, {"\xC4\x9E", "G"}, {"\xC4\xB1", "i"}, {"\xC4\xB0", "I"}, {"\xC3\xB6", "o"},
    {"\xC3\x96", "O"}, {"\xC3\xBC", "u"}, {"\xC3\x9C", "U"},
};

}  // namespace

void AnalyticsManager::FireGameEvent(Event eventType) {
  FireEvent(AnalyticsEventName(eventType));
}

std::string AnalyticsManager::Clean(const std::string& eventString) {
  std::string out = eventString;
  for (const auto& [from, to] : kReplacements) {
    const std::string f = from, t = to;
    // The search resumes behind the inserted text, so it always moves forward. A two-byte letter
    // shrinks to one byte: "Bölüm 1" becomes "Bolum_1".
    for (std::size_t at = out.find(f); at != std::string::npos; at = out.find(f, at + t.size())) {
      out.replace(at, f.size(), t);
    }
  }
  return out;
}

void AnalyticsManager::FireEvent(const std::string& eventString) {
  if (services::AppEnvironment::Current().isEditor()) return;
  const std::string name = Clean(eventString);
  if (!ADSManager::IsCaddowInitiliazed()) return;
  try {
    services::Analytics::Current().LogEvent(name);
  } catch (const std::exception&) {
    // The service's own failure: analytics never stops the game.
  }
}

void AnalyticsManager::FireCustomEvent(const std::string& name,
                                       const std::map<std::string, services::AnalyticsValue>& values) {
  if (services::AppEnvironment::Current().isEditor()) return;
  try {
    services::Analytics::Current().CustomEvent(name, values);
  } catch (const std::exception&) {
    // As for the named events: analytics never stops the game.
  }
}
