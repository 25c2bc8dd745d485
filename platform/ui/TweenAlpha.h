// An alpha animation placed on a widget's object (a banner that fades in or out): once played it moves
// the alpha of every widget on its object from `from` to `to` over `duration` seconds of game time
// (TweenPlayer.h), linearly unless another ease is set; it ends with the alpha exactly `to`.
#pragma once

#include "platform/ui/TweenPlayer.h"

namespace ui {

class TweenAlpha : public TweenPlayer {
 public:
  float from = 0.f;
  float to = 1.f;

  TweenAlpha() : TweenPlayer(Ease::Linear) {}

 protected:
  void Apply(float factor, float eased) override;
};

}  // namespace ui
