#include "player/PlayerNetwork.h"

void PlayerNetwork::SetBoxes() {
  // Not built yet: the hit boxes and their tags come with the soldier's damage.
}
