// The game's hooks into the in-scene billboard advert service (services::BillboardAds), which draws
// adverts on billboards inside the maps and needs the local player's camera.
//
// Callers may rely on:
// - Initiliaze() subscribes four handlers, every time it is called (once per creation of ADSManager)
//   and never removes them: the engine's active-scene change, the service's two notifications (an
//   advert delivered, a unit viewed; their handlers do nothing), and the local soldier's spawn event
//   PlayerNetwork::OnPlayerSpawn.
// - At each local spawn GameManager_OnPlayerSpawnEvent gives the service the soldier's camera, logs
//   "Player spawned" and initialises the service for a player of unknown age segment and gender,
//   without a callback.
// - Whenever scene 0 (start-up and login) becomes the active scene, the service is terminated.
#pragma once

namespace engine {
class Camera;
struct SceneInfo;
}  // namespace engine

namespace services {
struct BillboardAd;
}

class BriskController {
 public:
  static void Initiliaze();

  static void GameManager_OnPlayerSpawnEvent(engine::Camera* camera);
  static void OnActiveSceneChanged(const engine::SceneInfo& previous, const engine::SceneInfo& next);
  static void OnAdDelivered(const services::BillboardAd& ad);
  static void OnUnitViewed(const services::BillboardAd& ad);
};
