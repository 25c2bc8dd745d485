// An AI fighter's reset: its respawn at a spawn point of its team, on every client.
#pragma once

#include "platform/engine/Math.h"
#include "platform/net/NetBehaviour.h"

class Enemy_Reset : public net::NetBehaviour {
 public:
  // Respawns the fighter at a random spawn point of its team on every client.
  void CallEnemyReset();
  // Switches the fighter's AI back on where it stands at `pos` (the campaign pool's spawn).
  void EnemyReset(const engine::Vec3& pos);
};
