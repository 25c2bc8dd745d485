// A notification channel as a data asset: what the notification service is told when the first
// notification posted on it is scheduled in a run.
//
// Callers may rely on: Registered is false for a new asset and set once the channel has been registered
// in this run; it lives on the asset, so every copy of the notification manager sees it.
#pragma once

#include <string>

#include "platform/services/LocalNotifications.h"

namespace BrightfallNotifications {

class NotificationChannelScriptableObject {
 public:
  std::string name;  // the asset's name
  std::string Id;
  std::string Name;
  std::string Desription;
  services::NotificationImportance Importance = services::NotificationImportance::Default;
  bool Registered = false;
};

}  // namespace BrightfallNotifications
