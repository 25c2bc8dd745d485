// Whole game clients on the harness, brought into a match the way the game does it: a save store kept
// across scenes (as scene 0 keeps it), the menu scene from its builder, the map scenes and the match
// controller's template registered, and ConnectMenu::JoinCreateRoom asking for the room, so every
// match comes through the real hand-off. Clients share one in-process room server, or go offline.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "core/sound/SoundController.h"
#include "lobby/ConnectMenu.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/ClientHarness.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "player/PlayerNetwork.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/RoomControllerBuilder.h"
#include "tests/support/TempDir.h"

namespace matchtest {

using engine::Engine;
using net::Net;

struct RoomRequest {
  std::string room = "R";
  std::string map = "Ice Town";
  std::string mode = "TDM";
  float roundDuration = 30.f;
  int killLimit = -1;
  bool offline = false;
  // "QuickPlayMode": with it the scoreboard chooses the team 0.3 s after the map starts (and asks for
  // the respawn 1.1 s later); without it the player picks with the HUD's team buttons, as Spawn does.
  bool quickPlay = false;
  bool tutorialDone = true;  // "Tutor" 1: the HUD runs as in any match, not as the first-play tutorial
  // "FireOption" 1: the guns fire only on the trigger; by default (0) each gun fires by itself once
  // deployed, as the HUD's set-up has it.
  bool manualFire = false;
};

class MatchWorld {
 public:
  static constexpr float kFrame = 0.05f;

  MatchWorld() : server(h.Shared<net::LocalServer>()) {}

  // A client in the menu scene; `save` runs on its store before anything else (saved keys).
  int AddClient(const std::string& name, const std::function<void()>& save = {}) {
    engine::EngineConfig config;
    config.app.persistentDataPath = dir_.path();
    return h.AddClient(config, [this, name, save](Engine& e) {
      Net::UseServer(server);
      {
        Engine::ConstructionScope scope(e);
        e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
        AddSounds(e);
      }
      if (save) save();
      MapSceneBuilder::RegisterScenes(e);
      MenuSceneBuilder::Register(e);
      RoomControllerBuilder::Register(e);
      engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
      e.Step(kFrame);
      Menu()->playerName = name;
    });
  }

  // The interface sounds, kept across scenes as scene 0 keeps its sound controller: two channels and
  // the clips the match HUD plays, named after their fields.
  static void AddSounds(Engine& e) {
    engine::GameObject* go = e.CreateGameObject("SoundController");
    auto* sound = go->AddComponent<SoundController>();
    for (int i = 0; i < 2; ++i) {
      sound->audioSources.push_back(e.CreateGameObject("Channel" + std::to_string(i), &go->transform())
                                        ->AddComponent<audio::AudioSource>());
    }
    sound->clickSound = audio::MakeClip("click", 0.05f);
    sound->time = audio::MakeClip("time", 0.05f);
    sound->hitmarker = audio::MakeClip("hitmarker", 0.01f);
    sound->hitmarker_head = audio::MakeClip("hitmarker_head", 0.01f);
    sound->screenshot = audio::MakeClip("screenshot", 0.05f);
    e.DontDestroyOnLoad(go);
  }

  static ConnectMenu* Menu() { return Engine::Current().FindObjectOfType<ConnectMenu>(); }

  // Asks the lobby for the room, as a menu button would.
  void Join(int client, const RoomRequest& r = {}) {
    h.Run(client, [&](Engine&) {
      SaveManager::SetInt("QuickPlayMode", r.quickPlay ? 1 : 0);
      SaveManager::SetInt("Tutor", r.tutorialDone ? 1 : 0);
      if (r.manualFire) SaveManager::SetInt("FireOption", 1);
      if (r.offline) {
        ASSERT_TRUE(Net::SetOfflineMode(true));
      }
      ConnectMenu* menu = Menu();
      ASSERT_NE(menu, nullptr);
      menu->StartRoutine(menu->JoinCreateRoom(r.room, r.map, 8, r.mode, r.roundDuration, r.killLimit, true));
    });
  }
  // A client added, joined and set up; the next one joins the same room.
  int Joined(const std::string& name, const RoomRequest& r = {}) {
    const int client = AddClient(name);
    JoinAndSetUp(client, r);
    return client;
  }
  // Joins and steps until the client's controller has finished its set-up.
  void JoinAndSetUp(int client, const RoomRequest& r = {}) {
    Join(client, r);
    StepUntil(
        client, [] { return RoomController::Static() && RoomController::Static()->doneSetup; }, 400);
  }

  void Step(int frames = 1) { h.StepAll(kFrame, frames); }
  void StepFor(float seconds) { h.StepAllFor(seconds, kFrame); }

  void Do(int client, const std::function<void()>& fn) {
    h.Run(client, [&](Engine&) { fn(); });
  }
  // Runs `fn` with the client's match controller (which must exist).
  void WithRc(int client, const std::function<void(RoomController&)>& fn) {
    h.Run(client, [&](Engine&) {
      RoomController* rc = RoomController::Static();
      ASSERT_NE(rc, nullptr);
      fn(*rc);
    });
  }
  template <class T>
  T Get(int client, const std::function<T()>& fn) {
    T out{};
    Do(client, [&] { out = fn(); });
    return out;
  }
  template <class T>
  T Rc(int client, const std::function<T(RoomController&)>& fn) {
    T out{};
    WithRc(client, [&](RoomController& rc) { out = fn(rc); });
    return out;
  }

  // Steps every client until `pred` holds on `client`; fails the test after `maxFrames`.
  bool StepUntil(int client, const std::function<bool()>& pred, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (Get<bool>(client, pred)) return true;
      Step();
    }
    ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
    return false;
  }

  int Actor(int client) {
    return Get<int>(client, [] { return Net::LocalPlayer().actorNumber(); });
  }
  bool IsMaster(int client) {
    return Get<bool>(client, [] { return Net::IsMasterClient(); });
  }
  int Status(int client) {
    return Rc<int>(client, [](RoomController& rc) { return rc.currentGameStatus; });
  }
  int RoomInt(int client, const std::string& key) {
    return Get<int>(client, [&] {
      const net::Value* v = Net::RoomProperty(key);
      return v && v->Is<std::int32_t>() ? *v->Get<std::int32_t>() : -999;
    });
  }
  // Sets the local player's "Team", as the team choice does before it asks for the respawn.
  void SetTeam(int client, int team) {
    Do(client, [&] { Net::LocalPlayer().SetProperties({{"Team", static_cast<std::int32_t>(team)}}); });
  }
  // Presses the HUD's button of `team` (1 or 2) and spawns, as the spawn button will, then steps until
  // the local soldier has set itself up.
  void Spawn(int client, int team) {
    WithRc(client, [&](RoomController& rc) {
      Nuvio_Control* hud = Nuvio_Control::Static();
      ASSERT_NE(hud, nullptr) << "the scoreboard hands the HUD over when the map starts";
      if (team == 1) {
        hud->TeamA();
      } else {
        hud->TeamB();
      }
      rc.SpawnPlayer(team);
    });
    StepUntil(client, [] {
      const PlayerNetwork* soldier = RoomController::Static()->ourPlayer.get();
      return soldier && soldier->thisT;
    });
  }
  // The copy, on the current client, of the soldier that `actor` owns; nullptr when there is none.
  static PlayerNetwork* SoldierOf(int actor) {
    for (PlayerNetwork* pn : Engine::Current().FindObjectsOfType<PlayerNetwork>(true)) {
      if (pn->view() && pn->view()->ownerActor() == actor) return pn;
    }
    return nullptr;
  }
  bool Logged(int client, const std::string& fragment) {
    return Get<bool>(client, [&] { return Engine::Current().log().Contains(fragment); });
  }

  // A soldier or bot object of the roster on the client: tagged "Player" with its identity card.
  static PlayerNetworkInfo* AddFighter(int playerID, int team, const std::string& name, int kills = 0) {
    engine::GameObject* go = Engine::Current().CreateGameObject(name);
    go->setTag("Player");
    auto* card = go->AddComponent<PlayerNetworkInfo>();
    card->playerID = playerID;
    card->teamID = team;
    card->playerName = name;
    card->killCount = kills;
    return card;
  }

 private:
  testsupport::TempDir dir_;  // outlives the clients

 public:
  engine::ClientHarness h;
  net::LocalServer& server;
};

}  // namespace matchtest
