/*
 * Maps an event value to its text with one case per enumerator.
 */
#include "core/facades/AnalyticsEvent.h"

std::string AnalyticsEventName(AnalyticsEvent e) {
  switch (e) {
    case AnalyticsEvent::gdpr_show: return "gdpr_show";
    case AnalyticsEvent::gdpr_accept: return "gdpr_accept";
    case AnalyticsEvent::tutorial_begin: return "tutorial_begin";
    case AnalyticsEvent::tutorial_complete: return "tutorial_complete";
    case AnalyticsEvent::round1_begin: return "round1_begin";
    case AnalyticsEvent::round1_complete: return "round1_complete";
  }
  // The switch has no default, so compilers can warn when a new enumerator lacks a case.
  return std::to_string(static_cast<int>(e));
}
