/*
 * Hides the system cursor anew each frame, undoing any earlier change.
 */
#include "player/MouseLock.h"

#include "platform/input/Cursor.h"

void MouseLock::Update() {
  input::Cursor::setVisible(false);
}
