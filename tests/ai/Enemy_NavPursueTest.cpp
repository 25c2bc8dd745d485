// Pursuit on the test floor: the chase of a target beyond and within the stopping distance, the pause,
// the speed redraw of an online bot against a campaign enemy's set speeds, and the run and idle reports.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_NavPursue.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {
// A bot whose attack stays out of the way (no shots, a fixed range of 10: stopping distance 9).
GameObject* Chaser(FighterRig& rig, const Vec3& at = Vec3(0.f)) {
  GameObject* bot = rig.Bot("SoldierA", 0, at);
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  attack->waitForAttack = 1e9f;
  rig.Step();
  FighterRig::Of<nav::NavMeshAgent>(bot)->stoppingDistance = 9.f;
  return bot;
}
}  // namespace

TEST(Enemy_NavPursue, ATargetBeyondTheStoppingDistanceIsChasedOneWithinItIsNot) {
  for (const float distance : {20.f, 8.f}) {
    SCOPED_TRACE(distance);
    FighterRig rig;
    GameObject* bot = Chaser(rig);
    auto* pursue = FighterRig::Of<Enemy_NavPursue>(bot);
    auto* agent = FighterRig::Of<nav::NavMeshAgent>(bot);
    GameObject* foe = rig.Soldier("foe", 2, Vec3(distance, 0.f, 0.f));
    FighterRig::Hub(bot)->CallEventEnemySetNavTarget(foe);
    rig.StepFor(0.25f);
    EXPECT_EQ(agent->destination(), foe->transform().position());
    EXPECT_EQ(agent->speed, pursue->pursueSpeed);
    EXPECT_EQ(FighterRig::Hub(bot)->isOnRoute, distance > 9.f);
  }
}

TEST(Enemy_NavPursue, WhilePausedItSetsTheRegularSpeedAndSendsNothing) {
  FighterRig rig;
  GameObject* bot = Chaser(rig);
  auto* pursue = FighterRig::Of<Enemy_NavPursue>(bot);
  pursue->pursueSpeed = 6.f;
  pursue->regularSpeed = 2.5f;
  pursue->nextCheck_speed = 1e9f;  // no redraw in this test
  auto* agent = FighterRig::Of<nav::NavMeshAgent>(bot);
  Enemy_Master* hub = FighterRig::Hub(bot);
  hub->isNavPaused = true;
  hub->CallEventEnemySetNavTarget(rig.Soldier("foe", 2, Vec3(20.f, 0.f, 0.f)));
  rig.StepFor(0.5f);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(hub->isOnRoute);
  EXPECT_EQ(agent->speed, 2.5f);
  hub->isNavPaused = false;
  rig.StepFor(0.25f);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->speed, 6.f);
}

TEST(Enemy_NavPursue, AnOnlineBotsSpeedsAreRedrawnAroundItsOriginSpeedACampaignEnemyKeepsItsOwn) {
  FighterRig rig;
  GameObject* bot = Chaser(rig);
  auto* botPursue = FighterRig::Of<Enemy_NavPursue>(bot);
  GameObject* enemy = rig.Local("LocalEnemy", Vec3(10.f, 0.f, 10.f));
  auto* enemyPursue = FighterRig::Of<Enemy_NavPursue>(enemy);
  const float pursue = enemyPursue->pursueSpeed, regular = enemyPursue->regularSpeed;
  ASSERT_NE(pursue, regular);
  for (int i = 0; i < 40; ++i) {
    rig.StepFor(0.25f);
    EXPECT_EQ(botPursue->pursueSpeed, botPursue->regularSpeed);
    EXPECT_GE(botPursue->pursueSpeed, botPursue->originSpeed - 2.f);
    EXPECT_LE(botPursue->pursueSpeed, botPursue->originSpeed + 2.f);
    EXPECT_EQ(enemyPursue->pursueSpeed, pursue);
    EXPECT_EQ(enemyPursue->regularSpeed, regular);
  }
  // The next redraw comes 1, 2 or 3 s after the last.
  const float gap = botPursue->nextCheck_speed - engine::Time::time();
  EXPECT_GT(gap, 0.f);
  EXPECT_LE(gap, 3.f);
}

TEST(Enemy_NavPursue, ItReportsRunningAboveThreeUnitsASecondAndIdleOtherwise) {
  FighterRig rig;
  GameObject* bot = Chaser(rig);
  EventProbe* probe = FighterRig::Probe(bot);
  rig.StepFor(0.2f);
  EXPECT_GT(probe->Count("Idle"), 0);
  EXPECT_EQ(probe->Count("Running"), 0) << "standing still";
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(rig.Soldier("foe", 2, Vec3(25.f, 0.f, 0.f)));
  rig.StepFor(1.f);
  probe->Clear();
  rig.Step(5);
  EXPECT_EQ(probe->Count("Running"), 5) << "once a frame at full speed";
  EXPECT_EQ(probe->Count("Idle"), 0);
}
