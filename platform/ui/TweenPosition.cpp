/*
 * Sets the eased blend of both positions, using `to` itself at factor 1 so that rounding cannot
 * miss it.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/engine/GameObject.h"

namespace ui {

void TweenPosition::Apply(float factor, float eased) {
  transform().setLocalPosition(factor >= 1.f ? to : from + (to - from) * eased);
}

}  // namespace ui
