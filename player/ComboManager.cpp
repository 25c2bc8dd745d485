#include "player/ComboManager.h"

thread_local bool ComboManager::headShotAktif = false;

void ComboManager::ComboCheck() {
  // Not built yet: the banners, announcer, statistics and reward counters come with the kill combos.
}
