/*
 * Blocking is worked out afresh on each call; nothing is cached.
 */
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool Image::blocksTouches() const {
  return raycastTarget_ && enabled() && gameObject().activeInHierarchy();
}

}  // namespace ui
