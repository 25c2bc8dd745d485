#include "platform/services/NotificationTexts.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace services {

NotificationTexts& NotificationTexts::Current() {
  return engine::Engine::Current().Service<NotificationTexts>();
}

void NotificationTexts::Set(const std::string& language, const std::string& term, std::string text) {
  if (!HasLanguage(language)) languages_.push_back(language);
  texts_[{language, term}] = std::move(text);
}

void NotificationTexts::Clear() {
  languages_.clear();
  texts_.clear();
}

bool NotificationTexts::HasLanguage(const std::string& language) const {
  return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

std::optional<std::string> NotificationTexts::Text(const std::string& term) const {
  const auto it = texts_.find({language_, term});
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

}  // namespace services
