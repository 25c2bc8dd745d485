#include "ai/CheckpointManager.h"

#include <string>

#include "ai/Checkpoint.h"
#include "ai/Enemy_Pooling.h"
#include "ai/MonsterSpawnerManager.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

thread_local int CheckpointManager::savedCheckPointID = 0;

namespace {

// Checkpoint numbers kept across a level start: the beginning and the two spots of a level.
constexpr int kStartCheckpoints = 3;

}  // namespace

CheckpointManager* CheckpointManager::Instance() {
  return LastWoken<CheckpointManager>::Get();
}

void CheckpointManager::Awake() {
  LastWoken<CheckpointManager>::Set(this);
  checkpoints.clear();
  for (Checkpoint* spot : engine().FindObjectsOfType<Checkpoint>(true)) {
    // The map's checks keep ids unique and small; an id below 0 could only come from code.
    if (spot->checkpointID < 0) continue;
    const auto id = static_cast<std::size_t>(spot->checkpointID);
    if (checkpoints.size() <= id) checkpoints.resize(id + 1);
    checkpoints[id] = &spot->gameObject();
  }
}

void CheckpointManager::Start() {
  if (SaveManager::GetInt("Tutor", 0) == 0) SaveManager::SetInt("Checkpoint", 0);
  // A level starts from its beginning or one of its two spots; any other number, a negative one from a
  // damaged profile included, starts it from the beginning.
  const int saved = SaveManager::GetInt("Checkpoint", 0);
  if (saved < 0 || saved >= kStartCheckpoints) SaveManager::SetInt("Checkpoint", 0);
  GetLastCheckPoint();
}

void CheckpointManager::GetLastCheckPoint() {
  savedCheckPointID = SaveManager::GetInt("Checkpoint", 0);
  lastCheckPoint.reset();
  // The number comes from the save file: it indexes nothing before it is checked. A number the level has
  // no spot for (the tutorial map has only its beginning) counts as the beginning.
  const auto hasSpot = [this](int id) {
    return id >= 0 && static_cast<std::size_t>(id) < checkpoints.size() &&
           checkpoints[static_cast<std::size_t>(id)];
  };
  if (!hasSpot(savedCheckPointID)) {
    engine::Debug::LogError("CheckpointManager: the level has no checkpoint " +
                            std::to_string(savedCheckPointID) + "; starting from checkpoint 0");
    savedCheckPointID = 0;
    if (!hasSpot(0)) return;
  }
  lastCheckPoint = checkpoints[static_cast<std::size_t>(savedCheckPointID)];
  engine::GameObject* spot = lastCheckPoint.get();
  // The saved spot opens no dialog and shows no marker.
  if (physics::Collider* volume = spot->GetComponent<physics::Collider>()) volume->setEnabled(false);
  if (engine::Transform* marker = spot->transform().GetChild(0)) engine().Destroy(&marker->gameObject());
}

void CheckpointManager::ApplyNewCheckPoint(int comingCheckpointID) {
  SaveManager::SetInt("Checkpoint", comingCheckpointID);
  GetLastCheckPoint();
}

void CheckpointManager::StartCheckpoints() {
  StartRoutine(ActivateSavedZone());
}

void CheckpointManager::Reset() {
  StartRoutine(ResetLevel());
}

engine::Routine CheckpointManager::ActivateSavedZone() {
  co_await engine::WaitSeconds(kDelaySeconds);
  if (MonsterSpawnerManager* zones = MonsterSpawnerManager::instance())
    zones->ActivateSpawner(savedCheckPointID);
}

engine::Routine CheckpointManager::ResetLevel() {
  co_await engine::WaitSeconds(kDelaySeconds);
  if (Enemy_Pooling* pool = Enemy_Pooling::Instance()) pool->ResetEnemyPooling();
  if (MonsterSpawnerManager* zones = MonsterSpawnerManager::instance()) zones->DeacticeAllSpawners();
}
