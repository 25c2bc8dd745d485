// The third-person model of a soldier and its animation (walking, crouching, firing, reloading, the
// upper body's aim, the ragdoll), shown on remote copies.
//
// Callers may rely on: movementState is the movement state the remote copy last received (the stream
// writes it); isMoving is set by the remote copy's interpolation (it moved more than 0.1 since the
// newest received position); playerWeapons and pn are given by the soldier before it calls Setup.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class PlayerNetwork;
class PlayerWeapons;

class SoldierAnimation : public engine::Component {
 public:
  int movementState = 0;
  bool isMoving = false;
  engine::Ref<PlayerWeapons> playerWeapons;
  engine::Ref<PlayerNetwork> pn;

  // Binds the model to the soldier's loadout and starts its animator (remote copies).
  void Setup();
  // The body's shot and reload (the reload lasts `duration` seconds).
  void PlayFireAnimation();
  void PlayReloadAnimation(float duration);
  // A short flinch of the body when hit.
  void DoHitMovement();
  // The body falls (death).
  void PlayKillAnimation();
  // The body stands again (respawn).
  void AnimationReset();
};
