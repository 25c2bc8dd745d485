/*
 * Plays the part of an advert service on its own, with loads, shows and their events driven by
 * timers and by outcomes a caller sets up beforehand. A request updates the state of its ad unit
 * and hands the outcome to answers_, whose callback changes the state again and raises the event.
 * Load makes a unit ready, Show uses it up, and a further Load is needed before the next show. The
 * scripted outcomes and counters are kept per format, while readiness is kept per format and unit.
 */
#include "platform/services/LocalAdvertMediation.h"

#include "platform/engine/Engine.h"
#include "platform/services/ClientSlot.h"

namespace services {

using AdvertSlot = ClientSlot<AdvertMediation, LocalAdvertMediation>;

AdvertMediation& AdvertMediation::Current() {
  return AdvertSlot::Current();
}

void AdvertMediation::Install(std::shared_ptr<AdvertMediation> mediation) {
  AdvertSlot::Install(std::move(mediation));
}

void LocalAdvertMediation::FailLoads(AdFormat format, int count, std::string message) {
  // A negative count fails loads without end, because Load counts down only positive values; zero
  // turns failing off.
  Script(format).failLoads = count;
  Script(format).loadMessage = std::move(message);
}

void LocalAdvertMediation::FailNextShow(AdFormat format, std::string message) {
  Script(format).failShow = true;
  Script(format).showMessage = std::move(message);
}

void LocalAdvertMediation::CloseEarlyNextShow(AdFormat format) {
  Script(format).closeEarly = true;
}

void LocalAdvertMediation::ClickNextShow(AdFormat format) {
  Script(format).click = true;
}

int LocalAdvertMediation::loadRequests(AdFormat format) const {
  auto it = scripts_.find(format);
  return it == scripts_.end() ? 0 : it->second.loadRequests;
}

int LocalAdvertMediation::shows(AdFormat format) const {
  auto it = scripts_.find(format);
  return it == scripts_.end() ? 0 : it->second.shows;
}

AdInfo LocalAdvertMediation::Info(AdFormat format, const std::string& adUnitId) const {
  return AdInfo{adUnitId, format, revenue, networkName};
}

void LocalAdvertMediation::InitializeSdk() {
  if (sdkKey_.empty()) {
    engine::Debug::LogError("adverts: no SDK key set; the service does not start");
    return;
  }
  if (initialized_ || initializing_) return;
  initializing_ = true;
  answers_.After(initDelay, [this] {
    initializing_ = false;
    initialized_ = true;
    sdkInitialized.Invoke();
  });
}

void LocalAdvertMediation::Load(AdFormat format, const std::string& adUnitId) {
  FormatScript& script = Script(format);
  ++script.loadRequests;
  UnitState& state = units_[{format, adUnitId}];
  // The request is counted above even when it is ignored here as already loading or ready.
  if (state == UnitState::Loading || state == UnitState::Ready) return;
  // The outcome is fixed at the call, so a later FailLoads does not alter it. A load before
  // initialisation fails without using up a scripted failure.
  std::string failure;
  if (!initialized_) {
    failure = "The mediation service is not initialised";
  } else if (script.failLoads != 0) {
    failure = script.loadMessage;
    if (script.failLoads > 0) --script.failLoads;
  }
  state = UnitState::Loading;
  answers_.After(loadDelay, [this, format, adUnitId, failure] {
    UnitState& s = units_[{format, adUnitId}];
    if (!failure.empty()) {
      // The state changes before the event, so a handler may call Load again at once.
      s = UnitState::Empty;
      Events(format).loadFailed.Invoke(adUnitId, AdErrorInfo{204, failure});
      return;
    }
    s = UnitState::Ready;
    Events(format).loaded.Invoke(adUnitId, Info(format, adUnitId));
  });
}

bool LocalAdvertMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  auto it = units_.find({format, adUnitId});
  return it != units_.end() && it->second == UnitState::Ready;
}

void LocalAdvertMediation::Show(AdFormat format, const std::string& adUnitId) {
  FormatScript& script = Script(format);
  ++script.shows;
  UnitState& state = units_[{format, adUnitId}];
  const AdInfo info = Info(format, adUnitId);
  if (state != UnitState::Ready || script.failShow) {
    const std::string message = state != UnitState::Ready ? "No ad is ready to show" : script.showMessage;
    // The scripted failure is spent even when nothing was ready, and a ready ad is used up by it.
    script.failShow = false;
    if (state == UnitState::Ready) state = UnitState::Empty;
    answers_.After(0.0, [this, format, adUnitId, message, info] {
      Events(format).displayFailed.Invoke(adUnitId, AdErrorInfo{-1, message}, info);
    });
    return;
  }
  state = UnitState::Showing;
  // Each flag serves one show that starts; a failed show returned above and left them set.
  const bool closeEarly = std::exchange(script.closeEarly, false);
  const bool click = std::exchange(script.click, false);
  answers_.After(0.0, [this, format, adUnitId, info, click] {
    Events(format).displayed.Invoke(adUnitId, info);
    if (click) Events(format).clicked.Invoke(adUnitId, info);
  });
  // With showSeconds at 30, an early close hides the ad at 15 and earns no reward.
  const double playFor = closeEarly ? showSeconds / 2.0 : showSeconds;
  answers_.After(playFor, [this, format, adUnitId, info, closeEarly] {
    units_[{format, adUnitId}] = UnitState::Empty;
    if (format == AdFormat::Rewarded && !closeEarly)
      Events(format).rewardReceived.Invoke(adUnitId, reward, info);
    Events(format).hidden.Invoke(adUnitId, info);
  });
}

}  // namespace services
