// A mediation service whose readiness a test sets per format and whose events the test raises itself;
// it records every call and counts the readiness questions.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AdvertMediation.h"

namespace servicestest {

// The events raised below carry this id, and Shows() looks for it in the recorded calls.
inline constexpr const char* kRewarded = "rewarded-unit";
inline constexpr const char* kInterstitial = "interstitial-unit";

// Requests only leave a record: InitializeSdk() does not make the service initialised, and Load()
// does not change readiness. A test moves the state on by setting the flags or raising an event.
class ScriptedAds : public services::AdvertMediation {
 public:
  using AdFormat = services::AdFormat;

  bool rewardedReady = true;
  bool interstitialReady = true;
  bool initialised = false;
  std::string key;
  std::vector<std::string> calls;
  // Mutable because the const IsReady() counts here.
  mutable std::map<AdFormat, int> readyQuestions;

  void SetReady(bool ready) { rewardedReady = interstitialReady = ready; }

  void SetSdkKey(const std::string& k) override { key = k; }
  void InitializeSdk() override { calls.push_back("init"); }
  bool IsInitialized() const override { return initialised; }
  // Name() ends in a space, so an entry reads "rewarded load rewarded-unit".
  void Load(AdFormat f, const std::string& u) override { calls.push_back(Name(f) + "load " + u); }
  // The unit id is ignored, and a format other than Rewarded gets the interstitial flag.
  bool IsReady(AdFormat f, const std::string&) const override {
    ++readyQuestions[f];
    return f == AdFormat::Rewarded ? rewardedReady : interstitialReady;
  }
  void Show(AdFormat f, const std::string& u) override { calls.push_back(Name(f) + "show " + u); }
  void ShowMediationDebugger() override { calls.push_back("debugger"); }
  static std::string Name(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded " : "interstitial "; }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // Matches the whole entry, so a show with a different unit id is not counted.
  int Shows(AdFormat f) const {
    return Count(Name(f) + "show " + (f == AdFormat::Rewarded ? kRewarded : kInterstitial));
  }

  void Initialised() {
    // Set before the event, so a listener that asks IsInitialized() already gets true.
    initialised = true;
    sdkInitialized.Invoke();
  }
  services::AdInfo Info(double revenue = 0.0025) const {
    return {kRewarded, AdFormat::Rewarded, revenue, "T"};
  }
  void Loaded(double revenue = 0.0025) { Events(AdFormat::Rewarded).loaded.Invoke(kRewarded, Info(revenue)); }
  void LoadFailed(const std::string& unit = kRewarded) {
    Events(AdFormat::Rewarded).loadFailed.Invoke(unit, {204, "No Fill"});
  }
  void Rewarded() { Events(AdFormat::Rewarded).rewardReceived.Invoke(kRewarded, {"coins", 1}, Info()); }
  void Hidden() { Events(AdFormat::Rewarded).hidden.Invoke(kRewarded, Info()); }
  void DisplayFailed() { Events(AdFormat::Rewarded).displayFailed.Invoke(kRewarded, {-1, "broken"}, Info()); }
};

}  // namespace servicestest
