// Drives an AI fighter's animator from the hub's events: walk, run, idle, attack, struck, death and
// reload. It decides nothing.
//
// Callers may rely on:
// - Enabled, it finds the hub and the animator on its object, switches the animator on and subscribes
//   its setters; disabling unsubscribes them. At the death it switches the animator off when
//   isRagdollActive (chosen at enable time), else it fires "Death".
// - Each setter writes only while the animator exists and is enabled; the bool pairs are written in a
//   fixed order (SetAnimationToWalk: "isPursuing" false then "Wander" true; SetAnimationToRun: "Wander"
//   false then "isPursuing" true; SetAnimationToIdle: "Wander" false then "isPursuing" false).
//   DisableAnimator needs only the animator.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Enemy_Master;

class Enemy_Animation : public engine::Component {
 public:
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<anim::Animator> myAnimator;
  bool isRagdollActive = false;

  void OnEnable() override;
  void OnDisable() override;

  void SetAnimationToWalk();
  void SetAnimationToRun();
  void SetAnimationToIdle();
  void SetAnimationToAttack();
  void SetAnimationToStruck(int health, int killerID, int killerTeamID, int killerWeaponID, int bodyPart);
  void SetAnimationToDeath();
  void SetAnimationToReload();
  void DisableAnimator();

 private:
  anim::Animator* Live() const;
  bool ragdollDeath_ = false;  // the death handler chosen at the last enable
};
