// The embedded advert mediation service: every unit fills after a set delay with a set revenue, and
// an ad shown plays for a set time and then closes by itself, a rewarded one rewarding first.
//
// Callers may rely on (times are seconds of the engine's real clock, through an AnswerQueue):
// - InitializeSdk needs an SDK key (without one it logs an error and never reports initialised);
//   sdkInitialized follows after initDelay.
// - A load before the service is initialised fails ("not initialised"); otherwise it fills after
//   loadDelay with `revenue`, unless a failure is scripted. A load while the unit already loads or
//   holds an ad answers nothing more.
// - A show of a ready ad: displayed at the next answer, then after showSeconds reward received
//   (rewarded ads) and hidden. A show of a unit without an ad: display failed.
// - Scripted outcomes: FailLoads (the next `count` loads of a format, kAlways for every one: no fill),
//   and for the next show of a format FailNextShow (display failed), CloseEarlyNextShow (hidden
//   without a reward) and ClickNextShow (clicked while it plays).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdvertMediation.h"
#include "platform/services/AnswerQueue.h"

namespace services {

class LocalAdvertMediation : public AdvertMediation {
 public:
  static constexpr int kAlways = -1;

  double initDelay = 0.5;
  double loadDelay = 3.0;
  double revenue = 0.0025;
  double showSeconds = 5.0;
  std::string networkName = "Local";
  AdReward reward{"coins", 1};

  void FailLoads(AdFormat format, int count, std::string message = "No Fill");
  void FailNextShow(AdFormat format, std::string message = "Ad failed to play");
  void CloseEarlyNextShow(AdFormat format);
  void ClickNextShow(AdFormat format);

  // ---- what happened ----
  const std::string& sdkKey() const { return sdkKey_; }
  int loadRequests(AdFormat format) const;
  int shows(AdFormat format) const;
  int debuggerOpened() const { return debuggerOpened_; }
  std::size_t pending() const { return answers_.pending(); }

  // ---- the service ----
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void ShowMediationDebugger() override { ++debuggerOpened_; }

 private:
  enum class UnitState { Empty, Loading, Ready, Showing };
  struct FormatScript {
    int failLoads = 0;
    std::string loadMessage;
    bool failShow = false;
    std::string showMessage;
    bool closeEarly = false;
    bool click = false;
    int loadRequests = 0;
    int shows = 0;
  };
  using UnitKey = std::pair<AdFormat, std::string>;
  AdInfo Info(AdFormat format, const std::string& adUnitId) const;
  FormatScript& Script(AdFormat format) { return scripts_[format]; }

  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  int debuggerOpened_ = 0;
  std::map<UnitKey, UnitState> units_;
  std::map<AdFormat, FormatScript> scripts_;
  AnswerQueue answers_;
};

}  // namespace services
