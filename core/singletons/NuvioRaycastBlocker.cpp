/*
 * Passes the on/off flag to the blocker object; without a blocker, changes are ignored and the
 * state reads as off.
 */
#include "core/singletons/NuvioRaycastBlocker.h"

void NuvioRaycastBlocker::Awake() {
  SingletonComponent<NuvioRaycastBlocker>::Awake();
  if (blocker) blocker->SetActive(false);
}

void NuvioRaycastBlocker::SetActive(bool active) {
  if (blocker) blocker->SetActive(active);
}

bool NuvioRaycastBlocker::Active() const {
  return blocker && blocker->activeSelf();
}
