#include "ai/Spawner.h"

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"

Spawner* Spawner::Static() {
  return LastWoken<Spawner>::Get();
}

void Spawner::Awake() {
  LastWoken<Spawner>::Set(this);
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
