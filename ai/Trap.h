// A damage trap of a campaign level: each time a collider tagged "Player" enters its volume, that
// soldier takes trapDamage as a hit from the environment (PlayerNetwork::DamageGhost with trapMessage
// and the trap's position; bot damage with killer 99). Staying inside does not hurt again.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

class Trap : public engine::Component {
 public:
  int trapDamage = 50;
  std::vector<float> trapMessage = std::vector<float>(2, 0.f);  // [0] = trapDamage once started, [1] = 0

  void Start() override;
  void OnTriggerEnter(physics::Collider& other) override;
};
