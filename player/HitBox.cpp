#include "player/HitBox.h"

void HitBox::DamageFromAI(std::vector<float>& /*values*/, const engine::Vec3& /*hitPoint*/, int /*killerID*/,
                          int /*weaponIndex*/) {
  // Not built yet: the soldier's hit boxes come with the damage road.
}
