// Sends the game's named analytics events to the app analytics service.
//
// Callers may rely on:
// - Nothing is sent inside the editor, nor before the analytics service has passed its start-up
//   dependency check (ADSManager::IsCaddowInitiliazed()); such events are dropped, not queued.
// - FireEvent cleans the name first, replacing in this order every blank by "_" and the Turkish
//   letters ş Ş ç Ç ğ Ğ ı İ ö Ö ü Ü by s S c C g G i I o O u U.
// - Errors of the service are caught and dropped: a call never fails visibly.
#pragma once

#include <string>

#include "core/facades/AnalyticsEvent.h"

class AnalyticsManager {
 public:
  using Event = AnalyticsEvent;

  static void FireGameEvent(Event eventType);
  static void FireEvent(const std::string& eventString);
  // The cleaned name FireEvent sends.
  static std::string Clean(const std::string& eventString);
};
