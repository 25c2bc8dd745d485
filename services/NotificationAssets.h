// The notification module's data assets from data/notifications.json: the channels, the reminder
// notifications, the notification manager asset with its two lists, and the texts of the
// notifications' own localisation.
//
// Callers may rely on:
// - Load and Parse check every member and throw engine::DataError naming the file and the member:
//   names are unique within their list (1 to 64 printable characters); a notification's "channel" and
//   every name in the manager's "all" and "autoSchedule" lists name an entry of the file; "iconType" is
//   "OnlySmall" or "Both"; "importance" one of "None", "Low", "Default", "High"; the icons name
//   BrightfallTextIcons members ("None" included); "addHours" lies within -8760..8760; "color" is four
//   numbers 0..1; "texts" maps languages to terms to texts. No other member is allowed.
// - The assets are made fresh by each load; notifications point at their channel asset and the manager
//   at its notifications, so a run that keeps one load shares Id and Registered across every start.
// - InstallTexts puts the texts into the current client's services::NotificationTexts (after clearing
//   it), leaving its language alone.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/BrightfallNotificationManager.h"

class NotificationAssets {
 public:
  static constexpr const char* kFile = "notifications.json";

  std::vector<std::shared_ptr<BrightfallNotifications::NotificationChannelScriptableObject>> channels;
  std::vector<std::shared_ptr<BrightfallNotifications::NotificationScriptableObject>> notifications;
  std::shared_ptr<BrightfallNotifications::BrightfallNotificationManager> manager;
  // language -> term -> text
  std::map<std::string, std::map<std::string, std::string>> texts;

  static NotificationAssets Load();
  static NotificationAssets Load(const std::string& path);
  static NotificationAssets Parse(const std::string& text, const std::string& name);

  void InstallTexts() const;
};
