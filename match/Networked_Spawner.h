// The online bot spawner: a networked component beside the match controller, with which the master
// creates the room's six bots. The controller finds it among its siblings at set-up.
//
// Callers may rely on: SpawnMobs(masterTeamID) is asked once by the scoreboard's team choice on the
// master of an online room that is no campaign level, with the side the local player took.
#pragma once

#include "platform/net/NetBehaviour.h"

class Networked_Spawner : public net::NetBehaviour {
 public:
  void SpawnMobs(int masterTeamID);
};
