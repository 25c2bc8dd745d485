/*
 * Answers questions about the phone from stored values, which the constructor fills from the
 * process environment. The clock has two modes, told apart by whether start_ holds a value: a set
 * clock adds the engine's real time elapsed to start_, while the machine's clock is shifted by
 * wound_. Readings go through now(), and the setters test a new time's range before they touch any
 * state, so a refused change leaves both modes as they were. The static functions turn a locale
 * name into a language, a tag and a digit separator by table lookup.
 */
#include "platform/services/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/engine/Engine.h"

namespace services {

namespace {

// The first variable that is set and not empty wins, so an empty LC_ALL falls through to
// LC_MESSAGES and then LANG.
std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
  }
  return "";
}

// Shifts the instant and keeps the zone offset, so the local reading moves by exactly the same
// amount.
LocalDateTime Moved(const LocalDateTime& t, LocalDateTime::Ticks by) {
  return LocalDateTime(t.instant() + by, t.offset());
}

}  // namespace

Device::Device() : engine_(engine::Engine::TryCurrent()) {
  const std::string env = EnvironmentLocale();
  language_ = LanguageFromLocaleName(env);
  locale_ = LocaleTagFromLocaleName(env);
}

// Without an engine both terms are startRealTime_, so a set clock stands still. Rounding to the
// nearest tick keeps floating-point error from dropping one: 1.5 s gives 15,000,000 ticks.
LocalDateTime::Ticks Device::RealElapsed() const {
  const double now = engine_ ? engine_->time().realTime : startRealTime_;
  return std::chrono::round<LocalDateTime::Ticks>(std::chrono::duration<double>(now - startRealTime_));
}

LocalDateTime Device::now() const {
  if (start_) return Moved(*start_, RealElapsed());
  return Moved(LocalDateTime::MachineNow(), wound_);
}

void Device::SetClock(const LocalDateTime& start) {
  if (!start.inRange()) {
    engine::Debug::LogError("Device clock: " + std::to_string(start.ticks()) +
                            " ticks lie outside the years 1 to 9999; the clock stays as it was");
    return;
  }
  // These two belong together: start_ is the reading at startRealTime_, and elapsed time is
  // counted from there.
  start_ = start;
  startRealTime_ = engine_ ? engine_->time().realTime : 0.0;
}

// Drops the winding too, so the readings match the machine's again.
void Device::UseRealClock() {
  start_.reset();
  wound_ = LocalDateTime::Ticks{0};
}

void Device::WindClock(LocalDateTime::Ticks by) {
  // The check uses the current reading, not start_, because time may have passed since the clock
  // was set.
  const LocalDateTime target = Moved(now(), by);
  if (!target.inRange()) {
    engine::Debug::LogError("Device clock: winding it by " + std::to_string(by.count()) +
                            " ticks leaves the years 1 to 9999; the clock stays as it was");
    return;
  }
  if (start_) {
    // startRealTime_ stays put, so time already elapsed still counts: set to 10:00, 60 s later
    // wound by an hour, start_ becomes 11:00 and now() reads 11:01.
    start_ = Moved(*start_, by);
  } else {
    wound_ += by;
  }
}

Device& Device::Current() {
  return engine::Engine::Current().Service<Device>();
}

std::string Device::numberGroupSeparator() const {
  return groupSeparator_ ? *groupSeparator_ : GroupSeparatorFromLocaleTag(locale_);
}

PackageQuery Device::QueryInstalledPackage(const std::string& packageId) const {
  PackageQuery q;
  if (!packageQueryFailure_.empty()) {
    q.error = packageQueryFailure_;
  } else {
    q.installed = std::find(installedPackages_.begin(), installedPackages_.end(), packageId) !=
                  installedPackages_.end();
  }
  return q;
}

std::string Device::GroupSeparatorFromLocaleTag(const std::string& tag) {
  static constexpr const char* kNoBreakSpace = "\u00A0";
  // Whole tags whose separator differs from their language's.
  static const std::pair<const char*, const char*> kTags[] = {
      {"de-CH", "\u2019"},
      {"it-CH", "\u2019"},
      {"es-MX", ","},
      {"pt-PT", kNoBreakSpace},
  };
  static const std::pair<const char*, const char*> kLanguages[] = {
      {"en", ","},           {"ja", ","},           {"zh", ","},           {"ko", ","},
      {"hi", ","},           {"th", ","},           {"he", ","},           {"tr", "."},
      {"de", "."},           {"it", "."},           {"es", "."},           {"pt", "."},
      {"nl", "."},           {"id", "."},           {"da", "."},           {"el", "."},
      {"ro", "."},           {"hr", "."},           {"sl", "."},           {"sr", "."},
      {"az", "."},           {"vi", "."},           {"fr", kNoBreakSpace}, {"ru", kNoBreakSpace},
      {"uk", kNoBreakSpace}, {"pl", kNoBreakSpace}, {"cs", kNoBreakSpace}, {"sk", kNoBreakSpace},
      {"sv", kNoBreakSpace}, {"fi", kNoBreakSpace}, {"nb", kNoBreakSpace}, {"hu", kNoBreakSpace},
      {"bg", kNoBreakSpace}, {"kk", kNoBreakSpace},
  };
  // Whole tags go first, or "pt-PT" would get the "." of "pt".
  for (const auto& [t, separator] : kTags) {
    if (tag == t) return separator;
  }
  // Without a hyphen find gives npos and the whole tag is the language.
  const std::string language = tag.substr(0, tag.find('-'));
  for (const auto& [code, separator] : kLanguages) {
    if (language == code) return separator;
  }
  return ",";
}

std::string Device::LanguageFromLocaleName(const std::string& posixLocale) {
  static const std::pair<const char*, const char*> kTable[] = {
      {"en", "English"},     {"tr", "Turkish"},   {"ru", "Russian"},    {"de", "German"},   {"fr", "French"},
      {"es", "Spanish"},     {"it", "Italian"},   {"pt", "Portuguese"}, {"ar", "Arabic"},   {"nl", "Dutch"},
      {"pl", "Polish"},      {"uk", "Ukrainian"}, {"zh", "Chinese"},    {"ja", "Japanese"}, {"ko", "Korean"},
      {"az", "Azerbaijani"}, {"fa", "Persian"},   {"id", "Indonesian"}, {"hi", "Hindi"},    {"el", "Greek"},
  };
  if (posixLocale.size() < 2) return "Unknown";
  const std::string code = posixLocale.substr(0, 2);
  // A third letter means a longer code: "arn_CL" must not pass as "ar", Arabic. The cast keeps
  // isalpha defined for negative chars.
  if (posixLocale.size() > 2 && std::isalpha(static_cast<unsigned char>(posixLocale[2]))) return "Unknown";
  for (const auto& [c, name] : kTable) {
    if (code == c) return name;
  }
  return "Unknown";
}

std::string Device::LocaleTagFromLocaleName(const std::string& posixLocale) {
  if (posixLocale.empty() || posixLocale == "C" || posixLocale == "POSIX") return "en-US";
  // Cuts at whichever of "." and "@" comes first: "sr_RS@latin" becomes "sr-RS".
  std::string base = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  for (char& c : base) {
    if (c == '_') c = '-';
  }
  return base;
}

}  // namespace services
