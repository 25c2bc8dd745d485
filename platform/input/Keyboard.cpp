/*
 * Records key events as they come and turns them into the held, down and up sets once per frame.
 * Press, Release and Tap only record; BeginFrame, run by a Services hook, applies them. A tap is a
 * queued press plus an entry that passes from tapPending_ to tapRelease_ and becomes a release one
 * frame later.
 */
#include "platform/input/Keyboard.h"

#include "platform/engine/Engine.h"

namespace input {

// Digits, letters and F-keys are named from their offset in the enum, so each of those ranges must
// stay contiguous and in order. F1 has offset 0, hence the + 1.
std::string KeyName(KeyCode key) {
  const int k = static_cast<int>(key);
  if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9)) {
    return "Alpha" + std::to_string(k - static_cast<int>(KeyCode::Alpha0));
  }
  if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) {
    return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
  }
  if (k >= static_cast<int>(KeyCode::F1) && k <= static_cast<int>(KeyCode::F12)) {
    return "F" + std::to_string(k - static_cast<int>(KeyCode::F1) + 1);
  }
  switch (key) {
    case KeyCode::Backspace: return "Backspace";
    case KeyCode::Tab: return "Tab";
    case KeyCode::Return: return "Return";
    case KeyCode::Escape: return "Escape";
    case KeyCode::Space: return "Space";
    case KeyCode::Delete: return "Delete";
    case KeyCode::UpArrow: return "UpArrow";
    case KeyCode::DownArrow: return "DownArrow";
    case KeyCode::RightArrow: return "RightArrow";
    case KeyCode::LeftArrow: return "LeftArrow";
    case KeyCode::RightShift: return "RightShift";
    case KeyCode::LeftShift: return "LeftShift";
    case KeyCode::RightControl: return "RightControl";
    case KeyCode::LeftControl: return "LeftControl";
    case KeyCode::RightAlt: return "RightAlt";
    case KeyCode::LeftAlt: return "LeftAlt";
    case KeyCode::Mouse0: return "Mouse0";
    case KeyCode::Mouse1: return "Mouse1";
    case KeyCode::Mouse2: return "Mouse2";
    default: return "None";
  }
}

Keyboard::Keyboard() {
  engine::Engine::Current().AddHook(engine::Phase::Services, [this] { BeginFrame(); });
}

Keyboard& Keyboard::Current() {
  return engine::Engine::Current().Service<Keyboard>();
}

void Keyboard::Press(KeyCode key) {
  queue_.push_back({key, true});
}
void Keyboard::Release(KeyCode key) {
  queue_.push_back({key, false});
}
void Keyboard::Tap(KeyCode key) {
  Press(key);
  tapPending_.push_back(key);
}

void Keyboard::BeginFrame() {
  down_.clear();
  up_.clear();
  // Taps pressed in the previous frame are released first; taps queued since then go down now and
  // are released at the start of the next frame.
  std::vector<KeyEvent> events;
  // Releases go first so that a key tapped in two successive frames goes up and down again; in the
  // other order the new press would be ignored as already held.
  for (KeyCode k : tapRelease_) events.push_back({k, false});
  tapRelease_ = std::move(tapPending_);
  tapPending_.clear();
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
  for (const KeyEvent& e : events) {
    if (e.pressed) {
      // Only a change counts: pressing a held key gives no second down. A press and release taken
      // in together leave the key in down_ and up_, but not held.
      if (held_.insert(e.key).second) down_.insert(e.key);
    } else if (held_.erase(e.key)) {
      up_.insert(e.key);
    }
  }
}

}  // namespace input
