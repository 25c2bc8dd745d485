// The localisation of notification texts: each term's text per language, and a current language of
// its own. It is apart from the interface kit's language (ui::Localization), so whatever picks the
// language of notifications (at every start, from the device language) never changes the language
// the player chose for the game.
//
// Callers may rely on:
// - Current() is the current client's table; it starts empty, in kStartLanguage.
// - languages() are the languages that have at least one text, in the order they were first given.
// - Text(term) is the term's text in the current language; nullopt when the term has no text there
//   (an unknown term, or one not translated into it). Nothing falls back to another language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

class NotificationTexts {
 public:
  static constexpr const char* kStartLanguage = "English";

  static NotificationTexts& Current();

  void Set(const std::string& language, const std::string& term, std::string text);
  void Clear();
  const std::vector<std::string>& languages() const { return languages_; }
  bool HasLanguage(const std::string& language) const;

  const std::string& language() const { return language_; }
  void setLanguage(std::string language) { language_ = std::move(language); }

  std::optional<std::string> Text(const std::string& term) const;

 private:
  std::vector<std::string> languages_;
  std::map<std::pair<std::string, std::string>, std::string> texts_;  // (language, term) -> text
  std::string language_ = kStartLanguage;
};

}  // namespace services
