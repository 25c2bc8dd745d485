// One gun of a soldier: the first-person gun of the owner's view or the third-person gun of a remote
// copy (hit-scan fire, spread, ammunition, reload, aim and deploy).
//
// Callers may rely on: wSettings is the weapon's record in the soldier's lists (its kill-feed icon
// gunID among it), which the enemies' damage intake reads for the weapon of the local player's shot;
// weaponIndex is the gun's catalogue index, silahLevel its upgrade level and damage its damage per hit
// (the HUD publishes the three for the other clients' kill camera).
// ReloadNetworkSync plays a reload that another client started on this copy's gun (the third-person
// reload); it sends nothing.
#pragma once

#include "platform/engine/Component.h"
#include "player/PlayerWeapons.h"

class FPSWeapon : public engine::Component {
 public:
  PlayerWeapons::WeaponSet wSettings;
  int weaponIndex = 0;
  int silahLevel = 0;
  int damage = 0;

  void ReloadNetworkSync();
  // Magazine and reserve back to the weapon's start values.
  void AmmoReset();
  // Takes the gun out.
  void Deploy();
};
