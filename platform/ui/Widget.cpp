#include "platform/ui/Widget.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool Widget::visible() const {
  return enabled() && gameObject().activeInHierarchy() && color_.a > 0.f;
}

}  // namespace ui
