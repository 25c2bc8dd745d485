// An on/off widget of the kit (a check box, or one tab of a row of tabs when it belongs to a
// ToggleGroup). The menus bind its change to a handler of a controller, as buttons bind clicks.
//
// Callers may rely on:
// - A new toggle is off and in no group.
// - setIsOn changes the state and, only when it changed, runs the change actions with the new state
//   (a bool, for named methods that take one). Turning on a toggle of a group first turns the
//   group's other toggles off, each running its own actions, so handlers that read the whole row see
//   at most one toggle on.
// - Press() is a tap: only while the component is enabled and its object active in the hierarchy, it
//   flips the toggle, except that a toggle of a group that does not allow switching off stays on. It
//   answers whether the state changed.
// - Joining a group while on turns the group's other toggles off. A destroyed group or member is
//   simply gone from the row.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Widget.h"

namespace ui {

class ToggleGroup;

class Toggle : public Widget {
 public:
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void setIsOn(bool value);
  bool Press();

  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);

  void AddOnChange(engine::Component* target, std::string method) {
    onChange_.Add(target, std::move(method));
  }
  void AddOnChange(std::function<void()> action) { onChange_.Add(std::move(action)); }

 private:
  engine::Ref<ToggleGroup> group_;
  ActionList onChange_;
  bool isOn_ = false;
};

}  // namespace ui
