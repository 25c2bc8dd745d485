// A position animation placed on a widget's object (a floating number that rises): once played it moves
// the object's local position from `from` to `to` over `duration` seconds of game time.
//
// Callers may rely on: ResetToBeginning puts the animation (and the position) back at its start;
// PlayForward runs it from where it stands; it steps in Update, so only while its object is active,
// and stops at the end with the local position exactly `to`.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Tween.h"

namespace ui {

class TweenPosition : public engine::Component {
 public:
  engine::Vec3 from{0.f, 0.f, 0.f};
  engine::Vec3 to{0.f, 0.f, 0.f};
  float duration = 0.3f;
  Ease ease = Ease::Linear;

  void ResetToBeginning();
  void PlayForward();
  bool playing() const { return playing_; }
  float factor() const { return factor_; }

  void Update() override;

 private:
  void Apply();
  float factor_ = 0.f;
  bool playing_ = false;
};

}  // namespace ui
