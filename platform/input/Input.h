// The game's static input calls on the current client: keys and mouse buttons (Keyboard.h), touches
// (Touchscreen.h) and the named axes (InputAxes.h); see those headers for the per-frame rules.
//
// Mouse buttons 0, 1 and 2 (left, right, middle) are the keys Mouse0..Mouse2 of the keyboard's state:
// a test presses KeyCode::Mouse0. Any other button number reads as not pressed.
#pragma once

#include <string>
#include <vector>

#include "platform/input/InputAxes.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Touchscreen.h"

namespace input {

class Input {
 public:
  static bool GetKey(KeyCode key) { return Keyboard::Current().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return Keyboard::Current().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return Keyboard::Current().GetKeyUp(key); }
  static bool anyKeyDown() { return Keyboard::Current().anyKeyDown(); }

  static bool GetMouseButton(int button) { return ValidButton(button) && GetKey(MouseKey(button)); }
  static bool GetMouseButtonDown(int button) { return ValidButton(button) && GetKeyDown(MouseKey(button)); }
  static bool GetMouseButtonUp(int button) { return ValidButton(button) && GetKeyUp(MouseKey(button)); }

  static int touchCount() { return Touchscreen::Current().touchCount(); }
  static const Touch& GetTouch(int index) { return Touchscreen::Current().GetTouch(index); }
  static const std::vector<Touch>& touches() { return Touchscreen::Current().touches(); }

  static float GetAxis(const std::string& name) { return InputAxes::Current().GetAxis(name); }
  static float GetAxisRaw(const std::string& name) { return InputAxes::Current().GetAxisRaw(name); }

 private:
  static bool ValidButton(int button) { return button >= 0 && button <= 2; }
  static KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
  }
};

}  // namespace input
