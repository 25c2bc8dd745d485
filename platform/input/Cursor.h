// The system cursor of one client: whether it is shown and whether it is held to the window. Nothing
// is drawn headless; the flags are what the game sets (the menu shows and frees it, the match hides it)
// and what tests read.
//
// Callers may rely on: a client starts with the cursor visible and not locked; the flags change only
// when set, and scene loads keep them.
#pragma once

namespace input {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
 public:
  static bool visible();
  static void setVisible(bool value);
  static CursorLockMode lockState();
  static void setLockState(CursorLockMode mode);

 private:
  struct State;
  static State& Current();
};

}  // namespace input
