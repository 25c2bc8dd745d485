/*
 * Reports the fighter's movement each frame and, on two timers, steers its agent to the target and
 * varies an online bot's speed. Target and pause flag come from the hub; the route flag goes back
 * to it. Death switches off agent and component, and OnEnable prepares the agent for the next
 * life.
 */
#include "ai/Enemy_NavPursue.h"

#include "ai/Enemy_Master.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"

void Enemy_NavPursue::OnEnable() {
  SetInitialReferences();
}

void Enemy_NavPursue::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_NavPursue::DisableThis);
}

void Enemy_NavPursue::SetInitialReferences() {
  enemyMaster = GetComponent<Enemy_Master>();
  if (auto* agent = GetComponent<nav::NavMeshAgent>()) {
    myNavMeshAgent = agent;
    agent->setEnabled(true);
    agent->baseOffset = engine::Random::Range(navMashHeightMin, navMashHeightMax);
  }
  checkRate = engine::Random::Range(0.1f, 0.2f);
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Subscribe(this, &Enemy_NavPursue::DisableThis);
}

void Enemy_NavPursue::Update() {
  // Runs ahead of the master check, so a client that does not steer the bot still raises running
  // or idle from its own agent's velocity.
  RunAnim();
  const Enemy_Master* hub = enemyMaster.get();
  // One brain per bot: only the master's copy of an online bot steers.
  if (hub && hub->networked && !net::Net::IsMasterClient()) return;
  const float now = engine::Time::time();
  if (now > nextCheck) {
    nextCheck = now + checkRate;
    TryToChaseTarget();
  }
  if (now > nextCheck_speed) {
    // The whole-number draw leaves out its upper bound and gives 0, 1 or 2, so with
    // checkRate_speed at 1 the next change comes 1, 2 or 3 s later.
    nextCheck_speed = now + checkRate_speed + static_cast<float>(engine::Random::Range(0, 3));
    ChangeSpeed();
  }
}

void Enemy_NavPursue::RunAnim() {
  Enemy_Master* hub = enemyMaster.get();
  const nav::NavMeshAgent* agent = myNavMeshAgent.get();
  if (!hub) return;
  if (agent && engine::Magnitude(agent->velocity()) > kRunSpeed) {
    hub->CallEventEnemyRunning();
  } else {
    hub->CallEventEnemyIdle();
  }
}

void Enemy_NavPursue::TryToChaseTarget() {
  Enemy_Master* hub = enemyMaster.get();
  nav::NavMeshAgent* agent = myNavMeshAgent.get();
  engine::GameObject* target = hub ? hub->myTarget.get() : nullptr;
  if (target && agent && !hub->isNavPaused) {
    agent->SetDestination(target->transform().position());
    agent->speed = pursueSpeed;
    if (agent->remainingDistance() > agent->stoppingDistance) hub->isOnRoute = true;
    return;
  }
  if (agent) agent->speed = regularSpeed;
}

void Enemy_NavPursue::ChangeSpeed() {
  const Enemy_Master* hub = enemyMaster.get();
  if (!hub || !hub->networked) return;
  // Drawn around originSpeed, not the current speed, so repeated draws cannot drift: 3.5 gives 1.5
  // to 5.5. The agent receives the value at the next TryToChaseTarget.
  const float v = originSpeed + engine::Random::Range(-2.f, 2.f);
  pursueSpeed = v;
  regularSpeed = v;
}

void Enemy_NavPursue::DisableThis() {
  if (nav::NavMeshAgent* agent = myNavMeshAgent.get()) agent->setEnabled(false);
  setEnabled(false);
}
