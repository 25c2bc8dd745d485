// The soldier's part in the chasing monster's sight: when an object named "eyes" enters a trigger of the
// soldier's object, the Monster on that object's parent checks its sight of the soldier.
#pragma once

#include "platform/engine/Component.h"

class PlayerForAI : public engine::Component {
 public:
  static constexpr const char* kEyes = "eyes";

  void OnTriggerEnter(physics::Collider& other) override;
};
