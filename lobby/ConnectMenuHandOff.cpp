// ConnectMenu: the hand-off of a joined room to its map scene and the match controller.
#include <algorithm>

#include "core/save/SaveManager.h"
#include "lobby/ConnectMenu.h"
#include "match/RoomController.h"
#include "match/SpawnManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"

using net::Net;

namespace {

std::string Percent(float progress) {
  return "%" + std::to_string(static_cast<int>(progress * 100.f));
}

void CopyPoints(const std::vector<engine::Ref<engine::GameObject>>& from,
                std::vector<engine::Ref<engine::GameObject>>& to) {
  const std::size_t n = std::min(from.size(), to.size());
  for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
}

}  // namespace

void ConnectMenu::OnEnable() {
  engine::SceneManager::sceneLoaded().Subscribe([this](const engine::SceneInfo& s) { OnSceneLoaded(s); },
                                                this);
}

void ConnectMenu::OnDisable() {
  engine::SceneManager::sceneLoaded().UnsubscribeOwner(this);
}

void ConnectMenu::OnJoinedRoom() {
  net::Properties props;
  props["UlkeInt"] = static_cast<std::int32_t>(SaveManager::GetInt("UlkeInt", 0));
  props["RakipUlkeInt"] = static_cast<std::int32_t>(SaveManager::GetInt("GelenUlke", 0));
  props["ArmorLv"] = static_cast<std::int32_t>(SaveManager::GetInt("ArmorSeviye", 0));
  Net::LocalPlayer().SetProperties(props);
  // Held until the match controller has started in the map scene.
  Net::SetDispatchPaused(true);
  StartRoutine(Loading());
}

engine::Routine ConnectMenu::Loading() {
  if (!Net::InRoom()) co_return;
  // "MapName" is the creator's to choose and becomes a scene load here: only a shipped map goes.
  const net::Value* value = Net::RoomProperty("MapName");
  const std::string* mapName = value ? value->Get<std::string>() : nullptr;
  std::string problem = mapName ? MapProblem(*mapName) : "the room names no map";
  if (problem.empty() && engine().scenes().IndexOf(*mapName) < 0)
    problem = "\"" + *mapName + "\" has no scene";
  if (!problem.empty()) {
    engine::Debug::LogWarning("ConnectMenu.Loading: room \"" + Net::RoomName() + "\" left: " + problem);
    Net::LeaveRoom();
    Net::SetDispatchPaused(false);
    ResetAfterJoinFailure();  // stops this routine too
    co_return;
  }

  // The menu controller must outlive the load to place the match controller.
  engine().DontDestroyOnLoad(&gameObject());
  ao = engine::SceneManager::LoadSceneAsync(*mapName);
  const std::shared_ptr<engine::AsyncOperation> load = ao;
  SetText(loadingText, Percent(load->progress));
  while (!load->isDone) {
    if (ui::ProgressBar* bar = searchingBar.get()) bar->setValue(load->progress);
    SetText(loadingText, Percent(load->progress));
    co_await engine::NextFrame();
  }
}

void ConnectMenu::OnSceneLoaded(const engine::SceneInfo& scene) {
  if (scene.buildIndex <= 1) return;
  SpawnManager* spawns = SpawnManager::Static();
  engine::GameObject* welcome = spawns ? spawns->WelcomeCamera.get() : nullptr;
  if (!welcome) return AbandonMatch("scene \"" + scene.name + "\" has no spawn registry or welcome camera");

  engine::Transform& pose = welcome->transform();
  engine::GameObject* go = engine().Instantiate(roomControllerTemplate, pose.position(), pose.rotation());
  RoomController* rc = go ? go->GetComponent<RoomController>() : nullptr;
  if (!rc) {
    if (go) engine().Destroy(go);
    return AbandonMatch("template \"" + roomControllerTemplate + "\" gives no match controller");
  }
  CopyPoints(spawns->SpawnPointsA, rc->teamASpawnPoints);
  CopyPoints(spawns->SpawnPointsB, rc->teamBSpawnPoints);
  // From here on the match controller is the scene's authority; the menu scene brings a fresh lobby.
  engine().Destroy(&gameObject());
}

void ConnectMenu::AbandonMatch(const std::string& why) {
  engine::Debug::LogError("ConnectMenu: " + why + "; leaving the room for the menu");
  Net::LeaveRoom();
  Net::SetDispatchPaused(false);
  engine().Destroy(&gameObject());
  engine::SceneManager::LoadScene(1);
}
