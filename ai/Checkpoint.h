// A checkpoint spot of a campaign level: its pose is where the player (re)starts from this checkpoint;
// its trigger volume (when it has one) offers to save progress there, and the level's end point
// finishes the level.
//
// Callers may rely on: checkpointID is the spot's number, its index in the registry's checkpoints;
// endGamePoint marks the level's end point. The map's "Checkpoint" kind builds it (MapObjectKinds).
// A collider tagged "Player" entering an armed volume (its trigger on): a spot opens the HUD's
// checkpoint dialog for checkpointID and stays armed; the end point switches its volume off (it acts
// once per level), saves "Checkpoint" = checkpointID and runs the HUD's level finish.
#pragma once

#include "platform/engine/Component.h"

class Checkpoint : public engine::Component {
 public:
  int checkpointID = 0;
  bool endGamePoint = false;

  void OnTriggerEnter(physics::Collider& other) override;
};
