#include "match/SpawnManager.h"

namespace {
thread_local engine::Ref<SpawnManager> tStatic;  // the one created last on this client
}  // namespace

SpawnManager* SpawnManager::Static() {
  return tStatic.get();
}

void SpawnManager::Awake() {
  tStatic = this;
}
