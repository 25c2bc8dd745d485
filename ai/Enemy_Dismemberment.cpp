#include "ai/Enemy_Dismemberment.h"

void Enemy_Dismemberment::DismemberObject() {
  // Not built yet: the limbs come with the enemies' body reactions.
}
