// The common part of the animation components placed on an object (a scale pop, an alpha fade): a
// factor that runs from 0 to 1 over `duration` seconds of game time once played, eased, and applied to
// the object by the derived component.
//
// Callers may rely on: ResetToBeginning puts the animation (and what it animates) back at its start;
// PlayForward runs it from where it stands; it steps in Update, so only while its object is active,
// and stops once the factor reaches 1. A duration of 0 or less ends at the first step.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Tween.h"

namespace ui {

class TweenPlayer : public engine::Component {
 public:
  float duration = 0.3f;
  Ease ease;

  void ResetToBeginning();
  void PlayForward();
  bool playing() const { return playing_; }
  float factor() const { return factor_; }

  void Update() override;

 protected:
  explicit TweenPlayer(Ease defaultEase) : ease(defaultEase) {}
  // Shows the animation at `factor` (0..1), whose eased value is `eased`.
  virtual void Apply(float factor, float eased) = 0;

 private:
  void Apply() { Apply(factor_, Evaluate(ease, factor_)); }
  float factor_ = 0.f;
  bool playing_ = false;
};

}  // namespace ui
