/*
 * Stores the fill, testing for NaN first because std::clamp would let it through.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace ui {

void ProgressBar::setValue(float v) {
  const float clamped = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
  if (clamped == value_) return;
  value_ = clamped;
  onChange.Invoke(value_);
}

}  // namespace ui
