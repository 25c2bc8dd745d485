// A scale animation placed on a panel (a panel's scale-in when it opens): it moves the object's
// local scale from `from` to `to` over `duration` seconds of game time once played (TweenPlayer.h).
//
// PopIn is how a screen pops in: the object is activated and its scale animation, when it has one,
// runs again from its start.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/TweenPlayer.h"

namespace ui {

class TweenScale : public TweenPlayer {
 public:
  engine::Vec3 from{0.f, 0.f, 0.f};
  engine::Vec3 to{1.f, 1.f, 1.f};

  TweenScale() : TweenPlayer(Ease::OutBack) {}

  static void PopIn(engine::GameObject& screen);

 protected:
  void Apply(float factor, float eased) override;
};

}  // namespace ui
