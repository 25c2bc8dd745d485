// One reminder notification as a data asset: its texts (terms of the notifications' own localisation,
// services::NotificationTexts), icons, channel, hours after the start, emoji and accent colour, and the
// id of its last scheduling.
//
// Callers may rely on:
// - Id is -1 until the notification is first scheduled in a run, then the id the service gave it.
// - A localised text "has a term" when its term is not empty and the notifications' localisation has
//   a text for it in its current language; Text() is that text, nullopt otherwise.
// - OnNotificationReceived is raised when the service reports this notification received.
// - IdForiOS() is the asset's name.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "services/BrightfallTextIcons.h"
#include "services/NotificationChannelScriptableObject.h"

namespace BrightfallNotifications {

enum class NotificationIconType { OnlySmall = 0, Both = -1 };

struct LocalizedString {
  std::string term;
  bool HasTerm() const { return Text().has_value(); }
  std::optional<std::string> Text() const;
};

struct NotificationAccent {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
};

class NotificationScriptableObject {
 public:
  std::string name;  // the asset's name
  LocalizedString Title;
  LocalizedString Description;
  std::string SmallIcon;
  std::string LargeIcon;
  int BadgeId = 0;  // not used
  NotificationIconType IconType = NotificationIconType::OnlySmall;
  std::shared_ptr<NotificationChannelScriptableObject> Channel;
  int Id = -1;
  bool TestMode = false;  // not used
  engine::Event<> OnNotificationReceived;
  bool AddFlag = false;
  float AddHours = 0.f;
  BrightfallTextIcons TitleIcon = BrightfallTextIcons::None;
  BrightfallTextIcons PrefixIcon = BrightfallTextIcons::None;
  BrightfallTextIcons SuffixIcon = BrightfallTextIcons::None;
  NotificationAccent Color;

  const std::string& IdForiOS() const { return name; }
};

}  // namespace BrightfallNotifications
