/*
 * Keeps weak references to a row's toggles and switches them off through setIsOn, so their own
 * actions run.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& m : members_) {
    if (Toggle* t = m.get()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::activeToggle() const {
  for (Toggle* t : toggles()) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::Join(Toggle* toggle) {
  // Adds without looking for duplicates; Toggle::setGroup makes sure of that.
  members_.emplace_back(toggle);
}

void ToggleGroup::Leave(const Toggle* toggle) {
  // Also sweeps out references to toggles already destroyed.
  members_.erase(std::remove_if(members_.begin(), members_.end(),
                                [toggle](const engine::Ref<Toggle>& m) { return !m || m.get() == toggle; }),
                 members_.end());
}

void ToggleGroup::SwitchOthersOff(const Toggle* keep) {
  for (Toggle* t : toggles()) {
    if (t != keep) t->setIsOn(false);
  }
}

}  // namespace ui
