// Steers an AI fighter's navigation agent to the hub's myTarget, sets the agent's speed, and reports
// every frame whether the fighter runs or stands (for the animation).
//
// Callers may rely on:
// - Each enable: the hub found, the agent (when present) switched on with a base offset drawn from
//   [navMashHeightMin, navMashHeightMax], checkRate drawn from [0.1, 0.2], DisableThis subscribed to the
//   death. At the death the agent and then the component are switched off.
// - Every frame: EventEnemyRunning while the agent moves faster than kRunSpeed, else EventEnemyIdle.
//   Every checkRate: with a target, an agent and no pause, the agent heads for the target at pursueSpeed
//   and isOnRoute is set while the path is longer than the stopping distance; otherwise regularSpeed.
//   Every 1 to 3 s an online bot's two speeds become one value drawn from originSpeed +- 2.
// - An online bot steers only on the client that is master at that moment; stopAI does not stop it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/nav/NavMeshAgent.h"

class Enemy_Master;

class Enemy_NavPursue : public engine::Component {
 public:
  static constexpr float kRunSpeed = 3.f;  // units per second above which the fighter runs

  // ---- fields, in declaration order ------------------------------------------------------------------
  float pursueSpeed = 3.5f;
  float originSpeed = 3.5f;
  float regularSpeed = 3.5f;
  float navMashHeightMin = 0.f, navMashHeightMax = 0.f;
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<nav::NavMeshAgent> myNavMeshAgent;
  float checkRate = 0.2f;
  float nextCheck = 0.f;
  float checkRate_speed = 1.f;
  float nextCheck_speed = 0.f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetInitialReferences();
  void RunAnim();
  void TryToChaseTarget();
  void ChangeSpeed();
  void DisableThis();
};
