// A water volume: a soldier inside it has PlayerNetwork::onWater set (the footsteps splash); leaving
// clears it. Only colliders tagged "Player" that carry the soldier's component count.
#pragma once

#include "platform/engine/Component.h"

class Water : public engine::Component {
 public:
  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;
};
