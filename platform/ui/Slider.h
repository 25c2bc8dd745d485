// A slider of the widget kit: a progress bar (ProgressBar.h) whose fill the player sets by dragging
// its thumb along the track.
//
// Callers may rely on:
// - value() keeps the bar's rules: always within 0..1, a value that is not a number counts as 0.
// - The value-changed event is the bar's onChange: it runs with the new value whenever the stored
//   value changes, by a drag or by code (setValue), and only then.
// - Drag(value) is the player moving the thumb to `value` (0 at the track's start, 1 at its end): it
//   acts only while the slider is interactable, its component enabled and its object active in the
//   hierarchy, and answers whether it acted (a drag to the value it already has acts without an
//   event). Code may always set the value.
#pragma once

#include "platform/ui/ProgressBar.h"

namespace ui {

class Slider : public ProgressBar {
 public:
  bool interactable = true;

  bool Drag(float value);
};

}  // namespace ui
