// The online bot spawner: a networked component beside the match controller, with which the master
// creates the room's six bots. The controller finds it among its siblings at set-up.
#pragma once

#include "platform/net/NetBehaviour.h"

class Networked_Spawner : public net::NetBehaviour {};
