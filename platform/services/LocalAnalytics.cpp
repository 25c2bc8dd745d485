#include "platform/services/LocalAnalytics.h"

#include <thread>

#include "platform/engine/Engine.h"

namespace services {

namespace {
struct AnalyticsSlot {
  std::shared_ptr<Analytics> analytics = std::make_shared<LocalAnalytics>();
};
}  // namespace

Analytics& Analytics::Current() {
  return *engine::Engine::Current().Service<AnalyticsSlot>().analytics;
}

void Analytics::Install(std::shared_ptr<Analytics> analytics) {
  engine::Engine::Current().Service<AnalyticsSlot>().analytics =
      analytics ? std::move(analytics) : std::make_shared<LocalAnalytics>();
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(int status)> continuation) {
  ++checks_;
  const int status = dependencyStatus;
  const bool worker = continueOnWorker;
  answers_.After(checkDelay, [status, worker, continuation = std::move(continuation)] {
    if (!continuation) return;
    if (!worker) {
      continuation(status);
      return;
    }
    std::thread t([&continuation, status] { continuation(status); });
    t.join();
  });
}

void LocalAnalytics::LogEvent(const std::string& name) {
  if (failEvents_) throw AnalyticsError("analytics: the service refused the event");
  events_.push_back(name);
}

}  // namespace services
