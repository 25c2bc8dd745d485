#include "player/PlayerNetwork.h"

void PlayerNetwork::SetBoxes() {
  // Not built yet: the hit boxes and their tags come with the soldier's damage.
}

void PlayerNetwork::ApplyDamage(DamageValues /*values*/, const engine::Vec3& /*fromPosition*/) {
  // Not built yet: the "DamageRemote" request comes with the soldier's damage.
}
