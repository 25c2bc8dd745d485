// The networked soldier: one per human in a match (replication, damage, death, kill credit, spawn).
//
// Callers may rely on: playerWeapons is the soldier's weapons object (the match controller switches
// it off when a round ends); SetBoxes binds and tags the soldier's hit colliders as friend or foe of
// the local team (the roster calls it on every soldier when the local team changes).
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
