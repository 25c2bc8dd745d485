// An AI fighter's reset: its respawn at a spawn point of its team, on every client.
#pragma once

#include "platform/net/NetBehaviour.h"

class Enemy_Reset : public net::NetBehaviour {
 public:
  // Respawns the fighter at a random spawn point of its team on every client.
  void CallEnemyReset();
};
