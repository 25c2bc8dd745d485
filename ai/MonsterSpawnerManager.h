// The zone registry of a campaign level: which spawn zone starts at which checkpoint, every zone and
// every door of the level.
//
// Callers may rely on:
// - instance() is the registry of the loaded level (set when it wakes), nullptr without one (the
//   tutorial map): its callers then do nothing.
// - ActivateSpawner(id): DeacticeAllSpawners, CloseDoors, every entry of spawners off, then entry id
//   on, which restarts it with its full batch count. An id without a zone (outside the list, or an
//   empty entry) leaves every zone off, with a logged error.
// - DeacticeAllSpawners: every zone of allSpawners off (their routines stop; released enemies stay).
// - CloseDoors: every door's "open" false, its volume and its component off.
#pragma once

#include <vector>

#include "ai/DoorManager.h"
#include "ai/SpawnerProximity.h"
#include "platform/engine/Component.h"

class MonsterSpawnerManager : public engine::Component {
 public:
  static MonsterSpawnerManager* instance();

  std::vector<engine::Ref<VornakAI::SpawnerProximity>> spawners;  // entry n starts at checkpoint n
  std::vector<engine::Ref<VornakAI::SpawnerProximity>> allSpawners;
  std::vector<engine::Ref<DoorManager>> doors;

  void Awake() override;

  void ActivateSpawner(int spawnerID);
  void DeacticeAllSpawners();
  void CloseDoors();
};
