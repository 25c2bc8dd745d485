// The pause of a struck or shooting fighter: its length, overlapping pauses, an agent that is off, and
// the death that stops the pending ends.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_NavPause.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {
GameObject* Walker(FighterRig& rig) {
  GameObject* go = rig.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(go)->waitForAttack = 1e9f;
  rig.Step();
  FighterRig::Of<nav::NavMeshAgent>(go)->SetDestination(Vec3(20.f, 0.f, 0.f));
  return go;
}
}  // namespace

TEST(Enemy_NavPause, TwoHitsPauseTheAgentUntilTheFirstPauseEnds) {
  FighterRig rig;
  GameObject* go = Walker(rig);
  Enemy_Master* hub = FighterRig::Hub(go);
  auto* agent = FighterRig::Of<nav::NavMeshAgent>(go);
  hub->CallEventEnemyDeductHealth(1, 0, 0, 0, 1);
  EXPECT_TRUE(hub->isNavPaused);
  EXPECT_FALSE(agent->hasPath()) << "its path is dropped";
  rig.StepFor(0.14f);
  hub->CallEventEnemyStopMove();  // a second pause 0.15 s after the first (a shot)
  rig.StepFor(0.04f);
  EXPECT_TRUE(hub->isNavPaused);
  rig.StepFor(0.04f);
  EXPECT_FALSE(hub->isNavPaused) << "0.2 s after the first hit, though the second pause still runs";
  hub->isNavPaused = true;
  rig.StepFor(0.2f);
  EXPECT_FALSE(hub->isNavPaused) << "the second routine clears it at its own end";
}

TEST(Enemy_NavPause, AnAgentThatIsOffIsNotPausedAndADeathStopsThePendingEnd) {
  FighterRig rig;
  GameObject* go = Walker(rig);
  Enemy_Master* hub = FighterRig::Hub(go);
  FighterRig::Of<nav::NavMeshAgent>(go)->setEnabled(false);
  hub->CallEventEnemyDeductHealth(1, 0, 0, 0, 1);
  EXPECT_FALSE(hub->isNavPaused);

  FighterRig::Of<nav::NavMeshAgent>(go)->setEnabled(true);
  hub->CallEventEnemyStopMove();
  ASSERT_TRUE(hub->isNavPaused);
  FighterRig::Of<Enemy_NavPause>(go)->DisableThis();
  rig.StepFor(0.5f);
  EXPECT_TRUE(hub->isNavPaused) << "the respawn clears it";
}
