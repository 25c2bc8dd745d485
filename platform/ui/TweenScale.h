// A scale animation placed on a panel (a panel's scale-in when it opens): it moves the object's
// local scale from `from` to `to` over `duration` seconds of game time once played.
//
// ResetToBeginning puts the animation (and the scale) back at its start; PlayForward runs it from
// where it stands. It steps in Update, so it runs only while its object is active. PopIn is how a
// screen pops in: the object is activated and its scale animation, when it has one, runs again from
// its start.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Tween.h"

namespace ui {

class TweenScale : public engine::Component {
 public:
  engine::Vec3 from{0.f, 0.f, 0.f};
  engine::Vec3 to{1.f, 1.f, 1.f};
  float duration = 0.3f;
  Ease ease = Ease::OutBack;

  static void PopIn(engine::GameObject& screen);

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
