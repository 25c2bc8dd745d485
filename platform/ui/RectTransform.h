// The rectangle of a canvas UI element, beside its object's transform: anchors and pivot in 0..1 of
// the parent, the anchored position of the pivot and the size delta, in canvas units.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

class RectTransform : public engine::Component {
 public:
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 anchoredPosition{0.f, 0.f};
  engine::Vec2 sizeDelta{100.f, 100.f};
};

}  // namespace ui
