/*
 * Looks a term up afresh on each call, so the result follows the notifications' current language.
 */
#include "services/NotificationScriptableObject.h"

#include "platform/services/NotificationTexts.h"

namespace BrightfallNotifications {

std::optional<std::string> LocalizedString::Text() const {
  if (term.empty()) return std::nullopt;
  return services::NotificationTexts::Current().Text(term);
}

}  // namespace BrightfallNotifications
