/*
 * Makes the SpawnManager that woke last reachable through Static().
 */
#include "match/SpawnManager.h"

#include "core/singletons/LastWoken.h"

SpawnManager* SpawnManager::Static() {
  return LastWoken<SpawnManager>::Get();
}

void SpawnManager::Awake() {
  LastWoken<SpawnManager>::Set(this);
}
