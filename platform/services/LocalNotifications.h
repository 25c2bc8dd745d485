// The device's local-notification service: notifications the app schedules for a moment of the
// device clock, posted on channels the app registers, shown in the tray when they fall due, and
// reported to the app when one falls due while it runs.
//
// Callers may rely on:
// - Current() is the current client's service: the embedded default (EmbeddedLocalNotifications.h)
//   until a test installs another; Install(nullptr) puts a fresh default back.
// - Send returns the notification's id (positive, never reused by the service), or -1 when it is
//   refused (its channel is not registered), with a logged error; nothing of a refused one remains.
// - A scheduled notification stays scheduled until it falls due (its fire time reached on the device
//   clock, services::Device::now()), or until it is cancelled. One that falls due while the app runs
//   is displayed and then raises received() with its id, on the client's main thread in the Services
//   phase of a frame; several due in one frame go in fire-time order, then by id.
// - Cancelling a scheduled notification leaves a displayed one alone and the other way round; an id
//   that is no longer there is ignored.
// - received() belongs to the client, not to the service installed: a handler subscribed before an
//   Install still hears the new service.
// - The texts of notifications have their own localisation (NotificationTexts), whose language is
//   apart from the interface kit's.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/services/LocalDateTime.h"

namespace services {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

// Accent colour, components 0..1.
struct NotificationColor {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 1.f;
  bool operator==(const NotificationColor&) const = default;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;  // names of icon resources; empty: none
  std::string largeIcon;
  LocalDateTime fireTime;
  std::optional<NotificationColor> color;
  bool showTimestamp = false;
};

// One notification the service holds: scheduled, or displayed in the tray.
struct HeldNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  static LocalNotifications& Current();
  static void Install(std::shared_ptr<LocalNotifications> service);

  // Raised for each notification that falls due while the app runs, after it is displayed.
  static engine::Event<const HeldNotification&>& received();

  // Registers the channel, or updates the one with that id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelDisplayed(int id) = 0;
  virtual void CancelAllDisplayed() = 0;

 protected:
  // Called once per frame in the Services phase on the installed service.
  virtual void ServicesStep() {}
  static void NotifyReceived(const HeldNotification& n) { received().Invoke(n); }

 private:
  friend struct LocalNotificationsSlot;
};

}  // namespace services
