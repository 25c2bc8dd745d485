/*
 * Makes a fighter stand still for pauseTime after a shot or a hit. Both event handlers go through
 * Pause, which drops the agent's path and sets the hub's isNavPaused; a timed routine clears it
 * again. The steering components read that flag before they set a destination.
 */
#include "ai/Enemy_NavPause.h"

#include "ai/Enemy_Master.h"

void Enemy_NavPause::OnEnable() {
  enemyMaster = GetComponent<Enemy_Master>();
  myNavMeshAgent = GetComponent<nav::NavMeshAgent>();
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  hub->EventEnemyStopMove.Subscribe(this, &Enemy_NavPause::StopWhenAttack);
  hub->EventEnemyDeductHealth.Subscribe(this, &Enemy_NavPause::RauseNavMeshAgent);
  hub->EventEnemyDie.Subscribe(this, &Enemy_NavPause::DisableThis);
}

void Enemy_NavPause::OnDisable() {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  hub->EventEnemyStopMove.Unsubscribe(this, &Enemy_NavPause::StopWhenAttack);
  hub->EventEnemyDeductHealth.Unsubscribe(this, &Enemy_NavPause::RauseNavMeshAgent);
  hub->EventEnemyDie.Unsubscribe(this, &Enemy_NavPause::DisableThis);
}

void Enemy_NavPause::StopWhenAttack() {
  Pause();
}

void Enemy_NavPause::RauseNavMeshAgent(int, int, int, int, int) {
  Pause();
}

void Enemy_NavPause::Pause() {
  nav::NavMeshAgent* agent = myNavMeshAgent.get();
  Enemy_Master* hub = enemyMaster.get();
  if (agent && agent->isActiveAndEnabled() && hub) {
    // Dropping the path is not enough: the next check of Enemy_NavPursue or Enemy_NavWander would
    // set a new one. The flag holds both back.
    agent->ResetPath();
    hub->isNavPaused = true;
  }
  StartRoutine(RestartNavMeshAgent());
}

engine::Routine Enemy_NavPause::RestartNavMeshAgent() {
  co_await engine::WaitSeconds(pauseTime);
  if (Enemy_Master* hub = enemyMaster.get()) hub->isNavPaused = false;
}

void Enemy_NavPause::DisableThis() {
  StopAllRoutines();
}
