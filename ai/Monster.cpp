#include "ai/Monster.h"

void Monster::CheckSight() {
  // Not built yet: the monster's sight and chase come with the monster and its waves.
}
