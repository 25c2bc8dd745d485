#include "platform/services/LocalNotifications.h"

#include "platform/engine/Engine.h"
#include "platform/services/EmbeddedLocalNotifications.h"

namespace services {

// The client's installed service and its event; the one Services hook steps whichever service is
// installed, so a replaced service leaves nothing behind in the frame.
struct LocalNotificationsSlot {
  std::shared_ptr<LocalNotifications> service;
  engine::Event<const HeldNotification&> received;

  LocalNotificationsSlot() {
    engine::Engine::Current().AddHook(engine::Phase::Services, [this] {
      std::shared_ptr<LocalNotifications> keep = service;  // a handler may install another
      if (keep) keep->ServicesStep();
    });
  }
  static LocalNotificationsSlot& Current() {
    return engine::Engine::Current().Service<LocalNotificationsSlot>();
  }
};

LocalNotifications& LocalNotifications::Current() {
  LocalNotificationsSlot& slot = LocalNotificationsSlot::Current();
  if (!slot.service) slot.service = std::make_shared<EmbeddedLocalNotifications>();
  return *slot.service;
}

void LocalNotifications::Install(std::shared_ptr<LocalNotifications> service) {
  LocalNotificationsSlot::Current().service =
      service ? std::move(service) : std::make_shared<EmbeddedLocalNotifications>();
}

engine::Event<const HeldNotification&>& LocalNotifications::received() {
  return LocalNotificationsSlot::Current().received;
}

}  // namespace services
