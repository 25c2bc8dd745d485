// A scroll bar of the widget kit: a handle on a track whose value (0 to 1) is the scroll position of
// the view it drives, 0 at the track's start (left, or bottom for a vertical bar) unless its direction
// says otherwise.
//
// Callers may rely on:
// - value() is always within 0..1: a value set outside is clamped, a non-finite one ignored. With
//   numberOfSteps() of 2 or more the value snaps to the nearest of that many evenly spaced stops
//   (0, 1/(n-1), ..., 1); 0 or 1 step means a continuous value.
// - setValue raises onValueChanged with the new value exactly when the value changed (after clamping
//   and snapping); SetValueWithoutNotify never raises it. Changing the number of steps snaps the
//   value and raises it the same way.
// - size() (the handle's share of the track, 0..1) is clamped the same way and changes nothing else.
// - Drag(value) is the player moving the handle: it acts (as setValue) only while the bar is
//   interactable, its component enabled and its object active in the hierarchy, and answers whether it
//   acted.
#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Widget.h"

namespace ui {

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ScrollBar : public Widget {
 public:
  ScrollDirection direction = ScrollDirection::LeftToRight;
  bool interactable = true;
  engine::Event<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  float size() const { return size_; }
  void setSize(float size);
  int numberOfSteps() const { return numberOfSteps_; }
  void setNumberOfSteps(int steps);

  bool Drag(float value);

 private:
  float Settled(float value) const;  // clamped and snapped
  void Change(float settled, bool notify);

  float value_ = 0.f;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
};

}  // namespace ui
