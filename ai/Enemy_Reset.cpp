#include "ai/Enemy_Reset.h"

void Enemy_Reset::CallEnemyReset() {
  // Not built yet: the respawn call comes with the enemies' reset.
}
