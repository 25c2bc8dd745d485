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

void SoldierAnimation::DoHitMovement() {
  // Not built yet: the flinch comes with the third-person animation.
}

void SoldierAnimation::PlayKillAnimation() {
  // Not built yet: the death fall and the ragdoll come with the third-person animation.
}

void SoldierAnimation::AnimationReset() {
  // Not built yet: the animator's reset comes with the third-person animation.
}
