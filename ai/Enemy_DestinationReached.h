// Notices when an AI fighter's navigation agent has arrived where it was sent.
//
// Callers may rely on:
// - Each enable draws checkRate from [0.3, 0.4] and subscribes DisableThis (which switches the
//   component off) to the death.
// - Every checkRate, while the hub's isOnRoute is set: a remaining distance strictly below the agent's
//   stopping distance clears isOnRoute and raises EventEnemyReachedNavTarget.
// - An online bot is checked only on the client that is master at that moment.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/nav/NavMeshAgent.h"

class Enemy_Master;

class Enemy_DestinationReached : public engine::Component {
 public:
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<nav::NavMeshAgent> myNavMeshAgent;
  float checkRate = 0.3f;
  float nextCheck = 0.f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void CheckIfDestinationReached();
  void DisableThis();
};
