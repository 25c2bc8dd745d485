/*
 * Registers the newest instance in Awake, before its Start runs, and on start hides whichever of
 * its two buttons are set.
 */
#include "economy/RecordYonetim.h"

#include "core/singletons/LastWoken.h"

RecordYonetim* RecordYonetim::Static() {
  return LastWoken<RecordYonetim>::Get();
}

void RecordYonetim::Awake() {
  LastWoken<RecordYonetim>::Set(this);
}

void RecordYonetim::Start() {
  if (engine::GameObject* b = stopButton.get()) b->SetActive(false);
  if (engine::GameObject* b = playButton.get()) b->SetActive(false);
}
