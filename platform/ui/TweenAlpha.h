// An alpha animation placed on a widget's object (a banner that fades in or out): once played it moves
// the alpha of every widget on its object from `from` to `to` over `duration` seconds of game time.
//
// Callers may rely on: ResetToBeginning puts the animation (and the alpha) back at its start;
// PlayForward runs it from where it stands; it steps in Update, so only while its object is active,
// and stops at the end with the alpha exactly `to`.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Tween.h"

namespace ui {

class TweenAlpha : public engine::Component {
 public:
  float from = 0.f;
  float to = 1.f;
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
