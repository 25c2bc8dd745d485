// The one component that talks to the advert mediation service: one interstitial and one rewarded
// unit, loaded at start and after every close, shown on request, each rewarded show answered through
// a callback; it also records the last rewarded ad's eCPM and starts the analytics service's
// dependency check.
//
// A scene singleton of the start-up scene, kept alive for the whole run (its keep-alive flag is set
// there); other code reaches it through Instance(). Callers may rely on:
// - The creation step registers the singleton, then runs LoadCaddow() and BriskController::
//   Initiliaze(), also on a duplicate the base refuses. Only the registered instance, when it starts,
//   hands the SDK key to the service and initialises it; once initialised it subscribes its eleven
//   handlers, opens the service's debugger in a debug build, and loads the interstitial, then the
//   rewarded unit.
// - ShowRewarded(cb) on an unready unit calls cb(false) before it returns false. Otherwise cb is kept
//   (replacing an earlier one, never cleared) and the ad shown; the reward event calls cb(true); a
//   close without reward or a display failure calls cb(false); a later rewarded load failure calls the
//   kept cb(false) again. A caller grants only on true.
// - Reloads: the interstitial at once after a close or a display failure and 2 s after a load
//   failure; the rewarded unit at once after a close and 2 s after a load failure; a rewarded display
//   failure reloads nothing.
// - Event handlers log "<Tavro> " + the handler's text + the unit id (failures + " : " + message,
//   rewards + " : " + the reward's text) when the unit id is not empty; they act either way. Handlers
//   of a destroyed manager are skipped.
// - IsCaddowInitiliazed() is true once the dependency check answered 0; it may be set off the main
//   thread and is read without a lock.
// - The SDK key and unit ids are settings (the start-up scene sets them from data/adverts.json).
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "core/singletons/SingletonComponent.h"
#include "platform/services/AdvertMediation.h"

class ADSManager : public SingletonComponent<ADSManager> {
 public:
  ENGINE_NAMED_METHODS(ADSManager, SingletonComponent<ADSManager>) {
    t.Add("LoadInterstitial", &ADSManager::LoadInterstitial);
    t.Add("LoadRewarded", &ADSManager::LoadRewarded);
  }

  std::string logPrefix = "<Tavro> ";
  std::string sdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;

  std::function<void(bool)> rewardedCallback;
  bool rewarded = false;
  double rewardedECPM = 0.0;
  bool rewardedLoading = false;

  static bool IsCaddowInitiliazed();
  static void setIsCaddowInitiliazed(bool value);

  bool IsRewardedLoaded() const;
  bool rewardedReady() const { return IsRewardedLoaded(); }
  bool IsInterstitialLoaded() const;
  void LoadInterstitial();
  void LoadRewarded();
  bool ShowInterstitial();
  bool ShowRewarded(std::function<void(bool)> callback);
  void LoadCaddow();

  // ---- the service's events ----
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const services::AdErrorInfo& errorInfo);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const services::AdErrorInfo& errorInfo,
                                        const services::AdInfo& adInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const services::AdErrorInfo& errorInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const services::AdErrorInfo& errorInfo,
                                        const services::AdInfo& adInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const services::AdReward& reward,
                                       const services::AdInfo& adInfo);

  // Calls the kept rewarded callback, if any, with `rewardedNow`.
  void AnswerRewarded(bool rewardedNow);

  // True for the instance the base registered (only it starts the service).
  bool registered() const { return registered_; }

  void Awake() override;
  void Start() override;

 private:
  void OnSdkInitialized();
  void SubscribeHandlers();
  void LogEvent(const std::string& text, const std::string& adUnitId, const std::string& detail = "");

  bool registered_ = false;
};
