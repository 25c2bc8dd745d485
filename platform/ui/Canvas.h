// The root of a canvas UI tree; a widget belongs to the nearest one among its parents.
#pragma once

#include "platform/engine/Component.h"

namespace ui {

class Canvas : public engine::Component {
 public:
  bool overlay = true;  // screen-space overlay
  int sortingOrder = 0;
};

}  // namespace ui
