/*
 * Registers each leaderboard screen as it wakes, so Static() can find the latest one.
 */
#include "services/VornakLeaderboard.h"

#include "core/singletons/LastWoken.h"

VornakLeaderboard* VornakLeaderboard::Static() {
  return LastWoken<VornakLeaderboard>::Get();
}

void VornakLeaderboard::Awake() {
  LastWoken<VornakLeaderboard>::Set(this);
}
