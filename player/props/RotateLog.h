// A prop that turns about the vertical at 100 degrees per second from the world angles it started at
// (a log on a mill wheel, a radar).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class RotateLog : public engine::Component {
 public:
  engine::Vec3 angle{0.f, 0.f, 0.f};

  void Start() override;
  void Update() override;
};
