// One client with the menu scene as its builder makes it (the wallet, the arsenal and the lobby on
// the shipped catalogue), a save store in its memory-only list (as before a login) and a sound
// player whose clips the tests count.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "economy/SilahSecim.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "player/WeaponCatalogue.h"
#include "scenes/MenuSceneBuilder.h"
#include "tests/support/TempDir.h"

namespace economytest {

class MenuEconomy : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  MenuEconomy() : e(Config(dir.path())) {
    ResetStatics();
    engine::Engine::ConstructionScope scope(e);
    e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
    engine::GameObject* soundObject = e.CreateGameObject("SoundController");
    sound = soundObject->AddComponent<SoundController>();
    for (int i = 0; i < 2; ++i)
      sound->audioSources.push_back(
          e.CreateGameObject("Channel" + std::to_string(i), &soundObject->transform())
              ->AddComponent<audio::AudioSource>());
    sound->clickSound = audio::MakeClip("click", 0.05f);
    sound->odul = audio::MakeClip("odul", 0.02f);
    sound->gem = audio::MakeClip("gem", 0.02f);
    sound->registerCash = audio::MakeClip("registerCash", 0.05f);
    sound->equip = audio::MakeClip("equip", 0.05f);
  }

  // Builds the menu scene (the save keys set before this are what its start reads) and starts it.
  void Open() {
    Build();
    e.Step(kFrame);
  }
  // Builds the menu scene without starting it.
  void Build() {
    MenuSceneBuilder::Build(e, {"Harbor"}, WeaponCatalogue::Shipped());
    wallet = CoinController::Static();
    arsenal = engine::FindObjectOfType<SilahSecim>();
    ASSERT_TRUE(arsenal);
  }

  // Loads the menu scene again (a fresh arsenal, whose start runs on what the store holds now).
  void Reopen() {
    MenuSceneBuilder::Register(e);
    engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
    e.StepFrames(2, kFrame);
    wallet = CoinController::Static();
    arsenal = SilahSecim::Static();
    ASSERT_TRUE(arsenal);
  }

  // A handler of the arsenal, as its button calls it.
  void Call(const std::string& handler) {
    ASSERT_TRUE(arsenal->Methods().Call(*arsenal, handler)) << handler;
  }
  // Presses the button object at `path` (below "Arsenal"); false when it did not take the press.
  bool Press(const std::string& path) {
    engine::GameObject* go = e.Find("Arsenal/" + path);
    EXPECT_TRUE(go) << path;
    auto* button = go ? go->GetComponent<ui::Button>() : nullptr;
    return button && button->Press();
  }
  bool Shown(const SilahSecim::Screen& screen) const { return screen && screen->activeSelf(); }
  bool Enabled(const SilahSecim::Screen& buttonObject) const {
    auto* b = buttonObject ? buttonObject->GetComponent<ui::Button>() : nullptr;
    return b && b->isEnabled();
  }
  static std::string Text(const SilahSecim::Text& label) { return label ? label->text() : "<no label>"; }

  static int Saved(const std::string& key, int fallback = 0) { return SaveManager::GetInt(key, fallback); }
  static void Save(const std::string& key, int value) { SaveManager::SetInt(key, value); }
  int Clips(const std::string& clip) const { return audio::AudioRecorder::Current().CountClip(clip); }
  bool Logged(const std::string& line) { return e.log().Contains(line); }

  testsupport::TempDir dir;
  engine::Engine e;
  SoundController* sound = nullptr;
  CoinController* wallet = nullptr;
  SilahSecim* arsenal = nullptr;

 private:
  static engine::EngineConfig Config(const std::string& path) {
    engine::EngineConfig c;
    c.app.persistentDataPath = path;
    return c;
  }
  // Per-client statics survive from one test to the next on the same thread.
  static void ResetStatics() {
    SilahSecim::gunIndex = 5;
    SilahSecim::pistolIndex = SilahSecim::smgIndex = SilahSecim::rifleIndex = 0;
    SilahSecim::sniperIndex = SilahSecim::shotgunIndex = 0;
    SilahSecim::totalCoin = SilahSecim::totalGold = 0;
    CoinController::totalCoin = CoinController::totalGold = 0;
  }
};

}  // namespace economytest
