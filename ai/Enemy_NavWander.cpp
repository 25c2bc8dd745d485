/*
 * Gives an idle fighter somewhere to go. Update runs a timed check, the check asks
 * RandomWanderTarget for a point on the navigation mesh, and the agent is sent there. The hub's
 * isOnRoute is shared with Enemy_NavPursue: whichever component sets it, no new point is drawn
 * until it is cleared.
 */
#include "ai/Enemy_NavWander.h"

#include "ai/Enemy_Master.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"
#include "platform/net/Net.h"

void Enemy_NavWander::OnEnable() {
  SetInitialReferences();
}

void Enemy_NavWander::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_NavWander::DisableThis);
}

void Enemy_NavWander::SetInitialReferences() {
  enemyMaster = GetComponent<Enemy_Master>();
  if (auto* agent = GetComponent<nav::NavMeshAgent>()) myNavMeshAgent = agent;
  checkRate = engine::Random::Range(0.3f, 0.4f);
  myTransform = &transform();
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Subscribe(this, &Enemy_NavWander::DisableThis);
}

void Enemy_NavWander::Update() {
  const Enemy_Master* hub = enemyMaster.get();
  // One brain per bot: only the master's copy of an online bot wanders.
  if (hub && hub->networked && !net::Net::IsMasterClient()) return;
  const float now = engine::Time::time();
  if (now <= nextCheck) return;
  nextCheck = now + checkRate;
  CheckIfIShouldWander();
}

void Enemy_NavWander::CheckIfIShouldWander() {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub || hub->myTarget || hub->isOnRoute || hub->isNavPaused) return;
  // A failed draw leaves isOnRoute clear, so the next check tries again.
  if (!RandomWanderTarget(myTransform->position(), wanderRange, wanderTarget)) return;
  if (nav::NavMeshAgent* agent = myNavMeshAgent.get()) agent->SetDestination(wanderTarget);
  hub->isOnRoute = true;
  if (hub->networked) {
    hub->CallEventEnemyRunning();
  } else {
    hub->CallEventEnemyWalking();
  }
}

bool Enemy_NavWander::RandomWanderTarget(const engine::Vec3& centre, float /*range*/, engine::Vec3& result) {
  // The point is drawn over wanderRange, as the game has it, whatever range the caller passes.
  const engine::Vec3 randomPoint = centre + engine::Random::insideUnitSphere() * wanderRange;
  // The draw also varies in height. With wanderRange 50 over flat ground, a point 30 units up
  // finds no mesh within 10 and fails, while one 6 units up is moved down onto it.
  if (nav::SamplePosition(randomPoint, kSampleDistance, navHit) && navHit.hit) {
    result = navHit.position;
    return true;
  }
  result = centre;
  return false;
}

void Enemy_NavWander::DisableThis() {
  setEnabled(false);
}
