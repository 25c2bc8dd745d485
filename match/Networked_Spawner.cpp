#include "match/Networked_Spawner.h"

void Networked_Spawner::SpawnMobs(int /*masterTeamID*/) {
  // Not built yet: the room's six bots come with the online bot spawner.
}
