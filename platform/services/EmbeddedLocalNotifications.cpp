/*
 * Moves notifications from a scheduled map to a displayed map as the device clock passes their
 * fire times. Send fills the first map, ServicesStep does the move and then tells the listeners,
 * and the cancel calls erase from one map or the other. Both maps are keyed by the id that Send
 * hands out.
 */
#include "platform/services/EmbeddedLocalNotifications.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/services/Device.h"

namespace services {

namespace {

// Map iteration runs by ascending key, which gives the copies their id order.
std::vector<HeldNotification> Values(const std::map<int, HeldNotification>& m) {
  std::vector<HeldNotification> out;
  out.reserve(m.size());
  for (const auto& [id, n] : m) out.push_back(n);
  return out;
}

}  // namespace

void EmbeddedLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  calls_.push_back("RegisterChannel(" + channel.id + ")");
  const auto it = std::find_if(channels_.begin(), channels_.end(),
                               [&](const NotificationChannel& c) { return c.id == channel.id; });
  // A known id is overwritten in place, so the channel keeps its position and ids stay unique in
  // the list.
  if (it == channels_.end()) {
    channels_.push_back(channel);
  } else {
    *it = channel;
  }
}

int EmbeddedLocalNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
  const bool known = std::any_of(channels_.begin(), channels_.end(),
                                 [&](const NotificationChannel& c) { return c.id == channelId; });
  if (!known) {
    calls_.push_back("Send(" + channelId + ") -> -1");
    engine::Debug::LogError("Local notifications: no channel \"" + channelId +
                            "\" is registered; the notification is not scheduled");
    return -1;
  }
  // Refused sends return earlier and use up no id. An id is not reused after a cancel, so a stale
  // one cannot hit a newer notification.
  const int id = nextId_++;
  scheduled_[id] = HeldNotification{id, channelId, notification};
  calls_.push_back("Send(" + channelId + ") -> " + std::to_string(id));
  return id;
}

void EmbeddedLocalNotifications::CancelScheduled(int id) {
  calls_.push_back("CancelScheduled(" + std::to_string(id) + ")");
  scheduled_.erase(id);
}

void EmbeddedLocalNotifications::CancelAllScheduled() {
  calls_.push_back("CancelAllScheduled()");
  scheduled_.clear();
}

void EmbeddedLocalNotifications::CancelDisplayed(int id) {
  calls_.push_back("CancelDisplayed(" + std::to_string(id) + ")");
  displayed_.erase(id);
}

void EmbeddedLocalNotifications::CancelAllDisplayed() {
  calls_.push_back("CancelAllDisplayed()");
  displayed_.clear();
}

std::vector<HeldNotification> EmbeddedLocalNotifications::scheduled() const {
  return Values(scheduled_);
}

std::vector<HeldNotification> EmbeddedLocalNotifications::displayed() const {
  return Values(displayed_);
}

void EmbeddedLocalNotifications::ServicesStep() {
  if (scheduled_.empty()) return;
  const LocalDateTime::Instant now = Device::Current().now().instant();
  std::vector<HeldNotification> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    // Instants are compared, so zone offsets play no part. A fire time equal to now, or already
    // past when sent, is due at this step.
    if (it->second.notification.fireTime.instant() <= now) {
      due.push_back(std::move(it->second));
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  // Collected in id order, delivered by fire time: if id 1 fires at 10:05 and id 2 at 10:00,
  // winding to 10:10 delivers 2, then 1. Equal times keep id order.
  std::stable_sort(due.begin(), due.end(), [](const HeldNotification& a, const HeldNotification& b) {
    return a.notification.fireTime.instant() < b.notification.fireTime.instant();
  });
  // All are in the tray before the first handler runs; a handler may cancel any of them.
  for (const HeldNotification& n : due) {
    displayed_[n.id] = n;
    calls_.push_back("Displayed(" + std::to_string(n.id) + ")");
  }
  // The loop runs over the local list, so handlers may send or cancel without disturbing it.
  for (const HeldNotification& n : due) NotifyReceived(n);
}

}  // namespace services
