// One gun of a soldier: the first-person gun of the owner's view or the third-person gun of a remote
// copy (hit-scan fire, spread, ammunition, reload, aim and deploy).
//
// Callers may rely on: wSettings is the weapon's record in the soldier's lists (the weapon manager
// wires it; it lives as long as the soldier), or nullptr before that.
#pragma once

#include "platform/engine/Component.h"
#include "player/PlayerWeapons.h"

class FPSWeapon : public engine::Component {
 public:
  PlayerWeapons::WeaponSet* wSettings = nullptr;
};
