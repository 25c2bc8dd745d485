#include "ai/ProbsPoolManager.h"

#include "core/singletons/LastWoken.h"

ProbsPoolManager* ProbsPoolManager::Instance() {
  return LastWoken<ProbsPoolManager>::Get();
}

void ProbsPoolManager::Awake() {
  LastWoken<ProbsPoolManager>::Set(this);
}

void ProbsPoolManager::DropAmmoBox(const engine::Vec3& /*pos*/) {
  // Not built yet: the pickup pools come with the campaign pickups.
}

void ProbsPoolManager::DropHealthBox(const engine::Vec3& /*pos*/) {
  // Not built yet: the pickup pools come with the campaign pickups.
}

void ProbsPoolManager::DropArmorBox(const engine::Vec3& /*pos*/) {
  // Not built yet: the pickup pools come with the campaign pickups.
}

void ProbsPoolManager::DropMoneyBox(const engine::Vec3& /*pos*/) {
  // Not built yet: the pickup pools come with the campaign pickups.
}

void ProbsPoolManager::DropMoneyBagVideo(const engine::Vec3& /*pos*/) {
  // Not built yet: the pickup pools come with the campaign pickups.
}

void ProbsPoolManager::DropHealthKit(const engine::Vec3& /*pos*/) {
  // Not built yet: the pickup pools come with the campaign pickups.
}
