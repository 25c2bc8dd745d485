#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool Button::Press() {
  if (!isEnabled_ || !enabled() || !gameObject().activeInHierarchy()) return false;
  onClick_.Run("Button " + gameObject().name());
  return true;
}

}  // namespace ui
