// The game's notification manager asset: at every start of the game its live copy cancels every local
// notification of the app and schedules the reminder list again, each a set number of hours after the
// start; a notification of the app that falls due while the game runs is taken off the tray at once.
//
// Callers may rely on:
// - OnInitilaztionComplete (the live copy's start): the received handler is subscribed to the
//   notification service, then every scheduled and displayed notification is cancelled (the displayed
//   ones twice), then AutoScheduleNotifications are scheduled in order at now. OnDestroyComplete
//   unsubscribes the handler.
// - ScheduleNotificationInWrapper(n, fireTime): the title is ToIconString(TitleIcon) + the localised
//   Title, or "Bright Fall" when it has no term; the body ToIconString(PrefixIcon) + (AddFlag: the flag
//   of Country) + the localised Description (empty without a term) + ToIconString(SuffixIcon). The
//   channel is registered first when it is not yet Registered; a notification scheduled before (Id not
//   -1) is cancelled; a fire time (fireTime + AddHours hours) that has passed on the device clock, or an
//   icon type other than OnlySmall (small icon only) and Both (small and large), schedules nothing and
//   keeps Id. Otherwise it is sent with the accent colour and its timestamp shown, on Channel.Id, and Id
//   becomes the service's id (-1 when the service refused it). A notification without a channel
//   schedules nothing.
// - OnAndroidNotificationReceived(data): the displayed notification with data's id is cancelled; the
//   first asset of AllNotificationScriptableObjects whose Id is that id raises OnNotificationReceived.
// - ScheduleNotification only logs the error "We are in game so Cant schedule notificaton scheduled. "
//   + the asset's name + " at:" + the fire time ("dd.MM.yyyy HH:mm:ss" of the device's local time).
// - Country is the fixed text "PLAYER_COUNTRY in codes like TR,USA", so no flag is ever added.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/LocalDateTime.h"
#include "platform/services/LocalNotifications.h"
#include "services/AbstractScriptableManager.h"
#include "services/NotificationScriptableObject.h"

namespace BrightfallNotifications {

class BrightfallNotificationManager
    : public Moskel::UtiltiySystems::AbstractScriptableManager<BrightfallNotificationManager> {
 public:
  static constexpr const char* kTypeName = "BrightfallNotificationManager";
  static constexpr float MIN_INTERVAL_IN_SECONDS_BETWEEN_NOTIFICATIONS = 60.f;  // not used
  static constexpr const char* kFallbackTitle = "Bright Fall";

  using Notification = std::shared_ptr<NotificationScriptableObject>;

  std::vector<Notification> AllNotificationScriptableObjects;
  std::vector<Notification> AutoScheduleNotifications;
  // Slots set in the asset that nothing reads.
  Notification NotificationFriendOnline, NotificationYouHaveFriendRequest, NotificationYouHaveLobbyInvitation,
      NotificationAcceptedYourFriendInvitation, NotificationAcceptedYourReferral,
      NotificationAcceptedYourReferralAndReachedLevel, ClanXJoinedYourClan, ClanXPlayerInvitingYouToClan,
      ClanXWantsToJoinYourClan, ClanYouDemoted, ClanYouGetKickedFromClan, ClanYouHaveBeenAccepted,
      ClanYouPromoted;

  static bool IsInGame() { return false; }
  static bool IsInitialized() { return true; }
  static std::string Country() { return "PLAYER_COUNTRY in codes like TR,USA"; }

  static void ClearAllNotifications();
  static void RunAutoNotifications();
  void OnInitiailizedBase();
  static void ScheduleNotificationInWrapper(NotificationScriptableObject& notification,
                                            const services::LocalDateTime& fireTime);
  static void ScheduleNotification(const NotificationScriptableObject& notification,
                                   const services::LocalDateTime& fireTime);
  static void CancelScheduledNotification(const NotificationScriptableObject& notification);
  static void ClearScheduledNotificationInWrapper(const NotificationScriptableObject& notification);
  void OnAndroidNotificationReceived(const services::HeldNotification& data);

  // "dd.MM.yyyy HH:mm:ss" of the moment's local time.
  static std::string TimeText(const services::LocalDateTime& time);

 protected:
  void OnInitilaztionComplete() override;
  void OnDestroyComplete() override;

 private:
  int receivedSubscription_ = 0;
};

}  // namespace BrightfallNotifications
