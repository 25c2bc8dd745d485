/*
 * Keeps a toggle's state and its group membership in step, running the change actions after the
 * state is stored.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->Leave(this);
}

void Toggle::setIsOn(bool value) {
  if (value == isOn_) return;
  if (value) {
    // The others go off while this one still reads off, so their handlers never see two on.
    if (ToggleGroup* g = group_.get()) g->SwitchOthersOff(this);
  }
  isOn_ = value;
  onChange_.Run("Toggle " + gameObject().name(), value);
}

bool Toggle::Press() {
  if (!enabled() || !gameObject().activeInHierarchy()) return false;
  ToggleGroup* g = group_.get();
  if (isOn_ && g && !g->allowSwitchOff) return false;
  setIsOn(!isOn_);
  return true;
}

void Toggle::setGroup(ToggleGroup* group) {
  // Returning here also prevents joining the same group twice.
  if (group == group_.get()) return;
  if (ToggleGroup* old = group_.get()) old->Leave(this);
  group_ = group;
  if (!group) return;
  group->Join(this);
  if (isOn_) group->SwitchOthersOff(this);
}

}  // namespace ui
