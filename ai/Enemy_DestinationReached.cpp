/*
 * Polls the navigation agent at a slow, randomised pace and tells the hub once when a route is
 * finished. Update decides who may check and when, and CheckIfDestinationReached compares the
 * distances.
 */
#include "ai/Enemy_DestinationReached.h"

#include "ai/Enemy_Master.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"

void Enemy_DestinationReached::OnEnable() {
  enemyMaster = GetComponent<Enemy_Master>();
  myNavMeshAgent = GetComponent<nav::NavMeshAgent>();
  checkRate = engine::Random::Range(0.3f, 0.4f);
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Subscribe(this, &Enemy_DestinationReached::DisableThis);
}

void Enemy_DestinationReached::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_DestinationReached::DisableThis);
}

void Enemy_DestinationReached::Update() {
  const Enemy_Master* hub = enemyMaster.get();
  if (hub && hub->networked && !net::Net::IsMasterClient()) return;
  const float now = engine::Time::time();
  if (now <= nextCheck) return;
  // Counted from now, not from the missed deadline, so a long frame causes one check and no burst
  // of late ones.
  nextCheck = now + checkRate;
  CheckIfDestinationReached();
}

void Enemy_DestinationReached::CheckIfDestinationReached() {
  Enemy_Master* hub = enemyMaster.get();
  const nav::NavMeshAgent* agent = myNavMeshAgent.get();
  if (!hub || !hub->isOnRoute || !agent) return;
  if (agent->remainingDistance() < agent->stoppingDistance) {
    // Cleared before the event, so a subscriber that sets isOnRoute for a new route keeps it set.
    hub->isOnRoute = false;
    hub->CallEventEnemyReachedNavTarget();
  }
}

void Enemy_DestinationReached::DisableThis() {
  setEnabled(false);
}
