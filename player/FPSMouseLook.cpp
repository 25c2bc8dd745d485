#include "player/FPSMouseLook.h"

void FPSMouseLook::AssignTarget(engine::Transform* /*t1*/) {
  // Not built yet: the orbit flight comes with the look camera.
}

void FPSMouseLook::Recoil() {
  // Not built yet: the recoil comes with the look camera.
}
