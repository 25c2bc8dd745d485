// Sends an AI fighter that has no target and no route to a random reachable point nearby.
//
// Callers may rely on:
// - Each enable: the hub and the agent found, checkRate drawn from [0.3, 0.4], DisableThis (which
//   switches the component off) subscribed to the death.
// - Every checkRate, only with no target, no route and no pause: a point within wanderRange of the
//   fighter (in 3D) is sampled onto the navigation mesh within kSampleDistance; found, the agent heads
//   there, isOnRoute is set and EventEnemyRunning (online bot) or EventEnemyWalking (local enemy) is
//   raised; not found, nothing happens until the next check.
// - An online bot wanders only on the client that is master at that moment.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

class Enemy_Master;

class Enemy_NavWander : public engine::Component {
 public:
  static constexpr float kSampleDistance = 10.f;

  // ---- fields, in declaration order ------------------------------------------------------------------
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<nav::NavMeshAgent> myNavMeshAgent;
  float checkRate = 0.3f;
  float nextCheck = 0.f;
  float wanderRange = 50.f;
  engine::Transform* myTransform = nullptr;
  nav::NavMeshHit navHit;
  engine::Vec3 wanderTarget{0.f};

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetInitialReferences();
  void CheckIfIShouldWander();
  bool RandomWanderTarget(const engine::Vec3& centre, float range, engine::Vec3& result);
  void DisableThis();
};
