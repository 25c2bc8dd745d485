// A flickering lamp: every frame the light on the object takes the intensity
// ((sin(x + time x 15.58213) + sin(y + time x 6.4624)) x 0.25 + 0.5) x 0.35 + 1.5, x and y its world
// position and time the game time, so it stays within 1.5 to 1.85.
//
// Callers may rely on: without a light on the object it does nothing (one warning).
#pragma once

#include "platform/engine/Component.h"
#include "player/props/MissingPart.h"

class LightFlicker : public engine::Component {
 public:
  void Update() override;
  static float Intensity(float x, float y, float time);

 private:
  MissingPart missing_;
};
