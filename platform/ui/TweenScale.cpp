/*
 * Writes the eased blend of two scales and replays it when a screen opens.
 */
#include "platform/ui/TweenScale.h"

namespace ui {

void TweenScale::PopIn(engine::GameObject& screen) {
  screen.SetActive(true);
  if (auto* tween = screen.GetComponent<TweenScale>()) {
    // After a full run the factor is 1, so PlayForward alone would end at its first step.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void TweenScale::Apply(float /*factor*/, float eased) {
  transform().setLocalScale(from + (to - from) * eased);
}

}  // namespace ui
