// Sends the game's named analytics events to the app analytics service.
//
// Callers may rely on:
// - Nothing is sent inside the editor, nor before the analytics service has passed its start-up
//   dependency check (ADSManager::IsCaddowInitiliazed()); such events are dropped, not queued.
// - FireEvent cleans the name first, replacing in this order every blank by "_" and the Turkish
//   letters ş Ş ç Ç ğ Ğ ı İ ö Ö ü Ü by s S c C g G i I o O u U.
// - FireCustomEvent sends an event with named values through the engine's own analytics, which has no
//   start-up check: it goes out at once, except inside the editor; its name is not cleaned.
// - Errors of the service are caught and dropped: a call never fails visibly.
#pragma once

#include <map>
#include <string>

#include "core/facades/AnalyticsEvent.h"
#include "platform/services/Analytics.h"

class AnalyticsManager {
 public:
  using Event = AnalyticsEvent;

  static void FireGameEvent(Event eventType);
  static void FireEvent(const std::string& eventString);
  static void FireCustomEvent(const std::string& name,
                              const std::map<std::string, services::AnalyticsValue>& values);
  // The cleaned name FireEvent sends.
  static std::string Clean(const std::string& eventString);
};
