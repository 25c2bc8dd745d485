#include "services/FacebookManager.h"

#include "core/singletons/LastWoken.h"

FacebookManager* FacebookManager::Instance() {
  return LastWoken<FacebookManager>::Get();
}

void FacebookManager::Awake() {
  LastWoken<FacebookManager>::Set(this);
}

void FacebookManager::ScreenShot() {
  // Not built yet: the capture and its post come with the social account.
}
