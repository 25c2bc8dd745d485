/*
 * Runs one of three action lists after Live has been checked once, so an action that disables the
 * button changes neither the rest of the run nor the answer.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool Button::Live() const {
  return isEnabled_ && enabled() && gameObject().activeInHierarchy();
}

bool Button::Press() {
  if (!Live()) return false;
  onClick_.Run("Button " + gameObject().name());
  return true;
}

bool Button::PointerDown() {
  if (!Live()) return false;
  onDown_.Run("Button " + gameObject().name());
  return true;
}

bool Button::PointerUp() {
  if (!Live()) return false;
  onUp_.Run("Button " + gameObject().name());
  return true;
}

}  // namespace ui
