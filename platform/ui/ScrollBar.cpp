/*
 * Values set by code, by a drag or by a new step count pass through Settled, which clamps and
 * snaps, and then Change, which stores and notifies.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace ui {

float ScrollBar::Settled(float value) const {
  float v = std::clamp(value, 0.f, 1.f);
  if (numberOfSteps_ >= 2) {
    const float last = static_cast<float>(numberOfSteps_ - 1);
    // With 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
    v = std::round(v * last) / last;
  }
  return v;
}

void ScrollBar::Change(float settled, bool notify) {
  // Comparing after snapping means a drag within one stop raises no event.
  if (settled == value_) return;
  value_ = settled;
  if (notify) onValueChanged.Invoke(value_);
}

void ScrollBar::setValue(float value) {
  if (std::isfinite(value)) Change(Settled(value), true);
}

void ScrollBar::SetValueWithoutNotify(float value) {
  if (std::isfinite(value)) Change(Settled(value), false);
}

void ScrollBar::setSize(float size) {
  if (std::isfinite(size)) size_ = std::clamp(size, 0.f, 1.f);
}

void ScrollBar::setNumberOfSteps(int steps) {
  numberOfSteps_ = std::max(steps, 0);
  Change(Settled(value_), true);
}

bool ScrollBar::Drag(float value) {
  if (!interactable || !enabled() || !gameObject().activeInHierarchy()) return false;
  setValue(value);
  return true;
}

}  // namespace ui
