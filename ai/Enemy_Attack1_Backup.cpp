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
  rotateBoneSpeed = timeSpeed;
  RotateBoneToTarget(*target);
  rotation = rotationBone;
}

void Enemy_Attack1_Backup::HitChanceHesapla(float d) {
  const int iq = iqSeviye;
  if (d > 100.f) {
    hitChance = 20;
  } else if (d > 80.f) {
    hitChance = 25 - iq;
  } else if (d > 60.f) {
    hitChance = 35 - iq;
  } else if (d > 40.f) {
    hitChance = 50 - iq;
  } else if (d > 20.f) {
    hitChance = 60 - iq;
  } else if (d > 10.f) {
    hitChance = 70 - iq;
  } else if (d > 5.f) {
    hitChance = 80 - iq;
  } else {
    hitChance = 100 - iq;
  }
}

void Enemy_Attack1_Backup::OnEnemyAttackRemote(std::int32_t killerID, const net::RpcInfo& info) {
  engine::Debug::Log("OnEnemyAttackRemote");
  if (rangerClass) engine::Debug::Log("rangerClass");
  Enemy_Attack::OnEnemyAttackRemote(killerID, info);
}
