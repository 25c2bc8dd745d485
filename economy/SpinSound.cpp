/*
 * Turns each trigger entry by a "Spin" collider into one sound, if a player exists.
 */
#include "economy/SpinSound.h"

#include "core/sound/SoundController.h"
#include "platform/physics/Collider.h"

void SpinSound::OnTriggerEnter(physics::Collider& other) {
  if (!other.CompareTag("Spin")) return;
  if (SoundController* s = SoundController::Static()) s->PlaySpin();
}
