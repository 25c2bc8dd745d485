/*
 * Overrides the enabling, deciding, aiming and hit-chance steps of Enemy_Attack, while the base
 * class keeps the shots and the damage. The base Update still calls TryToAttack, which turns the
 * body itself because LateUpdate here moves only the chest. No routine is started at enabling, so
 * readyToFireTimer stays as it is set there.
 */
#include "ai/Enemy_Attack1_Backup.h"

#include "ai/Enemy_Master.h"
#include "platform/engine/Engine.h"

void Enemy_Attack1_Backup::SetInitialReferences() {
  FindReferences();
  ghostMessage[0] = static_cast<float>(AttackDamage);
  readyToFireTimer = 0.f;
  readyToFire = false;
  transformRotateSpeed = kBodyTurn;
  SubscribeAndSetRange();
}

void Enemy_Attack1_Backup::TryToAttack() {
  Enemy_Master* hub = enemyMaster.get();
  const engine::GameObject* target = attackTarget.get();
  if (!hub || !target || !reloaded) return;
  const float now = engine::Time::time();
  SmoothLook(target->transform().position());
  if (now <= nextAttack) return;
  nextAttack = now + attackRate;
  targetDistance = engine::Distance(myTransform->position(), target->transform().position());
  if (targetDistance > attackRegularRange || !hub->myTarget) return;
  if (hub->networked && rangerClass) {
    ShotRaycast();
  } else {
    hub->CallEventEnemyAttack();
  }
}

void Enemy_Attack1_Backup::LateUpdate() {
  const Enemy_Master* hub = enemyMaster.get();
  const engine::GameObject* target = attackTarget.get();
  if (!hub || !hub->networked || !target) return;
  // Copied each frame, so a changed timeSpeed acts at once; RotateBoneToTarget reads
  // rotateBoneSpeed.
  rotateBoneSpeed = timeSpeed;
  RotateBoneToTarget(*target);
  rotation = rotationBone;
}

void Enemy_Attack1_Backup::HitChanceHesapla(float d) {
  // Up close the skill handicap still applies, and far off the chance is higher than the live one.
  static constexpr ChanceBand kBands[] = {{100.f, 20, false}, {80.f, 25, true}, {60.f, 35, true},
                                          {40.f, 50, true},   {20.f, 60, true}, {10.f, 70, true},
                                          {5.f, 80, true},    {0.f, 100, true}};
  // At distance 3 with iqSeviye 15 the chance is 100 - 15 = 85, where the base table gives 100.
  ChanceFromTable(d, kBands);
}

void Enemy_Attack1_Backup::OnEnemyAttackRemote(std::int32_t killerID, const net::RpcInfo& info) {
  engine::Debug::Log("OnEnemyAttackRemote");
  if (rangerClass) engine::Debug::Log("rangerClass");
  // The qualified name calls the base body directly; an unqualified call would recurse.
  Enemy_Attack::OnEnemyAttackRemote(killerID, info);
}
