/*
 * Ties the billboard service's life to the game's events. Initiliaze only wires the handlers, and
 * from then on a local spawn starts the service with that player's camera, while entering scene 0
 * ends it.
 */
#include "services/BriskController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/BillboardAds.h"
#include "player/PlayerNetwork.h"

void BriskController::Initiliaze() {
  engine::SceneManager::activeSceneChanged().Subscribe(&BriskController::OnActiveSceneChanged);
  services::BillboardAds::adDelivered().Subscribe(&BriskController::OnAdDelivered);
  services::BillboardAds::unitViewed().Subscribe(&BriskController::OnUnitViewed);
  PlayerNetwork::OnPlayerSpawn.Subscribe(&BriskController::GameManager_OnPlayerSpawnEvent);
}

void BriskController::GameManager_OnPlayerSpawnEvent(engine::Camera* camera) {
  services::BillboardAds& billboards = services::BillboardAds::Current();
  // The camera is handed over before Initialize, so the service already has it when it starts.
  billboards.SetMainCamera(camera);
  engine::Debug::Log("Player spawned");
  billboards.Initialize(services::BillboardUser{});
}

void BriskController::OnActiveSceneChanged(const engine::SceneInfo& /*previous*/,
                                           const engine::SceneInfo& next) {
  // Only the scene being entered counts: a change between two maps leaves the service running.
  if (next.buildIndex == 0) services::BillboardAds::Current().Terminate();
}

void BriskController::OnAdDelivered(const services::BillboardAd& /*ad*/) {}

void BriskController::OnUnitViewed(const services::BillboardAd& /*ad*/) {}
