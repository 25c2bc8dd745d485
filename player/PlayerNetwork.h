// The networked soldier: one per human in a match (replication, damage, death, kill credit, spawn).
//
// Not built yet beyond the members the match controller calls: the soldier's weapons object and the
// hit-box binding, which does nothing until the hit boxes come (docs/match.md).
#pragma once

#include "platform/engine/Object.h"
#include "platform/net/NetBehaviour.h"
#include "player/PlayerWeapons.h"

class PlayerNetwork : public net::NetBehaviour {
 public:
  engine::Ref<PlayerWeapons> playerWeapons;  // the soldier's weapons object

  // Binds and tags the soldier's hit colliders as friend or foe of the local team.
  void SetBoxes();
};
