/*
 * Keeps one analytics service per client slot and, for the local one, answers dependency checks
 * through a timed queue and records events.
 */
#include "platform/services/LocalAnalytics.h"

#include <thread>

#include "platform/engine/Engine.h"
#include "platform/services/ClientSlot.h"

namespace services {

using AnalyticsSlot = ClientSlot<Analytics, LocalAnalytics>;

Analytics& Analytics::Current() {
  return AnalyticsSlot::Current();
}

void Analytics::Install(std::shared_ptr<Analytics> analytics) {
  AnalyticsSlot::Install(std::move(analytics));
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(int status)> continuation) {
  ++checks_;
  // Both settings are copied at the call, so changing them while a check waits affects later
  // checks only.
  const int status = dependencyStatus;
  const bool worker = continueOnWorker;
  answers_.After(checkDelay, [status, worker, continuation = std::move(continuation)] {
    if (!continuation) return;
    if (!worker) {
      continuation(status);
      return;
    }
    // The by-reference capture relies on the join below, which holds this answer until the thread
    // ends.
    std::thread t([&continuation, status] { continuation(status); });
    t.join();
  });
}

void LocalAnalytics::LogEvent(const std::string& name) {
  if (failEvents_) throw AnalyticsError("analytics: the service refused the event");
  events_.push_back(name);
}

}  // namespace services
