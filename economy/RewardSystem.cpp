#include "economy/RewardSystem.h"

#include "core/singletons/LastWoken.h"

RewardSystem* RewardSystem::Static() {
  return LastWoken<RewardSystem>::Get();
}

void RewardSystem::Start() {
  LastWoken<RewardSystem>::Set(this);
}
