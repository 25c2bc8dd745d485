// What the game asks of the phone itself: its language and locale, and whether it reaches the
// internet.
//
// Per client; the values start from the process environment (LANG / LC_ALL: "tr_TR.UTF-8" gives
// language "Turkish" and locale "tr-TR") and tests or the game executable set them explicitly.
// Languages are English names ("English", "Turkish", "Russian", "German", ...); one the table does
// not know is "Unknown". The digit-group separator of numbers follows the locale (a set separator
// overrides it); a locale the table does not know groups with ",".
#pragma once

#include <optional>
#include <string>

namespace services {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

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

  // "tr_TR.UTF-8" -> "Turkish"; "C", "" and unknown codes -> "Unknown".
  static std::string LanguageFromLocaleName(const std::string& posixLocale);
  // "tr_TR.UTF-8" -> "tr-TR"; "C" or "" -> "en-US".
  static std::string LocaleTagFromLocaleName(const std::string& posixLocale);
  // "en-US" -> ","; "tr-TR", "de-DE" -> "."; "fr-FR", "ru-RU" -> a no-break space (U+00A0); "de-CH"
  // -> U+2019; a tag the table does not know (or "") -> ",".
  static std::string GroupSeparatorFromLocaleTag(const std::string& tag);

 private:
  std::string language_;
  std::string locale_;
  std::optional<std::string> groupSeparator_;
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

}  // namespace services
