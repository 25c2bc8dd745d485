// A progress bar of the widget kit: a fill from 0 (empty) to 1 (full), drawn over the widget's colour.
//
// Callers may rely on:
// - value() is always within 0..1: setValue clamps what it is given, and a value that is not a number
//   counts as 0. A new bar is empty.
// - onChange runs with the new value each time setValue changes the stored value, and only then.
// The kit's slider (Slider.h) builds on this fill.
#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Widget.h"

namespace ui {

class ProgressBar : public Widget {
 public:
  float value() const { return value_; }
  void setValue(float v);

  engine::Event<float> onChange;

 private:
  float value_ = 0.f;
};

}  // namespace ui
