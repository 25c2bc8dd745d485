/*
 * Turns the advert service's events into reloads and into a yes-or-no answer for whoever asked for
 * a rewarded show. Awake claims the singleton and starts the dependency check; Start initialises
 * the service, whose reply subscribes the handlers and requests the first adverts. After that the
 * close and failure handlers request the next ones. ShowRewarded and the rewarded handlers share
 * the kept callback and the rewarded flag. The dependency check runs beside all this and reports
 * through a flag held per client.
 */
#include "services/ADSManager.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <memory>

#include "platform/services/Analytics.h"
#include "services/BriskController.h"

namespace {

using services::AdFormat;

// The flag of one client, shared with the dependency check's continuation, which may run on another
// thread and may outlive the manager.
struct CaddowFlag {
  std::shared_ptr<std::atomic<bool>> value = std::make_shared<std::atomic<bool>>(false);
};

// Returns a shared pointer, not a reference, so a continuation that holds it keeps the flag alive
// by itself.
std::shared_ptr<std::atomic<bool>> Flag() {
  return engine::Engine::Current().Service<CaddowFlag>().value;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double,
// whatever the locale: 0.0125 gives "0.0125", where std::to_string gives "0.012500". The buffer
// has room for any double in this form, so the result's error code is not looked at.
std::string ShortestText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

services::AdvertMediation& Service() {
  return services::AdvertMediation::Current();
}

}  // namespace

bool ADSManager::IsCaddowInitiliazed() {
  return Flag()->load();
}

void ADSManager::setIsCaddowInitiliazed(bool value) {
  Flag()->store(value);
}

void ADSManager::Awake() {
  // Remembered for Start, which must know whether this copy became the singleton.
  registered_ = SetInstance();
  LoadCaddow();
  BriskController::Initiliaze();
}

void ADSManager::Start() {
  if (!registered_) return;  // a refused duplicate leaves the service to the first manager
  // The subscription can outlive this component. The Ref tests false once the component is
  // destroyed, where a captured raw pointer would dangle.
  engine::Ref<ADSManager> self(this);
  // Subscribed ahead of InitializeSdk, so an event raised during that call is not missed.
  Service().sdkInitialized.Subscribe([self] {
    if (self) self->OnSdkInitialized();
  });
  Service().SetSdkKey(sdkKey);
  Service().InitializeSdk();
}

void ADSManager::OnSdkInitialized() {
  // Handlers go in before the first loads: a failure that arrived with nobody subscribed would
  // schedule no retry.
  SubscribeHandlers();
#ifndef NDEBUG
  Service().ShowMediationDebugger();
#endif
  LoadInterstitial();
  LoadRewarded();
}

// Nothing here removes a subscription, so this should run once per manager; a second run would
// make each event act twice.
void ADSManager::SubscribeHandlers() {
  engine::Ref<ADSManager> self(this);
  services::AdUnitEvents& i = Service().Events(AdFormat::Interstitial);
  services::AdUnitEvents& r = Service().Events(AdFormat::Rewarded);
  using Info = const services::AdInfo&;
  using Error = const services::AdErrorInfo&;
  using Unit = const std::string&;
  i.loaded.Subscribe([self](Unit u, Info a) {
    if (self) self->OnInterstitialLoadedEvent(u, a);
  });
  i.loadFailed.Subscribe([self](Unit u, Error e) {
    if (self) self->OnInterstitialFailedEvent(u, e);
  });
  i.displayFailed.Subscribe([self](Unit u, Error e, Info a) {
    if (self) self->InterstitialFailedToDisplayEvent(u, e, a);
  });
  i.hidden.Subscribe([self](Unit u, Info a) {
    if (self) self->OnInterstitialDismissedEvent(u, a);
  });
  r.loaded.Subscribe([self](Unit u, Info a) {
    if (self) self->OnRewardedAdLoadedEvent(u, a);
  });
  r.loadFailed.Subscribe([self](Unit u, Error e) {
    if (self) self->OnRewardedAdFailedEvent(u, e);
  });
  r.displayFailed.Subscribe([self](Unit u, Error e, Info a) {
    if (self) self->OnRewardedAdFailedToDisplayEvent(u, e, a);
  });
  r.displayed.Subscribe([self](Unit u, Info a) {
    if (self) self->OnRewardedAdDisplayedEvent(u, a);
  });
  r.clicked.Subscribe([self](Unit u, Info a) {
    if (self) self->OnRewardedAdClickedEvent(u, a);
  });
  r.hidden.Subscribe([self](Unit u, Info a) {
    if (self) self->OnRewardedAdDismissedEvent(u, a);
  });
  r.rewardReceived.Subscribe([self](Unit u, const services::AdReward& w, Info a) {
    if (self) self->OnRewardedAdReceivedRewardEvent(u, w, a);
  });
}

// ---- units ----

bool ADSManager::IsRewardedLoaded() const {
  return Service().IsReady(AdFormat::Rewarded, rewardedAdUnitId);
}

bool ADSManager::IsInterstitialLoaded() const {
  return Service().IsReady(AdFormat::Interstitial, interstitialAdUnitId);
}

void ADSManager::LoadInterstitial() {
  Service().Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void ADSManager::LoadRewarded() {
  Service().Load(AdFormat::Rewarded, rewardedAdUnitId);
  rewardedLoading = true;
}

bool ADSManager::ShowInterstitial() {
  // On false nothing was shown and no event will follow, so the caller can carry on at once.
  if (!IsInterstitialLoaded()) return false;
  Service().Show(AdFormat::Interstitial, interstitialAdUnitId);
  return true;
}

bool ADSManager::ShowRewarded(std::function<void(bool)> callback) {
  engine::Debug::Log(std::string("ADS IsRewardedLoaded : ") + (IsRewardedLoaded() ? "True" : "False"));
  if (!IsRewardedLoaded()) {
    // The refused callback is answered on the spot and not stored, so one kept from an earlier
    // show stays in place.
    if (callback) callback(false);
    return false;
  }
  // Callback and flag are set before Show, so events raised during that call already find the new
  // show's state. Without the reset, a reward from the previous show would make an early close of
  // this one go unanswered.
  rewardedCallback = std::move(callback);
  rewarded = false;
  Service().Show(AdFormat::Rewarded, rewardedAdUnitId);
  return true;
}

void ADSManager::LoadCaddow() {
  std::shared_ptr<std::atomic<bool>> flag = Flag();
  services::Analytics& analytics = services::Analytics::Current();
  // The continuation may run on the service's worker: it touches only the shared flag and the
  // service, never the manager or the log.
  std::shared_ptr<int> failedStatus = std::make_shared<int>(0);
  std::shared_ptr<std::atomic<bool>> answered = std::make_shared<std::atomic<bool>>(false);
  analytics.CheckAndFixDependenciesAsync([flag, &analytics, failedStatus, answered](int status) {
    if (status == services::Analytics::kAvailable) {
      // Comes before the flag is raised, so code that sees the flag true runs after the default
      // instance was requested.
      analytics.DefaultInstance();
      flag->store(true);
    } else {
      *failedStatus = status;
    }
    // Stored last on purpose: the hook reads the plain int only after it sees this atomic true,
    // which makes the status written on another thread visible to it.
    answered->store(true);
  });
  // The error line goes out on the main thread once the answer is in; the watch then ends.
  engine::Engine& e = engine::Engine::Current();
  // The hook needs its own id to remove itself, but AddHook returns the id only after the lambda
  // is made. The shared int bridges this: it is filled on return and read when the hook runs.
  auto hookId = std::make_shared<int>(0);
  *hookId = e.AddHook(engine::Phase::AfterUpdate, [failedStatus, answered, hookId] {
    if (!answered->load()) return;
    engine::Engine::Current().RemoveHook(*hookId);
    // The status starts at 0 and is written only on failure, so a successful check ends the watch
    // without a log line.
    if (*failedStatus != services::Analytics::kAvailable) {
      engine::Debug::LogError("Tavro Could not resolve all Caddow dependencies: " +
                              std::to_string(*failedStatus));
    }
  });
}

// ---- event handlers ----

void ADSManager::LogEvent(const std::string& text, const std::string& adUnitId, const std::string& detail) {
  if (adUnitId.empty()) return;
  // For example, unit "u1" with the message "No fill" logs the prefix, then
  // "OnInterstitialFailedEvent : u1 : No fill". With no detail the line ends after the unit id.
  engine::Debug::Log(logPrefix + text + adUnitId + (detail.empty() ? "" : " : " + detail));
}

void ADSManager::OnInterstitialLoadedEvent(const std::string& adUnitId, const services::AdInfo&) {
  LogEvent("OnInterstitialLoadedEvent : ", adUnitId);
}

void ADSManager::OnInterstitialFailedEvent(const std::string& adUnitId,
                                           const services::AdErrorInfo& errorInfo) {
  LogEvent("OnInterstitialFailedEvent : ", adUnitId, errorInfo.message);
  try {
    // The name is resolved through the ENGINE_NAMED_METHODS block in the header, so that entry and
    // this string have to match. The delay keeps a unit that fails at once from being requested in
    // a tight loop.
    Invoke("LoadInterstitial", 2.f);
  } catch (const std::exception&) {
    // A failure inside this handler must not reach the service.
  }
}

void ADSManager::InterstitialFailedToDisplayEvent(const std::string& adUnitId,
                                                  const services::AdErrorInfo& errorInfo,
                                                  const services::AdInfo&) {
  LogEvent("InterstitialFailedToDisplayEvent : ", adUnitId, errorInfo.message);
  LoadInterstitial();
}

void ADSManager::OnInterstitialDismissedEvent(const std::string& adUnitId, const services::AdInfo&) {
  LogEvent("OnInterstitialDismissedEvent : ", adUnitId);
  LoadInterstitial();
}

void ADSManager::OnRewardedAdLoadedEvent(const std::string& adUnitId, const services::AdInfo& adInfo) {
  LogEvent("OnRewardedAdLoadedEvent : ", adUnitId);
  rewardedLoading = false;
  // Revenue for one impression times 1000, cut towards zero: 0.0125 becomes 12.5 and is kept as
  // 12, and the log shows "0.0125 => 12".
  rewardedECPM = std::trunc(adInfo.revenue * 1000.0);
  engine::Debug::Log("ECPM Value: " + ShortestText(adInfo.revenue) + " => " + ShortestText(rewardedECPM));
}

// The kept callback runs from a copy: a callback that starts another show replaces the kept one while
// it runs.
void ADSManager::AnswerRewarded(bool rewardedNow) {
  // Empty until the first accepted show, for instance when the very first load fails.
  if (!rewardedCallback) return;
  const std::function<void(bool)> callback = rewardedCallback;
  callback(rewardedNow);
}

void ADSManager::OnRewardedAdFailedEvent(const std::string& adUnitId,
                                         const services::AdErrorInfo& errorInfo) {
  LogEvent("OnRewardedAdFailedEvent : ", adUnitId, errorInfo.message);
  // Scheduled before the callback runs, so an exception thrown by the callback cannot cost the
  // retry.
  Invoke("LoadRewarded", 2.f);
  AnswerRewarded(false);
  rewardedLoading = false;
}

void ADSManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                                  const services::AdErrorInfo& errorInfo,
                                                  const services::AdInfo&) {
  LogEvent("OnRewardedAdFailedToDisplayEvent : ", adUnitId, errorInfo.message);
  AnswerRewarded(false);
}

void ADSManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const services::AdInfo&) {
  LogEvent("OnRewardedAdDisplayedEvent : ", adUnitId);
}

void ADSManager::OnRewardedAdClickedEvent(const std::string& adUnitId, const services::AdInfo&) {
  LogEvent("OnRewardedAdClickedEvent : ", adUnitId);
}

void ADSManager::OnRewardedAdDismissedEvent(const std::string& adUnitId, const services::AdInfo&) {
  LogEvent("OnRewardedAdDismissedEvent : ", adUnitId);
  // After a reward the callback has already received true; without this test the close would
  // follow it with false.
  if (!rewarded) AnswerRewarded(false);
  LoadRewarded();
}

void ADSManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                                 const services::AdReward& reward, const services::AdInfo&) {
  LogEvent("OnRewardedAdReceivedRewardEvent : ", adUnitId, reward.ToString());
  // Set before answering, because the callback may start another show, which resets the flag.
  // Setting it afterwards would mark that new show as already rewarded.
  rewarded = true;
  AnswerRewarded(true);
}
