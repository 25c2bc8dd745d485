/*
 * Keeps at most one checkpoint zone of a level running. ActivateSpawner first brings the level to
 * a closed state, zones off and doors shut, and only then turns the chosen zone on. Awake
 * publishes the object that instance() hands out.
 */
#include "ai/MonsterSpawnerManager.h"

#include <string>

#include "core/singletons/LastWoken.h"
#include "platform/engine/Debug.h"

namespace {

void SwitchZone(const engine::Ref<VornakAI::SpawnerProximity>& zone, bool on) {
  if (VornakAI::SpawnerProximity* z = zone.get()) z->gameObject().SetActive(on);
}

}  // namespace

MonsterSpawnerManager* MonsterSpawnerManager::instance() {
  return LastWoken<MonsterSpawnerManager>::Get();
}

void MonsterSpawnerManager::Awake() {
  LastWoken<MonsterSpawnerManager>::Set(this);
}

void MonsterSpawnerManager::ActivateSpawner(int spawnerID) {
  DeacticeAllSpawners();
  CloseDoors();
  // Covers zones listed in spawners but not in allSpawners. The chosen zone goes off here too, so
  // turning it on below is a real restart.
  for (const auto& zone : spawners) SwitchZone(zone, false);
  // The number is the saved checkpoint: it indexes nothing before it is checked.
  if (spawnerID < 0 || spawnerID >= static_cast<int>(spawners.size()) ||
      !spawners[static_cast<std::size_t>(spawnerID)]) {
    engine::Debug::LogError("MonsterSpawnerManager: no zone for checkpoint " + std::to_string(spawnerID));
    return;
  }
  SwitchZone(spawners[static_cast<std::size_t>(spawnerID)], true);
}

void MonsterSpawnerManager::DeacticeAllSpawners() {
  for (const auto& zone : allSpawners) SwitchZone(zone, false);
}

void MonsterSpawnerManager::CloseDoors() {
  for (const auto& door : doors) {
    if (DoorManager* d = door.get()) d->Close();
  }
}
