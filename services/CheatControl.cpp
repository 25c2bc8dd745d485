/*
 * Shows and hides the cheater screen from two button handlers, each of which skips a sound
 * controller or screen that is not there; Awake registers the component for Static to find.
 */
#include "services/CheatControl.h"

#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"

CheatControl* CheatControl::Static() {
  return LastWoken<CheatControl>::Get();
}

void CheatControl::Awake() {
  LastWoken<CheatControl>::Set(this);
}

void CheatControl::OpenCheaterEkrani() {
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
  if (cheaterEkrani) cheaterEkrani->SetActive(true);
}

void CheatControl::CheatKabul() {
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
  if (cheaterEkrani) cheaterEkrani->SetActive(false);
}
