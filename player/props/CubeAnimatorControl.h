// An animator test driver: the input axis "Vertical" becomes the animator's float "Speed_f" every
// frame, and while mouse button 0 is held its bool "Shoot_b" is set (nothing clears it).
//
// Callers may rely on: the animator is found on the object when the component starts; without one it
// does nothing (one warning).
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "player/props/MissingPart.h"

class CubeAnimatorControl : public engine::Component {
 public:
  engine::Ref<anim::Animator> anim;
  float move = 0.f;

  void Start() override;
  void Update() override;

 private:
  MissingPart missing_;
};
