// The online bot spawner beside the match controller: the master creates the room's six bots with it.
// Not built yet: the controller only finds it among its siblings (docs/match.md).
#pragma once

#include "platform/net/NetBehaviour.h"

class Networked_Spawner : public net::NetBehaviour {};
