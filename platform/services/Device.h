// What the game asks of the phone itself: its language and locale, whether it reaches the internet,
// and its local date and time.
//
// Per client; the values start from the process environment (LANG / LC_ALL: "tr_TR.UTF-8" gives
// language "Turkish" and locale "tr-TR") and tests or the game executable set them explicitly.
// Languages are English names ("English", "Turkish", "Russian", "German", ...); one the table does
// not know is "Unknown". The digit-group separator of numbers follows the locale (a set separator
// overrides it); a locale the table does not know groups with ",".
//
// The local clock, now():
// - By default it is the machine's: the system clock and the zone offset in force now.
// - SetClock(start) makes it a set clock: it reads `start` (instant and offset) at once and from then
//   on advances with the engine's real time (Time::realtimeSinceStartup), so tests and the headless
//   game step through hours in milliseconds and every run with the same start reads the same times.
//   UseRealClock() goes back to the machine's.
// - WindClock(by) moves either clock forward (by > 0) or back, as a player changing the phone's clock
//   would; later readings keep advancing from there.
// - It never leaves the years 1 to 9999 of local time: a start or wind that would is refused with a
//   logged error and the clock stays as it was. So nowTicks() is never negative.
//
// Installed apps: QueryInstalledPackage asks whether an app with that package identifier can be
// launched. Headless the answer comes from a list that tests or the game executable set (empty at
// first); a query failure set with setPackageQueryFailure makes every query fail with that message
// (installed false) until it is cleared with an empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalDateTime.h"

namespace engine {
class Engine;
}

namespace services {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct PackageQuery {
  bool installed = false;
  std::string error;  // why the query failed; empty when it worked
};

class Device {
 public:
  Device();
  static Device& Current();

  const std::string& systemLanguage() const { return language_; }
  void setSystemLanguage(std::string language) { language_ = std::move(language); }
  // BCP-47 style tag, e.g. "en-US".
  const std::string& locale() const { return locale_; }
  void setLocale(std::string locale) { locale_ = std::move(locale); }
  // What separates groups of three digits in a number shown to the player ("1,500" or "1.500").
  std::string numberGroupSeparator() const;
  // Replaces the locale's separator; nullopt goes back to the locale's.
  void setNumberGroupSeparator(std::optional<std::string> separator) {
    groupSeparator_ = std::move(separator);
  }
  Reachability internetReachability() const { return reachability_; }
  void setInternetReachability(Reachability r) { reachability_ = r; }

  LocalDateTime now() const;
  std::int64_t nowTicks() const { return now().ticks(); }  // 100 ns since 0001-01-01 local time
  void SetClock(const LocalDateTime& start);
  void UseRealClock();
  void WindClock(LocalDateTime::Ticks by);
  bool clockIsSet() const { return start_.has_value(); }

  // "tr_TR.UTF-8" -> "Turkish"; "C", "" and unknown codes -> "Unknown".
  static std::string LanguageFromLocaleName(const std::string& posixLocale);
  // "tr_TR.UTF-8" -> "tr-TR"; "C" or "" -> "en-US".
  static std::string LocaleTagFromLocaleName(const std::string& posixLocale);
  // "en-US" -> ","; "tr-TR", "de-DE" -> "."; "fr-FR", "ru-RU" -> a no-break space (U+00A0); "de-CH"
  // -> U+2019; a tag the table does not know (or "") -> ",".
  static std::string GroupSeparatorFromLocaleTag(const std::string& tag);

  PackageQuery QueryInstalledPackage(const std::string& packageId) const;
  void setInstalledPackages(std::vector<std::string> packageIds) {
    installedPackages_ = std::move(packageIds);
  }
  const std::vector<std::string>& installedPackages() const { return installedPackages_; }
  void setPackageQueryFailure(std::string message) { packageQueryFailure_ = std::move(message); }

 private:
  std::string language_;
  std::string locale_;
  std::optional<std::string> groupSeparator_;
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
  std::vector<std::string> installedPackages_;
  std::string packageQueryFailure_;

  LocalDateTime::Ticks RealElapsed() const;  // engine real time since the set clock started
  engine::Engine* engine_ = nullptr;
  std::optional<LocalDateTime> start_;  // set clock: reads this at startRealTime_
  double startRealTime_ = 0.0;
  LocalDateTime::Ticks wound_{0};  // added to the machine's clock
};

}  // namespace services
