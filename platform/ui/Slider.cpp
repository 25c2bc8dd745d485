/*
 * Checks that the player may drag, then uses the bar's setValue.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool Slider::Drag(float value) {
  if (!interactable || !enabled() || !gameObject().activeInHierarchy()) return false;
  setValue(value);
  return true;
}

}  // namespace ui
