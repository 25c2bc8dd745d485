// The headless game: boots the runtime into scene 0 and runs frames at a fixed step.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "platform/engine/Engine.h"

int main(int argc, char** argv) {
  CLI::App cli{"Headless game client"};
  std::string dataDir = "build/profile-data";
  int frames = 120;
  unsigned seed = 12345;
  cli.add_option("--data", dataDir, "folder for the player's saved data");
  cli.add_option("--frames", frames, "frames to run");
  cli.add_option("--seed", seed, "random seed");
  CLI11_PARSE(cli, argc, argv);

  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  engine::EngineConfig config;
  config.seed = seed;
  config.app.persistentDataPath = std::filesystem::absolute(dataDir, ec).string();
  engine::Engine game(config);
  game.log().setListener([](const engine::LogEntry& e) { std::printf("log: %s\n", e.text.c_str()); });

  game.scenes().Register(0, "Start", [](engine::Engine& e) { e.CreateGameObject("Main Camera"); });
  engine::SceneManager::LoadScene(0);
  game.Step(1.f / 60.f);
  const auto& scene = engine::SceneManager::GetActiveScene();
  std::printf("scene %d \"%s\" loaded: %zu objects (start-up scene is empty for now)\n", scene.buildIndex,
              scene.name.c_str(), game.objectCount());
  game.StepFrames(frames - 1, 1.f / 60.f);
  std::printf("ran %d frames, game time %.2f s\n", engine::Time::frameCount(), engine::Time::time());
  return 0;
}
