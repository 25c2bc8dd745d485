#include "player/PlayerWeapons.h"

void PlayerWeapons::QuickSetup(bool /*isLocal*/) {
  // Not built yet: the guns' wiring, totalWeapons and the first selection come with the loadout.
}

void PlayerWeapons::SwitchWeaponRemote() {
  // Not built yet: the remote mirror's gun switch comes with the loadout.
}

void PlayerWeapons::FireRemote() {
  // Not built yet: the replayed shot comes with the guns' firing.
}
