/*
 * Works out a canvas's size in pixels and in its own units, with scale setters that keep the
 * divisor in canvasSize above zero.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {
void SetScale(float& field, float value) {
  // Tested first because NaN compares false with the minimum and would be stored as it is.
  if (!std::isfinite(value)) return;
  field = value < Canvas::kMinimumScale ? Canvas::kMinimumScale : value;
}
}  // namespace

void Canvas::setScaleFactor(float value) {
  SetScale(scaleFactor_, value);
}

void Canvas::setReferencePixelsPerUnit(float value) {
  SetScale(referencePixelsPerUnit_, value);
}

engine::Vec2 Canvas::pixelSize() const {
  if (overlay) {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  }
  const RectTransform* rect = gameObject().GetComponent<RectTransform>();
  // A sizeDelta of 200 x 100 at scale 2 gives 400 x 200 pixels.
  return rect ? rect->sizeDelta * scaleFactor_ : engine::Vec2(0.f, 0.f);
}

engine::Vec2 Canvas::canvasSize() const {
  return pixelSize() / scaleFactor_;
}

}  // namespace ui
