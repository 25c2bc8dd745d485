#include "ai/Enemy_Reset.h"

void Enemy_Reset::CallEnemyReset() {
  // Not built yet: the respawn call comes with the enemies' reset.
}

void Enemy_Reset::EnemyReset(const engine::Vec3& /*pos*/) {
  // Not built yet: the AI's switch-on and the agent's warp come with the enemies' reset.
}
