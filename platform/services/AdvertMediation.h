// The advert mediation service as the game reaches it: an SDK key, initialisation with its
// initialised event, and per ad unit (interstitial or rewarded) load, readiness and show, with the
// unit's events.
//
// One per client (Current()); the embedded default is LocalAdvertMediation, and Install replaces it.
// Callers may rely on:
// - Every event is raised on the main thread, in the Services phase of a frame after the call that
//   caused it, and names the unit it is about.
// - A unit's load ends in exactly one of loaded (with the ad's revenue per impression) or load failed
//   (with a message). IsReady is true from loaded until the ad is shown.
// - A show of a ready ad raises displayed, then, for a rewarded ad watched to the end, reward received,
//   and hidden when the player closes it; a show that cannot play raises display failed. Showing
//   consumes the ad: the unit must load again.
// - Handlers subscribe to the events of one format (Events(format)); the service never removes them.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Event.h"

namespace services {

enum class AdFormat { Interstitial, Rewarded };

struct AdInfo {
  std::string adUnitId;
  AdFormat format = AdFormat::Rewarded;
  double revenue = 0.0;  // per impression, in currency units
  std::string networkName;
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
  // "Reward: <amount> <label>".
  std::string ToString() const { return "Reward: " + std::to_string(amount) + " " + label; }
};

struct AdUnitEvents {
  engine::Event<const std::string&, const AdInfo&> loaded;
  engine::Event<const std::string&, const AdErrorInfo&> loadFailed;
  engine::Event<const std::string&, const AdInfo&> displayed;
  engine::Event<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
  engine::Event<const std::string&, const AdInfo&> clicked;
  engine::Event<const std::string&, const AdInfo&> hidden;
  engine::Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;  // rewarded only
};

class AdvertMediation {
 public:
  virtual ~AdvertMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the initialisation; `sdkInitialized` follows when it is done.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
  // The service's own diagnostic screen (debug builds open it).
  virtual void ShowMediationDebugger() = 0;

  engine::Event<> sdkInitialized;
  AdUnitEvents& Events(AdFormat format) { return format == AdFormat::Rewarded ? rewarded_ : interstitial_; }

  // The current client's service (the embedded default until one is installed).
  static AdvertMediation& Current();
  // Installs a service for the current client; null restores a fresh embedded default.
  static void Install(std::shared_ptr<AdvertMediation> mediation);

 private:
  AdUnitEvents interstitial_;
  AdUnitEvents rewarded_;
};

}  // namespace services
