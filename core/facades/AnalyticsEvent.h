// The analytics events the game sends by name (AnalyticsManager::Event is this enumeration): the
// member's name is the event's name.
#pragma once

#include <string>

enum class AnalyticsEvent {
  gdpr_show = 0,
  gdpr_accept = 1,
  tutorial_begin = 2,
  tutorial_complete = 3,
  round1_begin = 4,
  round1_complete = 5,
};

// The member's name; a value that is no member gives its number in decimal.
std::string AnalyticsEventName(AnalyticsEvent e);
