// Group opacity and interaction switch over a widget subtree (toasts fade through one).
#pragma once

#include "platform/engine/Component.h"

namespace ui {

class CanvasGroup : public engine::Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The root of a canvas UI tree; Extension::GetCanvas finds the nearest one upwards.
class Canvas : public engine::Component {
 public:
  bool overlay = true;  // screen-space overlay
  int sortingOrder = 0;
};

}  // namespace ui
