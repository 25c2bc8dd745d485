/*
 * Awake registers the instance and Start launches a polling loop with no exit of its own, so a
 * later offer put back in line is held back again within about 0.1 s.
 */
#include "economy/FreeMoneyManager.h"

#include "core/singletons/LastWoken.h"

FreeMoneyManager* FreeMoneyManager::Instance() {
  return LastWoken<FreeMoneyManager>::Get();
}

void FreeMoneyManager::Awake() {
  LastWoken<FreeMoneyManager>::Set(this);
}

void FreeMoneyManager::Start() {
  StartRoutine(Hold());
}

engine::Routine FreeMoneyManager::Hold() {
  for (;;) {
    // Nothing is released here: once offer 0 leaves the line, the others keep their state.
    if (TimedVideo* first = timedVideoScript_0.get(); first && first->siradaki) {
      for (TimedVideo* v : {timedVideoScript_1.get(), timedVideoScript_2.get(), timedVideoScript_3.get()}) {
        if (!v) continue;
        v->siradaki = false;
        if (ui::Button* b = v->videoButton.get()) b->setIsEnabled(false);
      }
    }
    co_await engine::WaitSeconds(0.1f);
  }
}
