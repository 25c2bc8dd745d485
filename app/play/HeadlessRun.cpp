/*
 * Boots one engine, loads a map on request, runs frames and prints what it finds. Boot comes
 * first: it registers the scenes and sets mapsRegistered_, which ShowMap checks before it asks for
 * a map. RunFrames advances the same engine at kStep, and PrintSummary reads the sound recorder
 * and the engine's clock at the end. A DataError while registering maps or the menu is printed and
 * the run goes on.
 */
#include "app/play/HeadlessRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/save/SaveManager.h"
#include "match/MapRegistry.h"
#include "match/SpawnManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/AppEnvironment.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/StartSceneBuilder.h"

namespace {

// A file that cannot be opened gives an empty string, so Boot then prints the path with nothing
// after it.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void HeadlessRun::Boot() {
  // The earlier version's preference files are looked for in the data folder, not the phone's.
  services::AppEnvironment::Current().setLegacyPreferencesFolder(engine::Application::persistentDataPath());
  StartSceneBuilder::Register(game_);
  try {
    MapSceneBuilder::RegisterScenes(game_);
    // Reached only when RegisterScenes returns normally; after a DataError the flag stays false
    // and ShowMap turns down every name.
    mapsRegistered_ = true;
  } catch (const engine::DataError& e) {
    std::printf("maps: %s\n", e.what());
  }
  try {
    MenuSceneBuilder::Register(game_);
  } catch (const engine::DataError& e) {
    std::printf("menu: %s\n", e.what());  // the menu scene stays an empty placeholder
  }
  engine::SceneManager::LoadScene(0);
  // One frame runs between the load request and reading the active scene, so the printed object
  // count is the one after that frame.
  game_.Step(kStep);
  const auto& scene = engine::SceneManager::GetActiveScene();
  std::printf("scene %d \"%s\" loaded: %zu objects\n", scene.buildIndex, scene.name.c_str(),
              game_.objectCount());

  SaveManager* store = SaveManager::Instance();
  const std::string folder = SaveManager::GetPersistenPath();
  std::printf("store: data folder %s\n", folder.c_str());
  // -1 is printed when the store holds no login record.
  std::printf("store: login method %d as stored (it logs in by itself once the privacy notice is accepted)\n",
              store->loginInfo ? static_cast<int>(store->loginInfo->loginMethod) : -1);

  // Before any login a forced write writes the login record only.
  store->SaveLocal(true);
  const std::string loginFile = folder + "/" + SaveManager::kLoginFileName;
  std::printf("store: wrote %s: %s\n", loginFile.c_str(), ReadText(loginFile).c_str());
}

bool HeadlessRun::ShowMap(const std::string& mapName) {
  // Only names on the shipped list become scene loads, as in the lobby.
  if (!mapsRegistered_ || !MapRegistry::Shipped().Contains(mapName)) {
    std::printf("map: \"%s\" is not a shipped map\n", mapName.c_str());
    return false;
  }
  engine::SceneManager::LoadScene(mapName);
  game_.Step(kStep);
  const auto& scene = engine::SceneManager::GetActiveScene();
  const SpawnManager* spawns = SpawnManager::Static();
  // Success needs both the requested scene name and a SpawnManager, whose lists are read through
  // this pointer further down.
  if (scene.name != mapName || !spawns) {
    std::printf("map: \"%s\" did not load\n", mapName.c_str());
    return false;
  }
  const nav::NavMesh* mesh = game_.Service<nav::NavWorld>().navMesh();
  // A map without a navigation mesh prints 0 polygons and still counts as loaded.
  std::printf("scene %d \"%s\" loaded: %zu objects, %zu colliders, %d navigation polygons\n",
              scene.buildIndex, scene.name.c_str(), game_.objectCount(),
              physics::PhysicsWorld::Of(game_).colliderCount(), mesh ? mesh->polygonCount() : 0);
  std::printf("map: spawn points A %zu, B %zu; buy spots %zu; ladders %zu\n", spawns->SpawnPointsA.size(),
              spawns->SpawnPointsB.size(), spawns->BuySpots.size(), spawns->Ladders.size());
  return true;
}

void HeadlessRun::RunFrames(int count) {
  // A zero or negative count runs nothing; 120 frames make 2 s of steps.
  if (count > 0) game_.StepFrames(count, kStep);
}

void HeadlessRun::PrintSummary() const {
  for (const auto& p : audio::AudioRecorder::Current().sounds()) {
    std::printf("sound: %s on %s at %.2f s\n", p.clip.c_str(), p.source.c_str(), p.time);
  }
  std::printf("ran %d frames, game time %.2f s\n", engine::Time::frameCount(), engine::Time::time());
}
