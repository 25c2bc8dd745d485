// The notification module's example component: it brings up its own list of managers, keeps itself
// across scene loads and sends its example notification from its button. No scene of the game carries
// it.
//
// Callers may rely on:
// - Creation (Awake): the object is kept across scene loads, Initialize() runs on its managers in order
//   (stopping at the first that refuses), and _sendNotificationButton is bound to _SendNotification.
// - _SendNotification calls BrightfallNotificationManager::ScheduleNotification with the example and
//   now + 1 minute, which only logs.
// - OnDestroy: Destroy() on its managers in order, and the button loses its actions.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "services/AbstractScriptableManagerBase.h"
#include "services/NotificationScriptableObject.h"

namespace BrightfallNotifications::Example {

class ExampleNotification : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(ExampleNotification, engine::Component) {
    t.Add("_SendNotification", &ExampleNotification::_SendNotification);
  }

  std::vector<std::shared_ptr<Moskel::UtiltiySystems::AbstractScriptableManagerBase>> _settingsToInitialize;
  engine::Ref<ui::Button> _sendNotificationButton;
  std::shared_ptr<NotificationScriptableObject> _exampleNotification;

  void Awake() override;
  void OnDestroy() override;
  void _SendNotification();
};

}  // namespace BrightfallNotifications::Example
