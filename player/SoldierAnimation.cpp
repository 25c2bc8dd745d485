#include "player/SoldierAnimation.h"

void SoldierAnimation::Setup() {
  // Not built yet: the animator, its layers and the upper body's aim come with the third-person animation.
}

void SoldierAnimation::PlayFireAnimation() {
  // Not built yet: the body's shot comes with the third-person animation.
}

void SoldierAnimation::PlayReloadAnimation(float /*duration*/) {
  // Not built yet: the body's reload comes with the third-person animation.
}
