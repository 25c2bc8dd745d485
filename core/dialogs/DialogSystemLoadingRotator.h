// The loading overlay's spinner: it turns clockwise about the screen axis at RotateSpeed degrees per
// second of real time, so it keeps turning while game time is paused.
#pragma once

#include "platform/engine/Engine.h"

class DialogSystemLoadingRotator : public engine::Component {
 public:
  float RotateSpeed = 200.f;

  void Awake() override { _transform = &transform(); }
  void Update() override;

 private:
  engine::Transform* _transform = nullptr;
};
