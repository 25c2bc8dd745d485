// An AI fighter's reset and respawn. A local fighter (hub not networked: campaign enemies) picks a random
// body mesh at every enable and, when asked, switches its AI back on and stands at a given point. An
// online bot takes the mesh of its player id, is protected for kProtectionSeconds at every enable, and
// is respawned at a spawn point of its team on every client through "RemoteEnemyReset"; its hit
// colliders are tagged friend or foe on every client through the buffered "RemoteSetColliderTags".
//
// Callers may rely on:
// - Every enable caches the sibling components. Local: every body mesh off, one drawn uniformly on
//   (characterMeshID). Online: meshes 0 to 2 off, mesh playerID % 3 on (the id the card holds then), then
//   the protection: every hitBox collider off and the mesh hidden at once; kEffectDelay later the spawn
//   effect shows and restarts; then every 0.1 s the mesh shows on odd steps and hides on even ones up to
//   step 21 (it ends shown); at step 22 the colliders are on again. No shot can hurt it meanwhile.
// - CallEnemyReset (needs the identity card and the match controller): on the master, or for a local
//   fighter, draws a point uniformly from its team's list (team 1: teamASpawnPoints, any other team:
//   teamBSpawnPoints; the point kept in spanwPos is used when the list is missing) and calls
//   EnemyReset there; on every client it then raises EventEnemyReset. Only the master's call sends.
// - EnemyReset(pos): local, the AI back on at once (isNavPaused cleared; attack, wander, arrival,
//   pursuit, perception and agent enabled in that order; the agent warped to pos; limbs back); online,
//   only the master sends "RemoteEnemyReset"(pos) to all.
// - "RemoteEnemyReset" acts only when the server stamped its sender as master: the master's own copy
//   resets as a local fighter does; every other copy restores full health, limbs, animator, attack and
//   perception (its position comes from the replicated pose).
// - SetColliderTags sends "RemoteSetColliderTags" to all, buffered; the call acts only from the master
//   and kTagDelay later (a delayed call, which a respawn does not stop) tags every hitBox collider "Dost"
//   when the bot's team is GameSettings::ourTeam, else "HitBox". Refused calls are logged as warnings and
//   change nothing.
#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/net/NetBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/ui/MeshRenderer.h"

class Enemy_Attack;
class Enemy_Detection;
class Enemy_DestinationReached;
class Enemy_Dismemberment;
class Enemy_Health;
class Enemy_Master;
class Enemy_NavPursue;
class Enemy_NavWander;
class PlayerNetworkInfo;

class Enemy_Reset : public net::NetBehaviour {
  NET_RPC_METHODS(Enemy_Reset, net::NetBehaviour) { AddRpcs(t); }
  ENGINE_NAMED_METHODS(Enemy_Reset, net::NetBehaviour) { AddMethods(t); }

 public:
  static constexpr float kEffectDelay = 0.4f;
  static constexpr float kBlinkStep = 0.1f;
  static constexpr int kBlinkSteps = 22;
  static constexpr float kProtectionSeconds = kEffectDelay + kBlinkStep * kBlinkSteps;  // 2.6
  static constexpr float kTagDelay = 2.f;
  static constexpr int kOnlineMeshes = 3;
  static constexpr const char* kFriendTag = "Dost";
  static constexpr const char* kFoeTag = "HitBox";

  // ---- fields -----------------------------------------------------------------------------------------
  std::vector<engine::Ref<physics::Collider>> hitBox;
  std::vector<engine::Ref<engine::GameObject>> characterMeshesGO;
  engine::Ref<ui::MeshRenderer> characterMesh;
  engine::Ref<engine::GameObject> spawnEffectGO;
  engine::Ref<audio::ParticleSystem> spawnEffectParticle;
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<Enemy_Health> enemyHealth;
  engine::Ref<Enemy_Attack> enemyAttack;
  engine::Ref<Enemy_NavWander> enemyNavWander;
  engine::Ref<Enemy_DestinationReached> enemyDestinationReached;
  engine::Ref<Enemy_NavPursue> enemyNavPursue;
  engine::Ref<Enemy_Detection> enemyDetection;
  engine::Ref<nav::NavMeshAgent> navMashAgent;
  engine::Ref<Enemy_Dismemberment> dismemberment;
  engine::Ref<anim::Animator> myAnimator;
  engine::Ref<PlayerNetworkInfo> playerNetworkInfo;
  engine::Ref<engine::GameObject> spanwPos;
  int characterMeshID = 0;

  void OnEnable() override;

  void CallEnemyReset();
  // Switches the fighter's AI back on where it stands at `pos` (the campaign pool's spawn).
  void EnemyReset(const engine::Vec3& pos);
  void SetColliderTags();

  // ---- remote calls (handlers; every client) -------------------------------------------------------------
  void RemoteEnemyReset(const engine::Vec3& pos, const net::RpcInfo& info);
  void RemoteSetColliderTags(const net::RpcInfo& info);

 private:
  static void AddRpcs(net::RpcTable& t);
  static void AddMethods(engine::MethodTable& t);

  void CacheSiblings();
  void ChooseMesh();
  void ResetHere(const engine::Vec3& pos);
  void SetHitBoxes(bool on);
  engine::Routine SpawnProtection();
  void ApplyColliderTags();
};
