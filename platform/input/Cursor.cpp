/*
 * Keeps the cursor's visible flag and lock mode in one State, held as a service of the current
 * engine, which the static calls reach through Current.
 */
#include "platform/input/Cursor.h"

#include "platform/engine/Engine.h"

namespace input {

struct Cursor::State {
  bool visible = true;
  CursorLockMode lock = CursorLockMode::None;
};

Cursor::State& Cursor::Current() {
  return engine::Engine::Current().Service<State>();
}

bool Cursor::visible() {
  return Current().visible;
}
void Cursor::setVisible(bool value) {
  Current().visible = value;
}
CursorLockMode Cursor::lockState() {
  return Current().lock;
}
void Cursor::setLockState(CursorLockMode mode) {
  Current().lock = mode;
}

}  // namespace input
