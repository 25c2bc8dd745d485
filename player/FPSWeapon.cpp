#include "player/FPSWeapon.h"

void FPSWeapon::ReloadNetworkSync() {
  // Not built yet: the third-person reload comes with the gun's ammunition and reload.
}

void FPSWeapon::AmmoReset() {
  // Not built yet: the magazine and reserve come with the gun's ammunition.
}

void FPSWeapon::Deploy() {
  // Not built yet: taking the gun out comes with the gun's ammunition and deploy.
}
