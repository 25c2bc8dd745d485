#include "player/FPSWeapon.h"

void FPSWeapon::ReloadNetworkSync() {
  // Not built yet: the third-person reload comes with the gun's ammunition and reload.
}
