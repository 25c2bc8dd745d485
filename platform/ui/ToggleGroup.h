// A row of toggles of which at most one is on (category tabs, the items of one category).
//
// Callers may rely on: members are kept in the order they joined; toggles() lists the live ones;
// with allowSwitchOff false (the default) a tap on the member that is on leaves it on.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace ui {

class Toggle;

class ToggleGroup : public engine::Component {
 public:
  bool allowSwitchOff = false;

  std::vector<Toggle*> toggles() const;
  // The first member that is on, or nullptr.
  Toggle* activeToggle() const;

 private:
  friend class Toggle;
  void Join(Toggle* toggle);
  void Leave(const Toggle* toggle);
  // Turns every member but `keep` off.
  void SwitchOthersOff(const Toggle* keep);

  std::vector<engine::Ref<Toggle>> members_;
};

}  // namespace ui
