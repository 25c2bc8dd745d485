// One touch role of the match's touch input that follows a finger: the move stick or the look area
// (RoomUI holds one of each). Coordinates are screen pixels from the lower-left corner.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

class TouchMovements {
 public:
  // A rectangle of pixels: corner (x, y) and size; it holds points with x <= px < x + width, likewise y.
  struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    bool Contains(engine::Vec2 p) const {
      return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
  };

  engine::Ref<ui::Image> backgroundCircle;  // stick only; no behaviour
  engine::Ref<ui::Image> mainButton;        // the stick's knob
  Rect defaultArea;                         // the stick area: the knob's resting rectangle
  // Stick: where the finger went down minus the area's corner; look: the finger of the last frame.
  engine::Vec2 touchOffset{0.f};
  engine::Vec2 currentTouchPos{0.f};
  int touchID = -1;  // the finger that owns the role; -1 after release
  bool isActive = false;
};
