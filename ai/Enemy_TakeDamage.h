// One hit collider of an AI fighter (a child object of its body): turns the hits it takes into damage
// events on the fighter's hub.
//
// Callers may rely on:
// - When enabled it finds the hub among its object's parents (its own object first) and subscribes
//   RemoveThis to the hub's death; disabling unsubscribes. For an enemy that is not networked,
//   enabling also switches its object's collider on and wakes its object's rigid body, each when
//   present.
// - "ProcessDamage" (a message from the local player's gun, float vector {damage, shooter's team})
//   raises EventEnemyDeductHealth(damage, the local actor number, team, the gun id of the local
//   soldier's current weapon, damageMultiplier). Nothing is raised for fewer than two values, a damage
//   that is not a finite number, no hub, or a local player without a soldier or a current weapon.
// - ProcessDamageAI (another bot's hit) raises EventEnemyDeductHealth(damage, killerID, killerTeamID,
//   weaponIndex + 5, damageMultiplier).
// - Both truncate the damage toward zero after clamping it to 0..Enemy_Health::kMaxHitDamage.
// - RemoveThis (at the fighter's death) switches the collider off, and for an enemy that is not
//   networked puts its rigid body to sleep, only when shouldRemoveCollider is set.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Enemy_Master;

class Enemy_TakeDamage : public engine::Component {
  ENGINE_NAMED_METHODS(Enemy_TakeDamage, engine::Component) {
    t.Add("ProcessDamage", &Enemy_TakeDamage::ProcessDamage);
  }

 public:
  // A collider's multiplier is 1 (body) or 2 (head).
  static constexpr int kMinMultiplier = 1;
  static constexpr int kMaxMultiplier = 2;

  engine::Ref<Enemy_Master> enemyMaster;
  int damageMultiplier = 1;  // 2 on a head collider; also the body-part code of its hits
  bool shouldRemoveCollider = false;

  void OnEnable() override;
  void OnDisable() override;

  void ProcessDamage(const std::vector<float>& messages);
  void ProcessDamageAI(float damage, int killerID, int killerTeamID, int weaponIndex);
  void RemoveThis();
};
