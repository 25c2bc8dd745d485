#include "app/play/HeadlessRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/save/SaveManager.h"
#include "core/singletons/ScreenFader.h"
#include "core/sound/SoundController.h"
#include "match/MapRegistry.h"
#include "match/SpawnManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Image.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"

namespace {

void BuildStartScene(engine::Engine& e) {
  auto* store = e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
  store->IsDontDestroyOnLoad = true;

  auto* faderObject = e.CreateGameObject("ScreenFader");
  auto* image = faderObject->AddComponent<ui::Image>();
  image->setColor(ui::Color::black());
  faderObject->AddComponent<ScreenFader>()->fadeImage = image;

  auto* sound = e.CreateGameObject("SoundController")->AddComponent<SoundController>();
  for (int i = 0; i < 2; ++i) {
    auto* channel = e.CreateGameObject("Channel" + std::to_string(i), &sound->transform());
    sound->audioSources.push_back(channel->AddComponent<audio::AudioSource>());
  }
  sound->ayarlanacakKaynaklar = sound->audioSources;
  sound->clickSound = audio::ClipLibrary::Current().Register("click", 0.15f);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void HeadlessRun::Boot() {
  game_.scenes().Register(0, "Start", BuildStartScene);
  try {
    MapSceneBuilder::RegisterScenes(game_);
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
  game_.Step(kStep);
  const auto& scene = engine::SceneManager::GetActiveScene();
  std::printf("scene %d \"%s\" loaded: %zu objects\n", scene.buildIndex, scene.name.c_str(),
              game_.objectCount());

  SaveManager* store = SaveManager::Instance();
  const std::string folder = SaveManager::GetPersistenPath();
  std::printf("store: data folder %s\n", folder.c_str());
  std::printf("store: login method %d (no login yet: values stay in the memory-only list)\n",
              store->loginInfo ? static_cast<int>(store->loginInfo->loginMethod) : -1);

  // The start-up scene fades in from black, as the login screen asks when it starts.
  ScreenFader::FadeToTransparent([] { std::printf("fader: transparent, touches pass\n"); });

  SaveManager::SetInt("TotalCoin", SaveManager::GetInt("TotalCoin") + 150);
  SaveManager::SetFloat("Ses", 0.75f);
  SaveManager::SetString("FromSingle", "0");
  std::printf(
      "store: memory-only list has %zu entries: TotalCoin=%d Ses=%.2f FromSingle=\"%s\" (as int %d)\n",
      store->dataCacheForNotLoginedUser()->size(), SaveManager::GetInt("TotalCoin"),
      SaveManager::GetFloat("Ses"), SaveManager::GetString("FromSingle").c_str(),
      SaveManager::GetInt("FromSingle"));
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();

  // Without a login method a forced write writes the login record only.
  store->SaveLocal(true);
  const std::string loginFile = folder + "/" + SaveManager::kLoginFileName;
  std::printf("store: wrote %s: %s\n", loginFile.c_str(), ReadText(loginFile).c_str());
  store->LoadLoginInfo();
  std::printf("store: read it back: login method %d\n", static_cast<int>(store->loginInfo->loginMethod));
  std::printf("store: a guest named \"Guest1234\" would save to %s\n",
              SaveManager::ProfileFilePath("Guest1234").c_str());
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
  if (scene.name != mapName || !spawns) {
    std::printf("map: \"%s\" did not load\n", mapName.c_str());
    return false;
  }
  const nav::NavMesh* mesh = game_.Service<nav::NavWorld>().navMesh();
  std::printf("scene %d \"%s\" loaded: %zu objects, %zu colliders, %d navigation polygons\n",
              scene.buildIndex, scene.name.c_str(), game_.objectCount(),
              physics::PhysicsWorld::Of(game_).colliderCount(), mesh ? mesh->polygonCount() : 0);
  std::printf("map: spawn points A %zu, B %zu; buy spots %zu; ladders %zu\n", spawns->SpawnPointsA.size(),
              spawns->SpawnPointsB.size(), spawns->BuySpots.size(), spawns->Ladders.size());
  return true;
}

void HeadlessRun::RunFrames(int count) {
  if (count > 0) game_.StepFrames(count, kStep);
}

void HeadlessRun::PrintSummary() const {
  for (const auto& p : audio::AudioRecorder::Current().sounds()) {
    std::printf("sound: %s on %s at %.2f s\n", p.clip.c_str(), p.source.c_str(), p.time);
  }
  std::printf("ran %d frames, game time %.2f s\n", engine::Time::frameCount(), engine::Time::time());
}
