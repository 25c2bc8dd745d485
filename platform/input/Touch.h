// One finger on the screen as a frame sees it: its id, where it is and what it did since the last
// frame. Positions are screen pixels from the lower-left corner (x right, y up).
#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  engine::Vec2 position{0.f, 0.f};
  engine::Vec2 deltaPosition{0.f, 0.f};  // movement since the last frame; zero in Began
  TouchPhase phase = TouchPhase::Began;
};

// "Began", "Moved", "Stationary", "Ended", "Cancelled".
std::string TouchPhaseName(TouchPhase phase);

}  // namespace input
