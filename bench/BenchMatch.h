// Whole clients for the match benchmarks: each on the harness's shared in-process room server, through
// the menu and the lobby's hand-off into one "Harbor" room "Bench" (team deathmatch, an hour a round),
// spawned on a team.
#pragma once

#include <string>

#include "core/save/SaveManager.h"
#include "lobby/ConnectMenu.h"
#include "match/RoomController.h"
#include "platform/engine/ClientHarness.h"
#include "platform/net/Net.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/RoomControllerBuilder.h"

namespace benchmatch {

// Adds a client named "soldier<i>" saving under `dataDir`, steps every client until its match
// controller is set up (so clients join one at a time, each the room the first one made) and spawns
// its soldier on `team`. -1 when it found no match in 20 s.
inline int AddSoldier(engine::ClientHarness& h, const char* dataDir, int i, int team) {
  net::LocalServer& server = h.Shared<net::LocalServer>();
  engine::EngineConfig config;
  config.app.persistentDataPath = dataDir;
  const int client = h.AddClient(config, [&server, i](engine::Engine& e) {
    net::Net::UseServer(server);
    {
      engine::Engine::ConstructionScope scope(e);
      e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
    }
    MapSceneBuilder::RegisterScenes(e);
    MenuSceneBuilder::Register(e);
    RoomControllerBuilder::Register(e);
    engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
    e.Step(0.05f);
    ConnectMenu* menu = e.FindObjectOfType<ConnectMenu>();
    menu->playerName = "soldier" + std::to_string(i);
    menu->StartRoutine(menu->JoinCreateRoom("Bench", "Harbor", 16, "TDM", 3600.f, -1, true));
  });
  bool ready = false;
  for (int f = 0; f < 400 && !ready; ++f) {
    h.StepAll(0.05f);
    h.Run(client, [&](engine::Engine&) {
      const RoomController* rc = RoomController::Static();
      ready = rc && rc->doneSetup;
    });
  }
  if (!ready) return -1;
  h.Run(client, [team](engine::Engine&) {
    RoomController* rc = RoomController::Static();
    rc->PrepareRespawn(team, true);
    rc->SpawnPlayer(team);
  });
  return client;
}

}  // namespace benchmatch
