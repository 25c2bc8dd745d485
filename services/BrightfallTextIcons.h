// The emoji a notification's title or body may carry before or after its text
// (BrightfallNotificationUtility::ToIconString gives each one's text).
#pragma once

namespace BrightfallNotifications {

enum class BrightfallTextIcons {
  None = -1,
  Gift = 0,
  Fire,
  Trophy,
  CrossesSwords,
  PartyPopper,
  AlarmClock,
  MoneyBag,
  Clipboard,
  Key,
  Package,
  Ticket,
  Joker,
  SkullAndCrossBones,
  PlaceMedalFirst,
  PlaceMedalSecond,
  PlaceMedalThird,
  ThumpsUp,
  ThumpsDown,
  Kicked,
  PersonRaisingHand,
  Message,
  HandShake,
  StarStruck,
};

}  // namespace BrightfallNotifications
