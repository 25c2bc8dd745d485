// The analytics services as the game reaches them: the app analytics service with its start-up
// dependency check and named events, and the engine's own analytics with custom events that carry
// named values.
//
// One per client (Current()); the embedded default is LocalAnalytics, and Install replaces it.
// Callers may rely on:
// - CheckAndFixDependenciesAsync answers once with a status, 0 meaning "available". Its continuation
//   may run on a worker thread: it must only touch what is safe there.
// - LogEvent may throw AnalyticsError when the service fails; nothing else here throws.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace services {

class AnalyticsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using AnalyticsValue = std::variant<int, float, bool, std::string>;

class Analytics {
 public:
  static constexpr int kAvailable = 0;

  virtual ~Analytics() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(int status)> continuation) = 0;
  // The name of the service's default application instance.
  virtual std::string DefaultInstance() = 0;
  virtual void LogEvent(const std::string& name) = 0;
  // The engine's analytics: an event with named values.
  virtual void CustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) = 0;

  static Analytics& Current();
  // Installs a service for the current client; null restores a fresh embedded default.
  static void Install(std::shared_ptr<Analytics> analytics);
};

}  // namespace services
