// The player's sighting trigger: when a collider whose object is named "eyes" enters the player's
// trigger volume, the Monster on that object's parent checks its line of sight to the player.
//
// Callers may rely on: any other collider, or an "eyes" object without a Monster parent, does nothing.
#pragma once

#include "platform/engine/Component.h"

class PlayerForAI : public engine::Component {
 public:
  void OnTriggerEnter(physics::Collider& other) override;
};
