// The arrival check: strictly below the stopping distance, only while on route.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_DestinationReached.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

TEST(Enemy_DestinationReached, ARemainingDistanceBelowTheStoppingDistanceIsAnArrivalAndEqualIsNot) {
  FighterRig rig;
  GameObject* go = rig.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(go)->waitForAttack = 1e9f;
  rig.Step();
  Enemy_Master* hub = FighterRig::Hub(go);
  auto* agent = FighterRig::Of<nav::NavMeshAgent>(go);
  auto* arrival = FighterRig::Of<Enemy_DestinationReached>(go);
  EventProbe* probe = FighterRig::Probe(go);
  ASSERT_TRUE(agent->SetDestination(Vec3(12.f, 0.f, 0.f)));
  // Stopping the agent freezes its remaining distance, so the value copied into stoppingDistance
  // below is still equal when the check runs.
  agent->isStopped = true;
  hub->isNavPaused = true;  // nothing else sends the agent anywhere
  hub->isOnRoute = true;

  agent->stoppingDistance = agent->remainingDistance();
  arrival->CheckIfDestinationReached();
  EXPECT_TRUE(hub->isOnRoute) << "equal is no arrival";
  EXPECT_EQ(probe->Count("Reached"), 0);

  hub->isOnRoute = false;
  // The distance alone would now count as an arrival, so only the cleared isOnRoute holds the
  // event back.
  agent->stoppingDistance = agent->remainingDistance() + 0.01f;
  arrival->CheckIfDestinationReached();
  EXPECT_EQ(probe->Count("Reached"), 0) << "only while on route";

  hub->isOnRoute = true;
  // No direct call this time: the component's own repeating check must fire, and 0.45 s outlasts
  // its longest wait. Arrival clears isOnRoute, so a later check does not raise the event twice.
  rig.StepFor(0.45f);  // the next check comes within 0.3 to 0.4 s
  EXPECT_FALSE(hub->isOnRoute);
  EXPECT_EQ(probe->Count("Reached"), 1);
}
