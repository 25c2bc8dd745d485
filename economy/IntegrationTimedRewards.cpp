/*
 * Registers the holder in Awake so that Static() can find it; computes nothing itself.
 */
#include "economy/IntegrationTimedRewards.h"

#include "core/singletons/LastWoken.h"

IntegrationTimedRewards* IntegrationTimedRewards::Static() {
  return LastWoken<IntegrationTimedRewards>::Get();
}

void IntegrationTimedRewards::Awake() {
  LastWoken<IntegrationTimedRewards>::Set(this);
}
