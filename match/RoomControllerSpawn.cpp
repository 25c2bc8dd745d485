// RoomController: the spawn and respawn of the local soldier: PrepareRespawn with the welcome camera,
// the respawn countdown, the spawn point draws, SpawnPlayer and the purchase window.
#include <cstdint>
#include <cstdlib>

#include "ai/CheckpointManager.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "player/BuyMenu.h"
#include "player/FPSMouseLook.h"
#include "player/PlayerNetwork.h"

using net::Net;

namespace {

// The entry `index` of `points`, or nullptr when the list does not hold it (or holds an empty entry).
engine::GameObject* PointAt(const RoomController::Objects& points, long long index) {
  if (index < 0 || index >= static_cast<long long>(points.size())) return nullptr;
  return points[static_cast<std::size_t>(index)].get();
}

}  // namespace

void RoomController::SwitchWelcomeCamera(bool on) {
  if (engine::GameObject* cam = welcomeCameraTransform.get()) cam->SetActive(on);
  if (engine::Camera* c = welcomeCamera.get(); c && on) c->setEnabled(true);
}

// ---- PrepareRespawn and the countdown --------------------------------------------------------------------

void RoomController::PrepareRespawn(int team, bool wasSwitched) {
  if (wasSwitched) {
    showOptions = false;
  } else if (BuyMenu* b = bm.get()) {
    b->ResetSelectedWeapons();
  }
  PlayerNetwork* soldier = ourPlayer.get();
  if (team < 0) {
    // A death: the welcome camera orbits the killer, found in the roster by player id.
    const long long killerID = -static_cast<long long>(team);
    engine::Transform* killer = nullptr;
    for (std::size_t i = playersAI.size(); i-- > 0;) {
      engine::GameObject* go = playersAI[i].get();
      if (!go) {
        playersAI.erase(playersAI.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      const PlayerNetworkInfo* card = go->GetComponent<PlayerNetworkInfo>();
      if (card && card->playerID == killerID) killer = &go->transform();
    }
    engine::Transform* target = killer;
    if (soldier) {
      engine::GameObject* cam = welcomeCameraTransform.get();
      if (cam && soldier->thisT) cam->transform().setPosition(soldier->thisT->position());
      if (!killer) {
        audio::AudioSource* body = soldier->playerAudio.get();
        target = body ? &body->transform() : nullptr;
      }
    }
    SwitchWelcomeCamera(true);
    if (FPSMouseLook* look = cameraMouseLook.get()) look->AssignTarget(target);
  } else {
    if (soldier) soldier->gameObject().SetActive(false);
    RestoreWelcomeCamera();
    if (Net::InRoom()) {
      net::Properties props;
      props["Team"] = static_cast<std::int32_t>(team);
      props["PlayerHP"] = std::int32_t{-1};
      props["PlayerArmor"] = std::int32_t{-1};
      Net::LocalPlayer().SetProperties(props);
    }
  }
  if (currentGameStatus == 0) {
    StopRoutine(respawnCountdown);
    respawnCountdown = StartRoutine(RespawnCountdown());
  }
  if (wasSwitched) JoinedTeam(team);
}

engine::Routine RoomController::RespawnCountdown() {
  if (Nuvio_Control* hud = Nuvio_Control::Static()) hud->SpawnButtonlariniKapat();
  currentRespawnTime = waitBeforeRespawn;
  while (currentRespawnTime > 1) {
    currentRespawnTime -= 1;
    co_await engine::WaitSeconds(1.f);
  }
  currentRespawnTime = -1;
  if (Nuvio_Control* hud = Nuvio_Control::Static()) hud->SpawnButtonlariniAcZorunlu();
}

// ---- the spawn ----------------------------------------------------------------------------------------

engine::GameObject* RoomController::ChooseSpawnPoint(int team) {
  if (currentGameMode == "TDM") {
    // Team A's list decides for both teams whether the map has points at all.
    if (teamASpawnPoints.empty()) return nullptr;
    const Objects& points = team == 1 ? teamASpawnPoints : teamBSpawnPoints;
    if (points.empty()) return nullptr;
    // The draw never reaches the list's last point unless it is the only one (an empty range gives 0).
    const int count = static_cast<int>(points.size());
    return PointAt(points, engine::Random::Range(0, count - 1));
  }
  if (currentGameMode == "FFA") {
    const long long countA = static_cast<long long>(teamASpawnPoints.size());
    const int c = static_cast<int>(countA + static_cast<long long>(teamBSpawnPoints.size()));
    const long long i = std::llabs(static_cast<long long>(engine::Random::Range(2 - c, c - 2)));
    return i < countA ? PointAt(teamASpawnPoints, i) : PointAt(teamBSpawnPoints, i - countA);
  }
  return nullptr;
}

void RoomController::SpawnPlayer(int team) {
  PlayerNetwork* soldier = ourPlayer.get();
  if (soldier) soldier->gameObject().SetActive(false);
  if (team != 1 && team != 2) {
    // A spectator watches from the welcome camera's set-up pose.
    RestoreWelcomeCamera();
    if (FPSMouseLook* look = cameraMouseLook.get()) look->AssignTarget(nullptr);
    team = 0;
  } else {
    engine::GameObject* point = ChooseSpawnPoint(team);
    // A campaign level starts and respawns at the saved checkpoint instead of a team point.
    engine::GameObject* pose = point;
    if (singleMode) {
      CheckpointManager* checkpoints = CheckpointManager::Instance();
      if (checkpoints) checkpoints->StartCheckpoints();
      pose = checkpoints ? checkpoints->lastCheckPoint.get() : nullptr;
    }
    if (soldier) {
      if (pose) {
        soldier->transform().SetPositionAndRotation(pose->transform().position(),
                                                    pose->transform().rotation());
        soldier->gameObject().SetActive(true);
        if (PlayerWeapons* weapons = soldier->playerWeapons.get()) weapons->gameObject().SetActive(true);
        soldier->PoolSpawn();
      }
    } else if (pose && Net::IsConnected() && Net::InRoom()) {
      engine::GameObject* created =
          Net::Instantiate(playerTemplate, pose->transform().position(), pose->transform().rotation());
      if (created) ourPlayer = created->GetComponent<PlayerNetwork>();
    }
    if (BuyMenu* b = bm.get()) {
      b->lastSelectedWeapon = 1;
      b->Invoke("ApplySelectedWeapons", kApplyWeaponsDelay);
    }
    SwitchWelcomeCamera(false);
    StopRoutine(purchaseTimer_);
    purchaseTimer_ = StartRoutine(PurchaseTimer());
  }
  if (Net::InRoom() && PlayerInt(Net::LocalPlayer(), "Team") != team)
    Net::LocalPlayer().SetProperties({{"Team", static_cast<std::int32_t>(team)}});
  currentRespawnTime = -1;
}

engine::Routine RoomController::PurchaseTimer() {
  timeToPurchase = kPurchaseSeconds;
  while (timeToPurchase > 0) {
    co_await engine::WaitSeconds(1.f);
    timeToPurchase -= 1;
  }
}
