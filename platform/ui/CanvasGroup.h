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

}  // namespace ui
