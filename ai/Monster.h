// The chasing monster of the campaign: an animator-driven fighter that notices the player through its
// "eyes" (PlayerForAI calls CheckSight when they enter the soldier's trigger).
#pragma once

#include "platform/engine/Component.h"

class Monster : public engine::Component {
 public:
  // Tests a line from the eyes to the player; a clear sight starts the chase.
  void CheckSight();
};
