// A rectangle of the immediate-mode GUI: position of its top-left corner and size, in screen pixels
// from the screen's top-left corner, y growing downwards (as the legacy windows give their layouts).
//
// Contains counts the left and top edges in and the right and bottom edges out, so rectangles that
// touch never share a point. A rectangle of zero or negative width or height contains nothing.
#pragma once

#include <algorithm>

#include "platform/engine/Math.h"

namespace ui {

struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  bool operator==(const Rect&) const = default;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  engine::Vec2 position() const { return {x, y}; }
  engine::Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool empty() const { return !(width > 0.f) || !(height > 0.f); }
  bool Contains(engine::Vec2 p) const {
    return !empty() && p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
  }
  Rect Offset(engine::Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  // The overlap of two rectangles; an empty rectangle (zero size) when they do not overlap.
  Rect Intersect(const Rect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(xMax(), o.xMax()), bottom = std::min(yMax(), o.yMax());
    if (right <= left || bottom <= top) return {left, top, 0.f, 0.f};
    return {left, top, right - left, bottom - top};
  }
};

}  // namespace ui
