// The earlier form of Enemy_Attack, for a fighter template that carries it in place of the live attack
// (no shipped template does). It takes the live attack's place in the hub's events and shares its shots,
// strikes, remote calls, reload and projectile; it differs in:
// - each enable: ghostMessage[0] is the full AttackDamage at once; no difficulty factor, no timed
//   routines, no turn speeds drawn (the body turns at a fixed kBodyTurn, the chest at timeSpeed);
// - decisions need the attack target (not the hub's myTarget) and a loaded clip; between decisions and
//   at each one the body turns towards the target; a decision in range fires only while the hub has a
//   target;
// - no aiming gate: an online bot's ray that meets a fighter or a "Dost" collider fires at once; a ray
//   that meets anything else loses the target;
// - its own hit-chance table (HitChanceHesapla);
// - the late step: an online bot with an attack target always aims its chest at it, never turning back;
// - "OnEnemyAttackRemote" is logged on arrival ("rangerClass" too for a ranged bot);
// - the projectile sleeps kMuzzleSeconds after a shot.
// readyToFireTimer stays 0, so a live perception beside it never holds a target for its firing.
#pragma once

#include "ai/Enemy_Attack.h"

class Enemy_Attack1_Backup : public Enemy_Attack {
 public:
  static constexpr float kBodyTurn = 4.f;

  float timeSpeed = 1.f;                           // the chest's turn speed
  engine::Quat rotation = engine::IdentityQuat();  // the last desired chest rotation

  void LateUpdate() override;
  void SetInitialReferences() override;
  void TryToAttack() override;
  void HitChanceHesapla(float _targetDistance) override;
  void OnEnemyAttackRemote(std::int32_t killerID, const net::RpcInfo& info) override;

 protected:
  bool StillAiming() override { return false; }
  float BulletSeconds() const override { return kMuzzleSeconds; }
};
