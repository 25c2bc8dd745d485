#include "match/Nuvio_Control.h"

#include "core/singletons/LastWoken.h"

Nuvio_Control* Nuvio_Control::Static() {
  return LastWoken<Nuvio_Control>::Get();
}

void Nuvio_Control::Start() {
  LastWoken<Nuvio_Control>::Set(this);
  // Not built yet: the rest of the HUD's start-up (panels per match type, refresh loops).
}

void Nuvio_Control::SpawnButtonlariniKapat() {
  // Not built yet: the spawn buttons come with the spawn screens.
}

void Nuvio_Control::SkipScoreBoard() {
  // Not built yet: the result-to-reward routine comes with the spawn screens.
}

void Nuvio_Control::MVP(int /*teamID*/) {
  // Not built yet: the best-team badges come with the HUD effects.
}
