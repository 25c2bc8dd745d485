// Keyboard and mouse-button state of one client, per frame.
//
// A key pressed before (or during) a frame reads as down in that frame's steps (GetKeyDown true for
// exactly one frame), held while it stays pressed, and up in the frame after its release (GetKeyUp
// for one frame). Events are taken in at the start of each frame (Services phase), so every
// component of a frame sees the same state. Tests and the headless game drive it with Press and
// Release. Touches (Touchscreen.h) and the named axes (InputAxes.h) are services of their own.
#pragma once

#include <set>
#include <vector>

#include "platform/input/KeyCode.h"

namespace input {

class Keyboard {
 public:
  Keyboard();  // an engine service; joins the frame through a Services hook
  static Keyboard& Current();

  void Press(KeyCode key);
  void Release(KeyCode key);
  // A single tap: down in the next frame, released at the start of the one after.
  void Tap(KeyCode key);

  bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
  bool GetKeyDown(KeyCode key) const { return down_.count(key) != 0; }
  bool GetKeyUp(KeyCode key) const { return up_.count(key) != 0; }
  bool anyKeyDown() const { return !down_.empty(); }

  // Takes in the events queued since the last frame (the hook calls it).
  void BeginFrame();

 private:
  struct KeyEvent {
    KeyCode key;
    bool pressed;
  };
  std::vector<KeyEvent> queue_;
  std::vector<KeyCode> tapPending_;  // tapped since the last frame
  std::vector<KeyCode> tapRelease_;  // tapped keys that went down in the last frame
  std::set<KeyCode> held_, down_, up_;
};

}  // namespace input
