// A prop that turns in its own axes every frame by axis x frame time x rate degrees (a fan, a beacon).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Rotate : public engine::Component {
 public:
  engine::Vec3 axis{0.f, 1.f, 0.f};
  float rate = 0.f;

  void Update() override;
};
