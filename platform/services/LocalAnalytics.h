// The embedded analytics services: they record every event they are given, in order.
//
// Callers may rely on:
// - The dependency check answers `dependencyStatus` (0, available, by default) checkDelay seconds of
//   real time after the call, in the Services phase. With continueOnWorker (the default) the
//   continuation runs on a worker thread, as the real service's does, and the phase waits for it to
//   end, so a run stays the same from one start to the next.
// - FailEvents(true) makes LogEvent throw AnalyticsError (the event is not recorded) until
//   FailEvents(false).
// - The records are read on the main thread.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/AnswerQueue.h"

namespace services {

class LocalAnalytics : public Analytics {
 public:
  int dependencyStatus = kAvailable;
  double checkDelay = 0.1;
  bool continueOnWorker = true;
  void FailEvents(bool fail) { failEvents_ = fail; }

  const std::vector<std::string>& events() const { return events_; }
  const std::vector<std::pair<std::string, std::map<std::string, AnalyticsValue>>>& customEvents() const {
    return custom_;
  }
  int checks() const { return checks_; }

  void CheckAndFixDependenciesAsync(std::function<void(int status)> continuation) override;
  std::string DefaultInstance() override { return "[DEFAULT]"; }
  void LogEvent(const std::string& name) override;
  void CustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) override {
    custom_.emplace_back(name, values);
  }

 private:
  bool failEvents_ = false;
  int checks_ = 0;
  std::vector<std::string> events_;
  std::vector<std::pair<std::string, std::map<std::string, AnalyticsValue>>> custom_;
  AnswerQueue answers_;
};

}  // namespace services
