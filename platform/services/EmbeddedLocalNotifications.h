// The embedded local-notification service: no tray is drawn; it keeps the channels, the scheduled and
// the displayed notifications, records every call, and lets notifications fall due on the device
// clock (services::Device::now(), which tests set and wind), so tests and the headless game see them
// arrive.
//
// Callers may rely on:
// - calls() lists every call in order, as text: "RegisterChannel(<id>)", "Send(<channel>) -> <id>"
//   ("-> -1" when refused), "CancelScheduled(<id>)", "CancelAllScheduled()", "CancelDisplayed(<id>)",
//   "CancelAllDisplayed()"; and "Displayed(<id>)" when one falls due.
// - Ids count from 1 for each service. scheduled() and displayed() are in id order and hold the
//   notification as it was sent.
// - The schedule lives with the service: a new client (a new run of the game) starts with none, as
//   the game's own start-up expects after it cancels everything.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/LocalNotifications.h"

namespace services {

class EmbeddedLocalNotifications : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const LocalNotification& notification, const std::string& channelId) override;
  void CancelScheduled(int id) override;
  void CancelAllScheduled() override;
  void CancelDisplayed(int id) override;
  void CancelAllDisplayed() override;

  const std::vector<std::string>& calls() const { return calls_; }
  // Registered channels, in the order first registered.
  const std::vector<NotificationChannel>& channels() const { return channels_; }
  std::vector<HeldNotification> scheduled() const;
  std::vector<HeldNotification> displayed() const;

 protected:
  void ServicesStep() override;

 private:
  std::vector<std::string> calls_;
  std::vector<NotificationChannel> channels_;
  std::map<int, HeldNotification> scheduled_;
  std::map<int, HeldNotification> displayed_;
  int nextId_ = 1;
};

}  // namespace services
