/*
 * Each method looks the sound service up at the moment of the call and passes it one clip of this
 * component.
 */
#include "player/SilahSes.h"

#include "core/sound/SoundController.h"

void SilahSes::PlaySarjorCikar() {
  if (SoundController* sounds = SoundController::Static()) sounds->PlaySarjorCikar(sarjozCikar);
}

void SilahSes::PlaySarjorTak() {
  if (SoundController* sounds = SoundController::Static()) sounds->PlaySarjorTak(sarjorTak);
}

void SilahSes::PlaySarjorKilit() {
  if (SoundController* sounds = SoundController::Static()) sounds->PlaySarjorKilit(sarjorKilit);
}
