// What the start-up scene's core classes ask of the advert, analytics and social-login facades
// (ADSManager, AnalyticsManager, FacebookManagerNew). Those live in services/, above core, so core
// reaches them only through this interface; the services library implements it (GameServiceFacades)
// and the start-up scene's builder installs it for the client.
//
// Callers may rely on:
// - Until an implementation is installed, the default answers as if the services were absent: no
//   rewarded advert is ready, events go nowhere, the social layer is not initialised (its calls that
//   answer through a callback answer false at once) and has no token.
// - The operations keep the facades' contracts: callbacks run on the main thread, and the social
//   calls may answer inside the call.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/facades/AnalyticsEvent.h"

class ServiceFacades {
 public:
  using Done = std::function<void(bool success)>;
  using ProfileDone =
      std::function<void(bool success, std::optional<std::string> name, std::optional<std::string> id)>;

  virtual ~ServiceFacades() = default;

  // ADSManager::IsRewardedLoaded() of the advert manager's singleton; false without one.
  virtual bool IsRewardedLoaded() = 0;
  // AnalyticsManager::FireGameEvent.
  virtual void FireGameEvent(AnalyticsEvent e) = 0;
  // FacebookManagerNew's login side.
  virtual void FacebookInit(Done callback) = 0;
  virtual void FacebookLogin(Done callback) = 0;
  virtual void FacebookLogout() = 0;
  virtual void FacebookGetUserProfile(ProfileDone callback) = 0;
  virtual std::string FacebookGetUniqueID() = 0;

  static ServiceFacades& Current();
  // Installs the facades for the current client; null restores the default.
  static void Install(std::shared_ptr<ServiceFacades> facades);
};

// The default: no services.
class NoServiceFacades : public ServiceFacades {
 public:
  bool IsRewardedLoaded() override { return false; }
  void FireGameEvent(AnalyticsEvent) override {}
  void FacebookInit(Done callback) override {
    if (callback) callback(false);
  }
  void FacebookLogin(Done callback) override {
    if (callback) callback(false);
  }
  void FacebookLogout() override {}
  void FacebookGetUserProfile(ProfileDone callback) override {
    if (callback) callback(false, std::nullopt, std::nullopt);
  }
  std::string FacebookGetUniqueID() override { return ""; }
};
