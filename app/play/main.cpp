// The headless game: boots the runtime into scene 0 and runs frames at a fixed step.
//
// Scene 0 holds the save store (kept across scenes), the screen fader and the sound player. Before any
// login the store keeps values in its memory-only list; the run shows that list at work and the login
// record file it writes and reads back in the data folder. With --map or --server the run then plays
// a match through the lobby's hand-off (MatchRun.h): offline, or on a room server.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/play/MatchRun.h"
#include "core/save/SaveManager.h"
#include "core/singletons/ScreenFader.h"
#include "core/sound/SoundController.h"
#include "match/MapRegistry.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/ui/Image.h"
#include "scenes/MapSceneBuilder.h"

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

int main(int argc, char** argv) {
  CLI::App cli{"Headless game client"};
  std::string dataDir = "build/profile-data";
  int frames = 120;
  unsigned seed = 12345;
  std::string mapName;
  cli.add_option("--data", dataDir, "folder for the player's saved data");
  cli.add_option("--map", mapName, "after the start-up scene, load this map's scene (its MapName)");
  cli.add_option("--frames", frames, "frames to run");
  cli.add_option("--seed", seed, "random seed");
  std::string server;
  cli.add_option("--server", server, "room server host:port: play the match there (default: offline)");
  MatchRun::Options match;
  cli.add_option("--round", match.roundDuration, "round length in seconds of the match's room");
  cli.add_option("--name", match.name, "the player's name in the room");
  cli.add_option("--room", match.room, "the room's name (online: \"play \" + the map by default)");
  cli.add_option("--bot-kills", match.botKillEvery, "seconds between the scripted bot kills; 0: none");
  CLI11_PARSE(cli, argc, argv);

  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  engine::EngineConfig config;
  config.seed = seed;
  config.app.persistentDataPath = std::filesystem::absolute(dataDir, ec).lexically_normal().string();
  engine::Engine game(config);
  if (!server.empty() && !net::Net::SetServerAddress(server)) {
    std::fprintf(stderr, "play: bad --server address '%s' (want host:port)\n", server.c_str());
    return 2;
  }
  game.log().setListener([](const engine::LogEntry& e) { std::printf("log: %s\n", e.text.c_str()); });

  game.scenes().Register(0, "Start", BuildStartScene);
  bool mapsRegistered = false;
  try {
    MapSceneBuilder::RegisterScenes(game);
    mapsRegistered = true;
  } catch (const engine::DataError& e) {
    std::printf("maps: %s\n", e.what());  // the start-up scene still runs; no map scene can load
  }
  engine::SceneManager::LoadScene(0);
  game.Step(1.f / 60.f);
  const auto& scene = engine::SceneManager::GetActiveScene();
  std::printf("scene %d \"%s\" loaded: %zu objects\n", scene.buildIndex, scene.name.c_str(),
              game.objectCount());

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

  const int framesLeft = frames - 1;
  if (!mapName.empty() || !server.empty()) {
    if (!mapsRegistered) return 2;
    match.map = mapName;
    match.server = server;
    match.frames = framesLeft;
    return MatchRun::Run(game, match);
  }

  game.StepFrames(framesLeft, 1.f / 60.f);
  for (const auto& p : audio::AudioRecorder::Current().sounds()) {
    std::printf("sound: %s on %s at %.2f s\n", p.clip.c_str(), p.source.c_str(), p.time);
  }
  std::printf("ran %d frames, game time %.2f s\n", engine::Time::frameCount(), engine::Time::time());
  return 0;
}
