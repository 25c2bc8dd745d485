// Whole menu clients on the harness around one shared in-process room server: each client has a save
// store (memory-only, as before a login; kept across scene loads, as scene 0 keeps it), the sound
// controller and a ConnectMenu wired to a screen object, label or button for every field the lobby
// touches, as the menu scene's builder will do.
//
// By default a joined room stays in the menu scene: the lobby's room roads are tested up to the join.
// A world made with HandOff::On runs the real hand-off instead: every client knows the map scenes and
// the match controller's template, and a join loads the map (the menu scene's objects then go, except
// the store and, until the controller is placed, the ConnectMenu).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "lobby/ConnectMenu.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/engine/ClientHarness.h"
#include "platform/net/Net.h"
#include "platform/net/NetService.h"
#include "platform/ui/TweenScale.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/RoomControllerBuilder.h"
#include "tests/support/TempDir.h"

namespace lobbytest {

using engine::Engine;
using net::Net;

// The screen objects of ConnectMenu by field name.
inline const std::vector<std::pair<const char*, ConnectMenu::Screen ConnectMenu::*>>& ScreenFields() {
  using M = ConnectMenu;
  static const std::vector<std::pair<const char*, M::Screen M::*>> fields{
      {"selectServerEkrani", &M::selectServerEkrani},
      {"girisEkrani", &M::girisEkrani},
      {"gold_money_buttons", &M::gold_money_buttons},
      {"hangarPerde", &M::hangarPerde},
      {"createEkrani", &M::createEkrani},
      {"lobbyEkrani", &M::lobbyEkrani},
      {"gameSelectEkrani", &M::gameSelectEkrani},
      {"killLimitGO", &M::killLimitGO},
      {"roomNameWarning", &M::roomNameWarning},
      {"createPanelButtons", &M::createPanelButtons},
      {"loadingBarGO", &M::loadingBarGO},
      {"quickBattleDM", &M::quickBattleDM},
      {"quickBattleTDM", &M::quickBattleTDM},
      {"quickBattleNation", &M::quickBattleNation},
      {"quick1vs1", &M::quick1vs1},
      {"gameSelectPanelleri", &M::gameSelectPanelleri},
      {"customButtonGO", &M::customButtonGO},
      {"gameSelectBackButtonGO", &M::gameSelectBackButtonGO},
      {"loobyButtonsGO", &M::loobyButtonsGO},
      {"searcingTheRoom", &M::searcingTheRoom},
      {"randomMapShowCase", &M::randomMapShowCase},
      {"secilenMapShowCase", &M::secilenMapShowCase},
      {"refreshingTextGO", &M::refreshingTextGO},
      {"refreshingCustomTextGO", &M::refreshingCustomTextGO},
  };
  return fields;
}

inline const std::vector<std::pair<const char*, ConnectMenu::Text ConnectMenu::*>>& LabelFields() {
  using M = ConnectMenu;
  static const std::vector<std::pair<const char*, M::Text M::*>> fields{
      {"serverName", &M::serverName},           {"playerLimitLabel", &M::playerLimitLabel},
      {"killLimitText", &M::killLimitText},     {"roomNameLabel", &M::roomNameLabel},
      {"createDurumText", &M::createDurumText}, {"gameSelectInfo", &M::gameSelectInfo},
      {"loadingText", &M::loadingText},         {"refreshingText", &M::refreshingText},
  };
  return fields;
}

enum class HandOff { Off, On };

// The lobby without its hand-off: a joined room stays in the menu scene.
class MenuWithoutHandOff : public ConnectMenu {
 public:
  void OnJoinedRoom() override {}
};

// One client's menu scene. Pointers are read on the client's own thread (inside MenuWorld::Do).
struct MenuScene {
  ConnectMenu* menu = nullptr;
  std::map<std::string, engine::GameObject*> screens;
  std::map<std::string, ui::Label*> labels;
  ui::Button* tdmButton = nullptr;
  ui::Button* ffaButton = nullptr;

  bool shown(const std::string& name) const { return screens.at(name)->activeSelf(); }
  const std::string& text(const std::string& name) const { return labels.at(name)->text(); }
  void ShowAll(bool shown) {
    for (auto& [name, go] : screens) go->SetActive(shown);
  }
  // The screens whose state is `shown`, by name.
  std::vector<std::string> Screens(bool shown) const {
    std::vector<std::string> out;
    for (const auto& [name, go] : screens) {
      if (go->activeSelf() == shown) out.push_back(name);
    }
    return out;
  }
  // Presses a handler by name, as its button would.
  void Press(const std::string& handler) { ASSERT_TRUE(menu->Methods().Call(*menu, handler)) << handler; }
};

inline MenuScene BuildMenuScene(Engine& e, const std::string& playerName, HandOff handOff = HandOff::Off) {
  MenuScene s;
  Engine::ConstructionScope scope(e);
  e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;

  auto* ch0 = e.CreateGameObject("Channel0")->AddComponent<audio::AudioSource>();
  auto* ch1 = e.CreateGameObject("Channel1")->AddComponent<audio::AudioSource>();
  auto* sound = e.CreateGameObject("SoundController")->AddComponent<SoundController>();
  sound->audioSources = {ch0, ch1};
  sound->clickSound = audio::MakeClip("click", 0.05f);
  sound->negative = audio::MakeClip("negative", 0.05f);

  engine::GameObject* menuObject = e.CreateGameObject("ConnectMenu");
  s.menu = handOff == HandOff::On ? menuObject->AddComponent<ConnectMenu>()
                                  : menuObject->AddComponent<MenuWithoutHandOff>();
  ConnectMenu& m = *s.menu;
  for (const auto& [name, field] : ScreenFields()) {
    engine::GameObject* go = e.CreateGameObject(name);
    s.screens[name] = go;
    m.*field = go;
  }
  for (const char* tweened : {"girisEkrani", "selectServerEkrani", "createEkrani"}) {
    s.screens[tweened]->AddComponent<ui::TweenScale>();
  }
  for (const auto& [name, field] : LabelFields()) {
    ui::Label* label = e.CreateGameObject(name)->AddComponent<ui::Label>();
    s.labels[name] = label;
    m.*field = label;
  }
  s.labels["roomNameLabel"]->setText("...");
  s.tdmButton = e.CreateGameObject("tdmButton")->AddComponent<ui::Button>();
  s.ffaButton = e.CreateGameObject("ffaButton")->AddComponent<ui::Button>();
  m.tdmButton = s.tdmButton;
  m.ffaButton = s.ffaButton;

  m.playerName = playerName;
  m.networkVersion = "1.45";
  m.mapsNames = {"Ice Town", "Harbor"};
  m.availableMaps = {AvailableMaps{"Ice Town", nullptr}, AvailableMaps{"Harbor", nullptr}};
  return s;
}

class MenuWorld {
 public:
  static constexpr float kFrame = 0.05f;

  explicit MenuWorld(HandOff handOff = HandOff::Off)
      : server(h.Shared<net::LocalServer>()), handOff_(handOff) {}

  int AddClient(const std::string& playerName) {
    const int index = static_cast<int>(scenes_.size());
    scenes_.emplace_back();
    engine::EngineConfig config;
    config.app.persistentDataPath = dir_.path();
    h.AddClient(config, [this, index, playerName](Engine& e) {
      Net::UseServer(server);
      if (handOff_ == HandOff::On) {
        MapSceneBuilder::RegisterScenes(e);
        RoomControllerBuilder::Register(e);
      }
      scenes_[static_cast<std::size_t>(index)] = BuildMenuScene(e, playerName, handOff_);
      e.Step(kFrame);  // wakes and starts the scene
    });
    return index;
  }

  void Step(int frames = 1) { h.StepAll(kFrame, frames); }
  void StepFor(float seconds) { h.StepAllFor(seconds, kFrame); }

  // Runs `fn` on the client's thread with its menu scene.
  void Do(int client, const std::function<void(MenuScene&)>& fn) {
    h.Run(client, [&](Engine&) { fn(scenes_[static_cast<std::size_t>(client)]); });
  }
  template <class T>
  T Get(int client, const std::function<T(MenuScene&)>& fn) {
    T out{};
    Do(client, [&](MenuScene& s) { out = fn(s); });
    return out;
  }
  void Press(int client, const std::string& handler) {
    Do(client, [&](MenuScene& s) { s.Press(handler); });
  }

  // Steps every client until `pred` holds on `client`; fails the test after `maxFrames`.
  void StepUntil(int client, const std::function<bool()>& pred, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      bool done = false;
      Do(client, [&](MenuScene&) { done = pred(); });
      if (done) return;
      Step();
    }
    ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
  }
  void StepUntilInRoom(int client) {
    StepUntil(client, [] { return Net::InRoom(); });
  }

  bool InRoom(int client) {
    return Get<bool>(client, [](MenuScene&) { return Net::InRoom(); });
  }
  int Clips(int client, const std::string& clip) {
    return Get<int>(client, [&](MenuScene&) { return audio::AudioRecorder::Current().CountClip(clip); });
  }
  int SavedInt(int client, const std::string& key, int defaultValue = -999) {
    return Get<int>(client, [&](MenuScene&) { return SaveManager::GetInt(key, defaultValue); });
  }
  bool Logged(int client, const std::string& fragment) {
    return Get<bool>(client, [&](MenuScene&) { return Engine::Current().log().Contains(fragment); });
  }

 private:
  testsupport::TempDir dir_;  // outlives the clients

 public:
  engine::ClientHarness h;
  net::LocalServer& server;

 private:
  HandOff handOff_;
  std::vector<MenuScene> scenes_;
};

}  // namespace lobbytest
