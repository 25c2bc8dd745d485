// The services library's side of ServiceFacades: scene 0's core classes reach the advert manager,
// the analytics events and the login-side social layer through it.
//
// Callers may rely on: each operation is the facade's own (ADSManager::IsRewardedLoaded on the
// singleton, false without one; AnalyticsManager::FireGameEvent; FacebookManagerNew's calls).
#pragma once

#include "core/facades/ServiceFacades.h"

class GameServiceFacades : public ServiceFacades {
 public:
  bool IsRewardedLoaded() override;
  void FireGameEvent(AnalyticsEvent e) override;
  void FacebookInit(Done callback) override;
  void FacebookLogin(Done callback) override;
  void FacebookLogout() override;
  void FacebookGetUserProfile(ProfileDone callback) override;
  std::string FacebookGetUniqueID() override;

  // Installs these facades for the current client.
  static void InstallForClient();
};
