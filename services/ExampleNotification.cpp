/*
 * Brings up the listed managers on creation, schedules the example one minute ahead at each button
 * press, and takes the managers down with the component.
 */
#include "services/ExampleNotification.h"

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "services/BrightfallNotificationManager.h"

namespace BrightfallNotifications::Example {

void ExampleNotification::Awake() {
  engine().DontDestroyOnLoad(&gameObject());
  for (const auto& manager : _settingsToInitialize) {
    // Null entries are passed over, but a refusal ends the loop: if the second of three managers
    // returns false, the third is not initialised, though OnDestroy still calls Destroy on it.
    if (manager && !manager->Initialize()) break;
  }
  if (_sendNotificationButton) _sendNotificationButton->AddOnClick(this, "_SendNotification");
}

void ExampleNotification::OnDestroy() {
  for (const auto& manager : _settingsToInitialize) {
    if (manager) manager->Destroy();
  }
  if (_sendNotificationButton) _sendNotificationButton->RemoveAllListeners();
}

void ExampleNotification::_SendNotification() {
  if (!_exampleNotification) return;
  const services::LocalDateTime now = services::Device::Current().now();
  const services::LocalDateTime inAMinute(now.instant() + std::chrono::minutes(1), now.offset());
  BrightfallNotificationManager::ScheduleNotification(*_exampleNotification, inAMinute);
}

}  // namespace BrightfallNotifications::Example
