// The root of a canvas UI tree; a widget belongs to the nearest one among its parents.
//
// Callers may rely on:
// - Sizes and points are in pixels from the lower-left corner (as touches report them) or in canvas
//   units; one canvas unit is scaleFactor() pixels.
// - An overlay canvas (the default) covers the screen: pixelSize() is Screen::width() x
//   Screen::height() as they are when asked. A world-space canvas (overlay false) is as large as its
//   object's RectTransform (sizeDelta, in canvas units), or (0, 0) without one.
// - scaleFactor() and referencePixelsPerUnit() (how many pixels of a sprite make one canvas unit; 100
//   by default) are never below 0.01: a smaller value is taken as 0.01 and a non-finite one is ignored.
// - pixelPerfect is kept for the draw (widgets snapped to whole pixels); nothing is drawn headless.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

class Canvas : public engine::Component {
 public:
  static constexpr float kMinimumScale = 0.01f;

  bool overlay = true;  // screen-space overlay
  int sortingOrder = 0;
  bool pixelPerfect = false;

  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float value);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void setReferencePixelsPerUnit(float value);

  engine::Vec2 pixelSize() const;
  engine::Vec2 canvasSize() const;  // pixelSize() / scaleFactor()
  engine::Vec2 ScreenToCanvas(engine::Vec2 pixels) const { return pixels / scaleFactor_; }
  engine::Vec2 CanvasToScreen(engine::Vec2 units) const { return units * scaleFactor_; }

 private:
  float scaleFactor_ = 1.f;
  float referencePixelsPerUnit_ = 100.f;
};

}  // namespace ui
