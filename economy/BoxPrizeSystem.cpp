#include "economy/BoxPrizeSystem.h"

#include "core/singletons/LastWoken.h"

BoxPrizeSystem* BoxPrizeSystem::Static() {
  return LastWoken<BoxPrizeSystem>::Get();
}

void BoxPrizeSystem::Awake() {
  LastWoken<BoxPrizeSystem>::Set(this);
}

void BoxPrizeSystem::OpenFreeCase_FromMainMenu() {
  // Not built yet: the win box's prizes come with the win box.
}

void BoxPrizeSystem::OpenFreeCase() {
  // Not built yet: the win box's prizes come with the win box.
}
