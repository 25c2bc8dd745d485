// An AI fighter's attack: decides when it attacks, turns its body and upper body to the target, fires
// or strikes, and delivers the damage. One set of fields serves three kinds of attacker:
// - melee (rangerClass false): an attack starts the animation, whose hit frame calls OnEnemyAttack;
// - local ranged (rangerClass, not networked: campaign and ghost-mode bots): the animation's firing frame
//   calls Shot, which launches the projectile `bullet`;
// - online ranged bot: every decision casts a hit-scan ray (ShotRaycast) with a hit chance that falls
//   with distance, and damages soldiers through PlayerNetwork::DamageAI and bots through
//   Enemy_TakeDamage::ProcessDamageAI.
//
// Callers may rely on:
// - Each enable: the hub found (a local enemy's AttackDamage scaled once by the saved difficulty, see
//   Difficulty), Disable, SetAttackTarget and ResumeNavMesh subscribed to the death, the set-target and
//   the lost-target events, the turn speeds redrawn, an online bot's id in ghostMessage[1], a random
//   range drawn when randomRange, the agent's stopping distance set to the range minus 1, and three
//   routines started: ghostMessage[0] = 3 x AttackDamage / 4 (integer) after kDamageDelay; openFireTime
//   down by 0.1 and readyToFireTimer towards 1.1 (while readyToFire) or 0 every 0.1 s. Those two keep
//   running until the object is deactivated, also while the component is off.
// - Decisions: after waitForAttack seconds, once per attackRate while the hub has a target, the clip is
//   loaded and stopAI is clear, when the attack target is within attackRegularRange: ShotRaycast for an
//   online ranged bot, EventEnemyAttack for any other attacker. An online bot decides only on the client
//   that is master at that moment (one brain per bot); every copy keeps its timers and aim.
// - A shot's ray starts at bulletEmitter and never meets the fighter's own colliders; it uses the
//   default mask, so soldiers' and fighters' root capsules do not stop it before their hit colliders.
//   A fighter's shot fires only after the aiming gate (readyToFireTimer above 1.0): a first ray at a
//   fighter starts it.
// - "OnEnemyAttackRemote" and "RemoteAttackGraphics" go to all clients; the damage of
//   "OnEnemyAttackRemote" is dealt only on the master, only for a call the server stamped as the
//   master's that names this bot's own id (others are logged and deal nothing).
// - DecreaseBullet: an empty clip raises EventEnemyReload and is full again (30) kReloadSeconds later.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/net/NetBehaviour.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/MeshRenderer.h"

class Enemy_Master;
class Enemy_Sounds;
class PlayerNetwork;
class PlayerNetworkInfo;

class Enemy_Attack : public net::NetBehaviour {
  NET_RPC_METHODS(Enemy_Attack, net::NetBehaviour) { AddRpcs(t); }
  ENGINE_NAMED_METHODS(Enemy_Attack, net::NetBehaviour) { AddMethods(t); }

 public:
  static constexpr float kDamageDelay = 0.5f;
  static constexpr float kTimerStep = 0.1f;
  static constexpr float kReadyToFireMax = 1.1f;
  static constexpr float kAimingGate = 1.f;  // readyToFireTimer at or below which a bot still takes aim
  static constexpr float kOpenFireTime = 1.5f;
  static constexpr float kReloadSeconds = 2.5f;
  static constexpr int kFullClip = 30;
  static constexpr float kMuzzleSeconds = 0.05f;
  static constexpr float kBulletSeconds = 1.5f;
  static constexpr float kShotRange = 120.f;
  static constexpr float kShotLength = 100.f;  // the emitter's forward is scaled by this
  static constexpr int kFirstHitChance = 30;
  static constexpr float kFrontDot = 0.5f;

  // ---- fields, in declaration order ------------------------------------------------------------------
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<nav::NavMeshAgent> myNavMeshAgent;
  engine::Ref<Enemy_Sounds> enemySound;
  engine::Ref<PlayerNetworkInfo> _playerNetworkInfo;
  engine::Transform* myTransform = nullptr;
  engine::Ref<engine::GameObject> attackTarget;  // stays when the target is lost
  float attackRate = 1.f;
  int AttackDamage = 100;
  float attackRegularRange = 3.5f;
  float nextAttack = 0.f;
  int bulletClip = kFullClip;
  bool reloaded = true;
  bool randomRange = false;
  float minRandomRange = 0.f, maxRandomRange = 0.f;
  bool rangerClass = false;
  engine::Ref<engine::GameObject> bulletEmitter;
  engine::Ref<engine::GameObject> bullet;  // a local ranged attacker's projectile
  bool hasParticles = false;
  engine::Ref<audio::ParticleSystem> bulletParticles;
  engine::Ref<ui::MeshRenderer> bulletMuzzle;
  float bulletForwardForce = 0.f;
  engine::Ref<physics::RigidBody> bulletRigidBody;
  std::vector<float> ghostMessage = std::vector<float>(3, 0.f);  // damage, own player id, hit direction
  physics::RaycastHit hit_AutoFire;
  engine::Vec3 fireDirection_AutoFire{0.f}, firePoint_AutoFire{0.f};
  int hitChance = kFirstHitChance;
  int randomHit = 0;
  float waitForAttack = 1.f;
  float targetDistance = 0.f;
  int iqSeviye = 0;
  engine::Ref<anim::Animator> myAnimator;
  engine::Transform* chest = nullptr;  // the animator's "Chest" bone (part of this object's tree)
  int zorlukLevel = 0;
  bool difficultReady = false;
  float openFireTime = kOpenFireTime;
  engine::Vec3 lookAtVector{0.f};
  float readyToFireTimer = 1.f;
  bool readyToFire = false;
  float transformRotateSpeed = 0.f;
  engine::Quat rotationTransform = engine::IdentityQuat();
  float rotateBoneSpeed = 2.f;
  engine::Vec3 offsetAim{0.f};
  engine::Quat last_world_rotation = engine::IdentityQuat(), rotationBone = engine::IdentityQuat();

  // ---- engine steps ----------------------------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  virtual void SetInitialReferences();
  void Difficulty();
  virtual void TryToAttack();
  void ShotRaycast();
  virtual void HitChanceHesapla(float _targetDistance);
  void AimToTarget();
  void DecreaseBullet();
  void SmoothLook(const engine::Vec3& newDirection);
  void RotateBoneToTarget(const engine::GameObject& target);
  void RotateBoneToOriigin();
  void IQHesapla();
  void EnemyRandomBoneAndTransformRotateSpeed();

  // ---- event handlers ----------------------------------------------------------------------------------
  void SetAttackTarget(engine::GameObject* targetTransform);
  void ResumeNavMesh();
  void Disable();

  // ---- animation events ----------------------------------------------------------------------------------
  void OnEnemyAttack();
  void Shot();

  // ---- remote calls (handlers; every client) -------------------------------------------------------------
  virtual void OnEnemyAttackRemote(std::int32_t killerID, const net::RpcInfo& info);
  void RemoteAttackGraphics();

  // ---- timed routines --------------------------------------------------------------------------------------
  engine::Routine DamageUpdate();
  engine::Routine LookEnemyTimer();
  engine::Routine ReadyToFireTimer();
  engine::Routine CompleteReloading();
  engine::Routine Muzzle();
  engine::Routine BulletDisable();

 protected:
  // One band of a hit-chance table: beyond `above` metres (the first matching band wins; the last band
  // takes every other distance) the chance is `chance`, less iqSeviye when `handicap`.
  struct ChanceBand {
    float above;
    int chance;
    bool handicap;
  };
  template <std::size_t N>
  void ChanceFromTable(float d, const ChanceBand (&bands)[N]) {
    const ChanceBand* band = &bands[N - 1];
    for (const ChanceBand& b : bands) {
      if (d > b.above) {
        band = &b;
        break;
      }
    }
    hitChance = band->chance - (band->handicap ? iqSeviye : 0);
  }

  // The hub, the fighter's own parts and the chest bone.
  void FindReferences();
  // The hub's three events, the own id in ghostMessage[1], the range draw and the stopping distance.
  void SubscribeAndSetRange();
  // How long a launched projectile flies before it is put to sleep.
  virtual float BulletSeconds() const { return kBulletSeconds; }

  int OwnID() const;
  int OwnTeam() const;
  int OwnWeaponIndex() const;
  // The nearest hit of a ray that does not belong to this fighter's own object tree.
  bool CastPastSelf(const engine::Vec3& origin, const engine::Vec3& direction,
                    physics::RaycastHit& hit) const;
  // The aiming gate of a shot at a fighter: true when the bot still takes aim (no shot this decision).
  virtual bool StillAiming();
  // A shot fired: the pause, the attack animation, the clip and the graphics on every client.
  void FireShot();
  // The hit roll of a shot that met a soldier's collider (or a "Dost" one).
  void SoldierRoll(const physics::RaycastHit& hit);
  // The damage of a bot's hit on another bot through that bot's first hit collider.
  void DamageBot(engine::GameObject& bot);
  bool InFront(const engine::GameObject& target) const;

 private:
  static void AddRpcs(net::RpcTable& t);
  static void AddMethods(engine::MethodTable& t);
};
