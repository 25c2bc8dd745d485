// The tutorial map's trigger of the in-match tutorial's first step: the first collider tagged "Player"
// that enters it starts the fire step on the HUD, and the trigger switches its own volume off, so it
// fires once per scene.
#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/Collider.h"

class TutorBox : public engine::Component {
 public:
  engine::Ref<physics::Collider> boxColider;

  void OnTriggerEnter(physics::Collider& other) override;
};
