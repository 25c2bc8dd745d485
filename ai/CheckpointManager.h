// The checkpoint registry of a campaign level: where the player starts and respawns in the level, from
// the checkpoint saved in the profile.
//
// Callers may rely on:
// - Instance() is the registry of the loaded level (set when it wakes), nullptr outside a campaign
//   level and once its scene is gone.
// - checkpoints holds, at index n, the spot whose checkpointID is n (gathered from the scene's
//   Checkpoint components when the registry wakes; an id no spot has stays an absent entry).
// - When the registry starts (the level start): "Checkpoint" becomes 0 while the tutorial is not
//   finished ("Tutor" 0) and when it is outside 0..2 (3 or more, or a negative number from a damaged
//   profile); then GetLastCheckPoint.
// - GetLastCheckPoint: savedCheckPointID = "Checkpoint"; lastCheckPoint = checkpoints[savedCheckPointID],
//   whose trigger collider is switched off and whose first child (its marker) is destroyed. A saved
//   number the level has no spot for counts as 0 (savedCheckPointID 0, spot 0), with a logged error;
//   without a spot 0 lastCheckPoint stays absent.
// - StartCheckpoints: 0.5 s later MonsterSpawnerManager::ActivateSpawner(savedCheckPointID). Reset:
//   0.5 s later the enemy pool is reset and every zone switched off. Either does nothing in a level
//   without the registry or pool it needs (the tutorial map).
// - ApplyNewCheckPoint(id) saves "Checkpoint" = id and runs GetLastCheckPoint.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class CheckpointManager : public engine::Component {
 public:
  static CheckpointManager* Instance();
  static thread_local int savedCheckPointID;

  std::vector<engine::Ref<engine::GameObject>> checkpoints;  // start pose of checkpoint n at index n
  engine::Ref<engine::GameObject> lastCheckPoint;            // the saved checkpoint's spot
  bool sonLevel = false;                                     // this level is the campaign's last

  void Awake() override;
  void Start() override;

  void GetLastCheckPoint();
  void ApplyNewCheckPoint(int comingCheckpointID);
  // After 0.5 s, the level's spawn zones are reset to the saved checkpoint's zone (every spawn).
  void StartCheckpoints();
  // After 0.5 s, every pooled enemy goes back to the pool and every zone is switched off.
  void Reset();

 private:
  static constexpr float kDelaySeconds = 0.5f;
  engine::Routine ActivateSavedZone();
  engine::Routine ResetLevel();
};
