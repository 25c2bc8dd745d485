/*
 * Rebuilds the app's local reminders at start and reacts when one arrives during play. The start
 * subscribes the handler, clears what earlier runs left, then sends each reminder of the list
 * through ScheduleNotificationInWrapper. The id that the service returns is kept in the asset, and
 * both cancelling and matching an arrival rely on it.
 */
#include "services/BrightfallNotificationManager.h"

#include <chrono>
#include <cmath>

#include "core/util/Extension.h"
#include "platform/engine/Debug.h"
#include "platform/services/Device.h"
#include "services/BrightfallNotificationUtility.h"

namespace BrightfallNotifications {

namespace {

services::LocalNotifications& Service() {
  return services::LocalNotifications::Current();
}

}  // namespace

void BrightfallNotificationManager::OnInitilaztionComplete() {
  // The handler captures a bare `this`, so OnDestroyComplete must run before the object goes, or a
  // later arrival would call into freed memory.
  receivedSubscription_ = services::LocalNotifications::received().Subscribe(
      [this](const services::HeldNotification& data) { OnAndroidNotificationReceived(data); });
  // Must come before the scheduling: the other way round it would cancel the reminders just sent.
  ClearAllNotifications();
  RunAutoNotifications();
}

void BrightfallNotificationManager::OnDestroyComplete() {
  // 0 stands for no subscription, which makes a second call harmless.
  if (receivedSubscription_ == 0) return;
  services::LocalNotifications::received().Unsubscribe(receivedSubscription_);
  receivedSubscription_ = 0;
}

void BrightfallNotificationManager::ClearAllNotifications() {
  Service().CancelAllScheduled();
  Service().CancelAllDisplayed();
  Service().CancelAllDisplayed();
}

void BrightfallNotificationManager::RunAutoNotifications() {
  // The local shared_ptr keeps the manager and its list alive for the whole loop.
  const std::shared_ptr<BrightfallNotificationManager> live = Instance();
  if (!live) return;
  // Read once, so every reminder counts its hours from the same moment.
  const services::LocalDateTime now = services::Device::Current().now();
  for (const Notification& n : live->AutoScheduleNotifications) {
    if (n) ScheduleNotificationInWrapper(*n, now);
  }
}

void BrightfallNotificationManager::OnInitiailizedBase() {
  RunAutoNotifications();
}

void BrightfallNotificationManager::ScheduleNotificationInWrapper(NotificationScriptableObject& n,
                                                                  const services::LocalDateTime& fireTime) {
  using U = BrightfallNotificationUtility;
  const std::string title = U::ToIconString(n.TitleIcon) + n.Title.Text().value_or(kFallbackTitle);
  const std::string body = U::ToIconString(n.PrefixIcon) +
                           (n.AddFlag ? U::IsoCountryCodeToFlagEmoji(Country()) : std::string()) +
                           n.Description.Text().value_or("") + U::ToIconString(n.SuffixIcon);
  // Leaves before any cancelling, so an asset without a channel keeps whatever was scheduled under
  // its Id.
  if (!n.Channel) return;
  // The flag sits on the channel, so reminders sharing one channel object register it once.
  if (!n.Channel->Registered) {
    Service().RegisterChannel({n.Channel->Id, n.Channel->Name, n.Channel->Desription, n.Channel->Importance});
    n.Channel->Registered = true;
  }
  // Comes before the time and icon checks: a reminder refused by those has already lost its
  // earlier schedule, though Id still holds the old number.
  if (n.Id != -1) Service().CancelScheduled(n.Id);

  // Hours as the device's clock counts them, to the 100 ns tick.
  const auto offset = std::chrono::duration_cast<services::LocalDateTime::Ticks>(
      std::chrono::duration<double, std::ratio<3600>>(static_cast<double>(n.AddHours)));
  // AddHours 1.5 gives 54,000,000,000 ticks. They are added to the instant, so this is elapsed
  // time; the UTC offset is carried over unchanged.
  const services::LocalDateTime fire(fireTime.instant() + offset, fireTime.offset());
  // The clock is read again here, so with AddHours 0 the moment may already have passed and
  // nothing is sent. A fire time equal to the clock still goes out.
  if (services::Device::Current().now().instant() > fire.instant()) return;

  services::LocalNotification out;
  out.title = title;
  out.text = body;
  out.fireTime = fire;
  out.smallIcon = n.SmallIcon;
  if (n.IconType == NotificationIconType::Both) {
    out.largeIcon = n.LargeIcon;
  } else if (n.IconType != NotificationIconType::OnlySmall) {
    return;
  }
  out.color = services::NotificationColor{n.Color.r, n.Color.g, n.Color.b, n.Color.a};
  out.showTimestamp = true;
  n.Id = Service().Send(out, n.Channel->Id);
}

void BrightfallNotificationManager::ScheduleNotification(const NotificationScriptableObject& n,
                                                         const services::LocalDateTime& fireTime) {
  engine::Debug::LogError("We are in game so Cant schedule notificaton scheduled. " + n.name +
                          " at:" + TimeText(fireTime));
}

void BrightfallNotificationManager::CancelScheduledNotification(const NotificationScriptableObject& n) {
  ClearScheduledNotificationInWrapper(n);
}

// Id is left as it was, so the asset goes on naming the cancelled notification until it is next
// sent.
void BrightfallNotificationManager::ClearScheduledNotificationInWrapper(
    const NotificationScriptableObject& n) {
  Service().CancelScheduled(n.Id);
}

void BrightfallNotificationManager::OnAndroidNotificationReceived(const services::HeldNotification& data) {
  // Done before the search, so the tray is cleared even when no asset carries the id.
  Service().CancelDisplayed(data.id);
  for (const Notification& n : AllNotificationScriptableObjects) {
    if (n && n->Id == data.id) {
      n->OnNotificationReceived.Invoke();
      // Leaves straight after the handlers, so the loop never goes on over a list they may have
      // changed.
      return;
    }
  }
}

std::string BrightfallNotificationManager::TimeText(const services::LocalDateTime& time) {
  using namespace std::chrono;
  const auto local = time.local();
  // floor, unlike a truncating cast, picks the earlier midnight for moments before 1970 too, so
  // the time of day is never negative.
  const auto day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{floor<seconds>(local - day)};
  DateTime civil;
  civil.year = static_cast<int>(ymd.year());
  // The chrono month and day convert only to unsigned, hence the double cast.
  civil.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  civil.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  civil.hour = static_cast<int>(hms.hours().count());
  civil.minute = static_cast<int>(hms.minutes().count());
  civil.second = static_cast<int>(hms.seconds().count());
  return Extension::ConvertDateTimeToString(civil);
}

}  // namespace BrightfallNotifications
