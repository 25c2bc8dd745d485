// A position animation placed on a widget's object (a floating number that rises): once played it moves
// the object's local position from `from` to `to` over `duration` seconds of game time (TweenPlayer.h),
// linearly unless another ease is set; it ends with the local position exactly `to`.
#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/TweenPlayer.h"

namespace ui {

class TweenPosition : public TweenPlayer {
 public:
  engine::Vec3 from{0.f, 0.f, 0.f};
  engine::Vec3 to{0.f, 0.f, 0.f};

  TweenPosition() : TweenPlayer(Ease::Linear) {}

 protected:
  void Apply(float factor, float eased) override;
};

}  // namespace ui
