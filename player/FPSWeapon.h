// One gun of a soldier: each weapon of a loadout has a first-person and a third-person instance.
//
// Callers may rely on: wSettings is the weapon's record in the soldier's lists (its kill-feed icon
// gunID among it), which the enemies' damage intake reads for the weapon of the local player's shot.
#pragma once

#include "platform/engine/Component.h"
#include "player/PlayerWeapons.h"

class FPSWeapon : public engine::Component {
 public:
  PlayerWeapons::WeaponSet wSettings;
};
