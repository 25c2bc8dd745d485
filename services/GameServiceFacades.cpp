/*
 * Forwards the core layer's service calls to the advert, analytics and social classes, so core
 * code needs only the ServiceFacades interface.
 */
#include "services/GameServiceFacades.h"

#include <memory>

#include "services/ADSManager.h"
#include "services/AnalyticsManager.h"
#include "services/FacebookManagerNew.h"

bool GameServiceFacades::IsRewardedLoaded() {
  const ADSManager* ads = ADSManager::Instance();
  return ads && ads->IsRewardedLoaded();
}

void GameServiceFacades::FireGameEvent(AnalyticsEvent e) {
  AnalyticsManager::FireGameEvent(e);
}

void GameServiceFacades::FacebookInit(Done callback) {
  // An empty callback is passed on as it is; FacebookManagerNew tests it before calling.
  FacebookManagerNew::Init(std::move(callback));
}

void GameServiceFacades::FacebookLogin(Done callback) {
  FacebookManagerNew::Login(std::move(callback));
}

void GameServiceFacades::FacebookLogout() {
  FacebookManagerNew::Logout();
}

void GameServiceFacades::FacebookGetUserProfile(ProfileDone callback) {
  FacebookManagerNew::GetUserProfile(std::move(callback));
}

std::string GameServiceFacades::FacebookGetUniqueID() {
  return FacebookManagerNew::GetFacebookUniqueID();
}

void GameServiceFacades::InstallForClient() {
  // Ownership passes to ServiceFacades through the shared pointer; the object has no fields of its
  // own.
  ServiceFacades::Install(std::make_shared<GameServiceFacades>());
}
