// The game's static calls on the current client's keyboard (see Keyboard.h for the per-frame rules).
#pragma once

#include "platform/input/Keyboard.h"

namespace input {

class Input {
 public:
  static bool GetKey(KeyCode key) { return Keyboard::Current().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return Keyboard::Current().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return Keyboard::Current().GetKeyUp(key); }
  static bool anyKeyDown() { return Keyboard::Current().anyKeyDown(); }
};

}  // namespace input
