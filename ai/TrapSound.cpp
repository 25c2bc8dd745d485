/*
 * Restarts the trap's sound on request; without a source it does nothing.
 */
#include "ai/TrapSound.h"

void TrapSound::PlayTrapSound() {
  audio::AudioSource* source = audioSource.get();
  if (!source) return;
  source->Stop();
  source->Play();
}
