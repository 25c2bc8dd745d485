// Enemy_Attack: set-up, the decision clock, the aim, reload and the projectile. The hits themselves are in
// Enemy_AttackHits.cpp.
#include "ai/Enemy_Attack.h"

#include <algorithm>
#include <cstdint>

#include "ai/Enemy_Master.h"
#include "ai/Enemy_Sounds.h"
#include "core/save/SaveManager.h"
#include "match/PlayerNetworkInfo.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"

using engine::Vec3;

// The names must equal the strings passed to RPC in the hit code. A pointer to a virtual member
// dispatches virtually, so a subclass's override of OnEnemyAttackRemote runs without being
// registered again.
void Enemy_Attack::AddRpcs(net::RpcTable& t) {
  t.Add("OnEnemyAttackRemote", &Enemy_Attack::OnEnemyAttackRemote);
  t.Add("RemoteAttackGraphics", &Enemy_Attack::RemoteAttackGraphics);
}

void Enemy_Attack::AddMethods(engine::MethodTable& t) {
  t.Add("OnEnemyAttack", &Enemy_Attack::OnEnemyAttack);
  t.Add("Shot", &Enemy_Attack::Shot);
}

// ---- set-up -------------------------------------------------------------------------------------------

void Enemy_Attack::OnEnable() {
  SetInitialReferences();
}

void Enemy_Attack::OnDisable() {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  hub->EventEnemyDie.Unsubscribe(this, &Enemy_Attack::Disable);
  hub->EventEnemySetNavTarget.Unsubscribe(this, &Enemy_Attack::SetAttackTarget);
  hub->EventEnemyLostTarget.Unsubscribe(this, &Enemy_Attack::ResumeNavMesh);
}

void Enemy_Attack::SetInitialReferences() {
  FindReferences();
  Enemy_Master* hub = enemyMaster.get();
  if (hub && !hub->networked) Difficulty();
  StartRoutine(DamageUpdate());
  StartRoutine(LookEnemyTimer());
  StartRoutine(ReadyToFireTimer());
  EnemyRandomBoneAndTransformRotateSpeed();
  SubscribeAndSetRange();
}

void Enemy_Attack::FindReferences() {
  enemyMaster = GetComponent<Enemy_Master>();
  _playerNetworkInfo = GetComponent<PlayerNetworkInfo>();
  enemySound = GetComponent<Enemy_Sounds>();
  myTransform = &transform();
  myNavMeshAgent = GetComponent<nav::NavMeshAgent>();
  myAnimator = GetComponent<anim::Animator>();
  if (anim::Animator* animator = myAnimator.get()) chest = animator->GetBoneTransform("Chest");
}

void Enemy_Attack::SubscribeAndSetRange() {
  Enemy_Master* hub = enemyMaster.get();
  if (hub) {
    hub->EventEnemyDie.Subscribe(this, &Enemy_Attack::Disable);
    hub->EventEnemySetNavTarget.Subscribe(this, &Enemy_Attack::SetAttackTarget);
    hub->EventEnemyLostTarget.Subscribe(this, &Enemy_Attack::ResumeNavMesh);
  }
  if (hub && hub->networked) ghostMessage[1] = static_cast<float>(OwnID());
  // The range must be final before the stopping distance is taken from it. With 3.5 the agent
  // stops at 2.5, inside the range that TryToAttack tests.
  if (randomRange) attackRegularRange = engine::Random::Range(minRandomRange, maxRandomRange);
  if (nav::NavMeshAgent* agent = myNavMeshAgent.get()) agent->stoppingDistance = attackRegularRange - 1.f;
}

void Enemy_Attack::Start() {
  // A ranged attacker's projectile flies in world space.
  if (rangerClass) {
    if (engine::GameObject* projectile = bullet.get()) projectile->transform().SetParent(nullptr, true);
  }
  IQHesapla();
}

void Enemy_Attack::Difficulty() {
  // Guards against compounding: without the flag, each new enable would scale the already scaled
  // damage again.
  if (difficultReady) return;
  difficultReady = true;
  zorlukLevel = SaveManager::GetInt("zorlukLevel", 0);
  // Levels 0 to 9 add 10 percent each and any other value doubles the damage: level 3 turns 100
  // into 130, level 12 into 200. The product is taken in 64 bits and clamped, so a large
  // AttackDamage cannot overflow the int.
  const long long factor = zorlukLevel >= 0 && zorlukLevel <= 9 ? 100 + 10 * zorlukLevel : 200;
  const long long scaled = static_cast<long long>(AttackDamage) * factor / 100;
  AttackDamage = static_cast<int>(std::clamp<long long>(scaled, INT32_MIN, INT32_MAX));
}

// Draws the skill handicap, 0, 10 or 15 points, that ChanceFromTable takes off the hit chance in
// the bands marked for it. The index must stay below 3, the table's size.
void Enemy_Attack::IQHesapla() {
  static constexpr int kLevels[] = {0, 10, 15};
  iqSeviye = kLevels[engine::Random::Range(0, 3)];
}

void Enemy_Attack::EnemyRandomBoneAndTransformRotateSpeed() {
  rotateBoneSpeed = engine::Random::Range(4.f, 5.f);
  transformRotateSpeed = engine::Random::Range(1.5f, 2.f);
}

int Enemy_Attack::OwnID() const {
  const PlayerNetworkInfo* card = _playerNetworkInfo.get();
  return card ? card->playerID : 0;
}

int Enemy_Attack::OwnTeam() const {
  const PlayerNetworkInfo* card = _playerNetworkInfo.get();
  return card ? card->teamID : 0;
}

int Enemy_Attack::OwnWeaponIndex() const {
  const PlayerNetworkInfo* card = _playerNetworkInfo.get();
  return card ? card->weaponIndex : 0;
}

// ---- routines -------------------------------------------------------------------------------------------

engine::Routine Enemy_Attack::DamageUpdate() {
  co_await engine::WaitSeconds(kDamageDelay);
  // Multiplies before dividing, in 64 bits, so the fraction is dropped only once: 130 gives 390 /
  // 4 = 97.
  ghostMessage[0] = static_cast<float>(static_cast<long long>(AttackDamage) * 3 / 4);
}

engine::Routine Enemy_Attack::LookEnemyTimer() {
  for (;;) {
    co_await engine::WaitSeconds(kTimerStep);
    openFireTime -= kTimerStep;
  }
}

engine::Routine Enemy_Attack::ReadyToFireTimer() {
  for (;;) {
    co_await engine::WaitSeconds(kTimerStep);
    if (readyToFire) {
      // The cap lies one step above kAimingGate, so once readyToFire clears, a single step down
      // from 1.1 to 1.0 closes the gate again.
      readyToFireTimer = std::min(readyToFireTimer + kTimerStep, kReadyToFireMax);
    } else {
      readyToFireTimer = std::max(readyToFireTimer - kTimerStep, 0.f);
    }
  }
}

engine::Routine Enemy_Attack::CompleteReloading() {
  co_await engine::WaitSeconds(kReloadSeconds);
  // The clip is refilled along with the flag, since TryToAttack tests only reloaded and not the
  // count.
  bulletClip = kFullClip;
  reloaded = true;
}

engine::Routine Enemy_Attack::Muzzle() {
  ui::MeshRenderer* muzzle = bulletMuzzle.get();
  if (!muzzle) co_return;
  muzzle->setEnabled(true);
  co_await engine::WaitSeconds(kMuzzleSeconds);
  if (ui::MeshRenderer* m = bulletMuzzle.get()) m->setEnabled(false);
}

engine::Routine Enemy_Attack::BulletDisable() {
  co_await engine::WaitSeconds(BulletSeconds());
  if (physics::RigidBody* body = bulletRigidBody.get()) body->Sleep();
  if (engine::GameObject* projectile = bullet.get()) projectile->SetActive(false);
}

// ---- the decision clock ---------------------------------------------------------------------------------

void Enemy_Attack::Update() {
  // Counts down before the master test, so a client that becomes master later need not wait again.
  waitForAttack -= engine::Time::deltaTime();
  const Enemy_Master* hub = enemyMaster.get();
  if (waitForAttack >= 0.f || !hub || hub->stopAI) return;
  // One brain per bot: only the master's copy of an online bot decides.
  if (hub->networked && !net::Net::IsMasterClient()) return;
  TryToAttack();
}

void Enemy_Attack::TryToAttack() {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub || !hub->myTarget || !reloaded) {
    // Lets readyToFireTimer sink while there is no target or the clip is being reloaded, so a
    // pause costs the bot its aim.
    readyToFire = false;
    return;
  }
  const float now = engine::Time::time();
  if (now <= nextAttack) return;
  // The slot is spent before the range test, so an attack refused for distance is tried again only
  // attackRate seconds later.
  nextAttack = now + attackRate;
  const engine::GameObject* target = attackTarget.get();
  if (!target) return;
  targetDistance = engine::Distance(myTransform->position(), target->transform().position());
  if (targetDistance > attackRegularRange || !hub->myTarget) return;
  // An online ranged bot's attack event is raised by the shot itself, once its ray has met
  // something to fire at; raising it here too would play the attack without a shot.
  if (hub->networked && rangerClass) {
    ShotRaycast();
  } else {
    hub->CallEventEnemyAttack();
  }
}

// The strict comparison puts a border distance in the nearer band: 40 gives 60 and 41 gives 50,
// each less iqSeviye. At 0 no band matches and the last one, 100, applies.
void Enemy_Attack::HitChanceHesapla(float d) {
  static constexpr ChanceBand kBands[] = {{100.f, 15, false}, {80.f, 25, true}, {60.f, 35, true},
                                          {40.f, 50, true},   {20.f, 60, true}, {15.f, 70, true},
                                          {10.f, 80, true},   {5.f, 95, false}, {0.f, 100, false}};
  ChanceFromTable(d, kBands);
}

void Enemy_Attack::DecreaseBullet() {
  bulletClip -= 1;
  if (bulletClip > 0) return;
  reloaded = false;
  if (Enemy_Master* hub = enemyMaster.get()) hub->CallEventEnemyReload();
  StartRoutine(CompleteReloading());
}

// ---- aim ---------------------------------------------------------------------------------------------------

void Enemy_Attack::LateUpdate() {
  const Enemy_Master* hub = enemyMaster.get();
  const engine::GameObject* target = attackTarget.get();
  if (hub && hub->networked) {
    // With no target an online bot eases its chest back and keeps its body heading; a local one
    // does neither, since only online bots have their chest steered here.
    if (!target) return RotateBoneToOriigin();
    if (openFireTime > 0.f) {
      RotateBoneToTarget(*target);
    } else {
      RotateBoneToOriigin();
    }
  } else if (!target) {
    return;
  }
  SmoothLook(target->transform().position());
}

void Enemy_Attack::SmoothLook(const Vec3& newDirection) {
  const Vec3 here = myTransform->position();
  // The target's height is replaced by the fighter's own, so the body turns about the vertical
  // only and does not tip towards a higher or lower target.
  lookAtVector = Vec3(newDirection.x, here.y, newDirection.z);
  const Vec3 towards = lookAtVector - here;
  if (engine::SqrMagnitude(towards) < 1e-8f) return;
  rotationTransform = engine::LookRotation(towards);
  // Covers a share of the remaining angle per frame: 0.02 s at speed 2 gives 0.04, so the turn
  // slows as it closes in.
  myTransform->setRotation(engine::Slerp(myTransform->rotation(), rotationTransform,
                                         engine::Time::deltaTime() * transformRotateSpeed));
}

void Enemy_Attack::RotateBoneToTarget(const engine::GameObject& target) {
  if (!chest) return;
  const Vec3 towards = target.transform().position() - chest->position();
  if (engine::SqrMagnitude(towards) < 1e-8f) return;
  rotationBone = engine::LookRotation(towards) * engine::EulerToQuat(offsetAim);
  // Blends from its own last result, not from the chest's current rotation, so a pose written to
  // the bone in between does not restart the turn. RotateBoneToOriigin shares last_world_rotation,
  // so switching between the two causes no jump.
  last_world_rotation =
      engine::Slerp(last_world_rotation, rotationBone, engine::Time::deltaTime() * rotateBoneSpeed);
  chest->setRotation(last_world_rotation);
}

void Enemy_Attack::RotateBoneToOriigin() {
  if (!chest) return;
  rotationBone = myTransform->rotation() * engine::EulerToQuat(offsetAim);
  last_world_rotation =
      engine::Slerp(last_world_rotation, rotationBone, engine::Time::deltaTime() * rotateBoneSpeed);
  chest->setRotation(last_world_rotation);
}

void Enemy_Attack::AimToTarget() {
  engine::GameObject* emitter = bulletEmitter.get();
  const engine::GameObject* target = attackTarget.get();
  const Enemy_Master* hub = enemyMaster.get();
  if (!emitter || !target) return;
  const float raise = hub && hub->networked ? 1.f : 0.5f;
  // Aims above the target's position, by 1 for an online bot and 0.5 for a local one. The
  // emitter's forward then serves as the direction of the ray or of the launch.
  emitter->transform().LookAt(target->transform().position() + engine::vec3::up * raise);
}

// ---- event handlers -------------------------------------------------------------------------------------

void Enemy_Attack::SetAttackTarget(engine::GameObject* targetTransform) {
  attackTarget = targetTransform;
}

// Leaves attackTarget set, so LateUpdate goes on turning the body to the last target; whether to
// attack depends on the hub's myTarget.
void Enemy_Attack::ResumeNavMesh() {}

void Enemy_Attack::Disable() {
  bulletClip = kFullClip;
  setEnabled(false);
}

// ---- the local projectile and the graphics -------------------------------------------------------------

void Enemy_Attack::Shot() {
  // Must precede the placement below, which copies the emitter's rotation to the projectile.
  AimToTarget();
  if (Enemy_Sounds* sounds = enemySound.get()) sounds->PlayAttack();
  if (hasParticles) {
    if (audio::ParticleSystem* particles = bulletParticles.get()) {
      particles->Stop();
      particles->Play();
    }
  }
  engine::GameObject* projectile = bullet.get();
  const engine::GameObject* emitter = bulletEmitter.get();
  if (!projectile || !emitter) return;
  physics::RigidBody* body = bulletRigidBody.get();
  if (body) body->WakeUp();
  projectile->transform().SetPositionAndRotation(emitter->transform().position(),
                                                 emitter->transform().rotation());
  projectile->SetActive(true);
  if (body) {
    body->setVelocity(engine::vec3::zero);  // each launch starts from rest
    body->AddForce(projectile->transform().forward() * bulletForwardForce);
  }
  StartRoutine(BulletDisable());
}

void Enemy_Attack::RemoteAttackGraphics() {
  if (Enemy_Sounds* sounds = enemySound.get()) sounds->PlayAttack();
  if (gameObject().activeInHierarchy()) StartRoutine(Muzzle());
}
