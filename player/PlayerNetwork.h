// The networked soldier: one per human in a match (replication, damage, death, kill credit, spawn).
//
// Callers may rely on: playerWeapons is the soldier's weapons object (the match controller switches
// it off when a round ends); SetBoxes binds and tags the soldier's hit colliders as friend or foe of
// the local team (the roster calls it on every soldier when the local team changes); playerKilled is
// whether the soldier is dead; onWater whether it stands in a water volume (the volume sets it).
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/net/NetBehaviour.h"
#include "player/DamageValues.h"
#include "player/PlayerWeapons.h"

class PlayerNetwork : public net::NetBehaviour {
 public:
  engine::Ref<PlayerWeapons> playerWeapons;  // the soldier's weapons object
  bool playerKilled = false;
  bool onWater = false;

  // Binds and tags the soldier's hit colliders as friend or foe of the local team.
  void SetBoxes();
  // Asks the master to resolve damage to this soldier (hits by players, falls).
  void ApplyDamage(DamageValues values, const engine::Vec3& fromPosition);
};
