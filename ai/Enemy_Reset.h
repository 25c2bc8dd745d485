// An AI fighter's reset and respawn at a spawn point of its team. Not built yet beyond the call the
// match controller makes at a round's end and when play resumes (docs/match.md).
#pragma once

#include "platform/net/NetBehaviour.h"

class Enemy_Reset : public net::NetBehaviour {
 public:
  // Respawns the fighter at a random spawn point of its team on every client.
  void CallEnemyReset();
};
