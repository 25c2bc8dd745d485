#include "ai/Spawner.h"

#include "core/save/SaveManager.h"

namespace {
thread_local engine::Ref<Spawner> tStatic;  // the one that woke last on this client
}  // namespace

Spawner* Spawner::Static() {
  return tStatic.get();
}

void Spawner::Awake() {
  tStatic = this;
}

void Spawner::Start() {
  ghostMode = SaveManager::GetInt("ghostMode", 0) != 0;
  singleMode = SaveManager::GetInt("SingleMode", 0) != 0;
}

void Spawner::Resetle() {
  ghostKill = 0;
  ghostDeath = 0;
}

void Spawner::RakipOlustur(int /*teamID*/) {
  // Not built yet: the ghost-mode bot teams come with the AI bots.
}

void Spawner::TeamNewUpdate() {
  // Not built yet: the test switch's placeholder comes with the AI bots.
}
