#include "core/settings/GraphicManager.h"

#include "core/singletons/LastWoken.h"

GraphicManager* GraphicManager::Instance() {
  return LastWoken<GraphicManager>::Get();
}

void GraphicManager::Awake() {
  LastWoken<GraphicManager>::Set(this);
}

void GraphicManager::ToogleUpdate() {
  // Not built yet: the quality toggles come with the settings screens.
}
