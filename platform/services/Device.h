// What the game asks of the phone itself: its language and locale, and whether it reaches the
// internet.
//
// Per client; the values start from the process environment (LANG / LC_ALL: "tr_TR.UTF-8" gives
// language "Turkish" and locale "tr-TR") and tests or the game executable set them explicitly.
// Languages are English names ("English", "Turkish", "Russian", "German", ...); one the table does
// not know is "Unknown".
#pragma once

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
  Reachability internetReachability() const { return reachability_; }
  void setInternetReachability(Reachability r) { reachability_ = r; }

  // "tr_TR.UTF-8" -> "Turkish"; "C", "" and unknown codes -> "Unknown".
  static std::string LanguageFromLocaleName(const std::string& posixLocale);
  // "tr_TR.UTF-8" -> "tr-TR"; "C" or "" -> "en-US".
  static std::string LocaleTagFromLocaleName(const std::string& posixLocale);

 private:
  std::string language_;
  std::string locale_;
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

}  // namespace services
