// A trigger volume below an AI fighter that turns a heavy, fast physics body striking it into damage.
//
// Callers may rely on:
// - Its hub is the one on the root of its hierarchy, found when enabled; at the fighter's death it
//   deactivates its own object (nothing activates it again).
// - A collider entering the trigger counts only with a rigid body of at least massRequirement whose
//   speed is above speedRequirement; it then raises EventEnemyDeductHealth(damageFactor x mass x speed,
//   truncated, killer 0, team 0, weapon 0, body part 1).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/RigidBody.h"

class Enemy_Master;

class Enemy_CollisionField : public engine::Component {
 public:
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<physics::RigidBody> rigidBodyStrikingMe;
  int damageToApply = 0;
  float massRequirement = 50.f;
  float speedRequirement = 5.f;
  float damageFactor = 0.1f;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(physics::Collider& other) override;

  void DisableThis();
};
