// Holds an AI fighter's navigation agent still for a moment when the fighter is struck or shoots.
//
// Callers may rely on:
// - Enabled, it listens to EventEnemyStopMove (StopWhenAttack), EventEnemyDeductHealth
//   (RauseNavMeshAgent) and EventEnemyDie (DisableThis); disabling unsubscribes the three.
// - A pause, only while the agent exists and is enabled, drops the agent's path and sets the hub's
//   isNavPaused; every call then starts its own routine that clears isNavPaused pauseTime seconds
//   later, so the first routine to end clears it.
// - DisableThis stops every pause routine (the flag stays until the respawn clears it).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/nav/NavMeshAgent.h"

class Enemy_Master;

class Enemy_NavPause : public engine::Component {
 public:
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<nav::NavMeshAgent> myNavMeshAgent;
  float pauseTime = 0.2f;

  void OnEnable() override;
  void OnDisable() override;

  void StopWhenAttack();
  void RauseNavMeshAgent(int health, int killerID, int killerTeamID, int killerWeaponID, int bodyPart);
  void DisableThis();

 private:
  void Pause();
  engine::Routine RestartNavMeshAgent();
};
