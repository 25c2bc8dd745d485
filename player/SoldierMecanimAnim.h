// A small stand-alone driver of a body's animator from the keyboard: every frame it copies the input
// axes "Horizontal" and "Vertical" into the animator floats of the same names. It takes the animator on
// its own object when it starts; without one it does nothing.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SoldierMecanimAnim : public engine::Component {
 public:
  engine::Ref<anim::Animator> animator;

  void Start() override;
  void Update() override;
};
