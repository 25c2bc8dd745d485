// A pressable button of the widget kit: the menus bind each button to one handler of a controller.
//
// Callers may rely on:
// - isEnabled is the button's own state (a disabled button is drawn greyed and ignores presses). It is
//   separate from the component's enabled flag and from its object's activity; a new button is enabled.
// - Press() runs the click actions, in the order they were added, only while the button is enabled,
//   its component is enabled and its object is active in the hierarchy; it answers whether they ran.
// - PointerDown() and PointerUp() are a finger going down on the button and lifting off it (a fire
//   button acts on both): they run the press and release actions under the same rules as Press and
//   answer whether they ran. A click (Press) runs neither, and neither runs the click actions.
// - RemoveAllListeners leaves the button with no action of any kind; a press then runs nothing (and still
// answers
//   true while the button is live).
// - An action bound by name calls that named method (MethodTable.h) of its target component; a target
//   that has been destroyed is skipped, and a name the target does not have is logged as an error.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ActionList.h"
#include "platform/ui/Widget.h"

namespace ui {

class Button : public Widget {
 public:
  bool isEnabled() const { return isEnabled_; }
  void setIsEnabled(bool value) { isEnabled_ = value; }

  void AddOnClick(engine::Component* target, std::string method) { onClick_.Add(target, std::move(method)); }
  void AddOnClick(std::function<void()> action) { onClick_.Add(std::move(action)); }
  bool Press();
  void AddOnPointerDown(engine::Component* target, std::string method) {
    onDown_.Add(target, std::move(method));
  }
  void AddOnPointerUp(engine::Component* target, std::string method) { onUp_.Add(target, std::move(method)); }
  bool PointerDown();
  bool PointerUp();
  // Removes every click action (a pooled dialog rebinds its buttons at each use).
  void RemoveAllListeners() {
    onClick_.Clear();
    onDown_.Clear();
    onUp_.Clear();
  }
  std::size_t listenerCount() const { return onClick_.size(); }

 private:
  bool Live() const;
  ActionList onClick_, onDown_, onUp_;
  bool isEnabled_ = true;
};

}  // namespace ui
