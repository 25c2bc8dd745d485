#include "player/SoldierAnimation.h"

void SoldierAnimation::Setup() {
  // Not built yet: the animator, its layers and the upper body's aim come with the third-person animation.
}
