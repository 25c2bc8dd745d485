// The campaign's enemy pool: the order it hands out free enemies, their reuse, the unmarked 0.2 s
// between choice and activation, and the reset.
#include "tests/ai/CampaignWorld.h"

using namespace campaigntest;

// Requests go to the pool as a position and a kind number, time is stepped past the wait, and the
// entries' active flags and positions show which one was used. Each test builds its own world and
// fills the lists it needs through AddEnemies. An entry counts as free while it is inactive, so
// the steps between requests matter: without them an entry already chosen would be chosen again.
TEST(Enemy_Pooling, HandsOutTheFirstFreeEnemyInListOrderAndReusesTheDead) {
  CampaignWorld w;
  const auto wolves = w.AddEnemies(Kind::Wolf_0, 3);
  for (int i = 0; i < 3; ++i) {
    w.pool->SpawnEnemy({static_cast<float>(i), 0, 0}, static_cast<int>(Kind::Wolf_0));
    w.StepFor(0.5f);
    EXPECT_EQ(CampaignWorld::Active(wolves), i + 1);
    EXPECT_TRUE(wolves[static_cast<std::size_t>(i)]->activeSelf()) << "entry " << i;
    EXPECT_EQ(wolves[static_cast<std::size_t>(i)]->transform().position(),
              (Vec3{static_cast<float>(i), 0, 0}));
  }
  // A full list drops the request; a dead (deactivated) entry is the first taken again.
  w.pool->SpawnEnemy({9, 0, 0}, static_cast<int>(Kind::Wolf_0));
  w.StepFor(0.5f);
  // The last entry still stands where its own request put it, so the request at 9 did not move it.
  EXPECT_EQ(wolves[2]->transform().position(), (Vec3{2, 0, 0}));
  wolves[1]->SetActive(false);
  w.pool->SpawnEnemy({7, 0, 0}, static_cast<int>(Kind::Wolf_0));
  w.StepFor(0.5f);
  EXPECT_TRUE(wolves[1]->activeSelf());
  EXPECT_EQ(wolves[1]->transform().position(), (Vec3{7, 0, 0}));
}

TEST(Enemy_Pooling, ActivatesAfterTheWaitAndServesTwoQuickRequestsWithOneEnemy) {
  CampaignWorld w;
  const auto bats = w.AddEnemies(Kind::Bat_1, 2);
  w.pool->SpawnEnemy({1, 0, 0}, static_cast<int>(Kind::Bat_1));
  w.StepFor(0.1f);
  w.pool->SpawnEnemy({2, 0, 0}, static_cast<int>(Kind::Bat_1));  // entry 0 is still inactive
  // Now 0.1 + 0.06 = 0.16 s after the first request, just short of its 0.2 s wait. The second wait
  // ends at about 0.3 s, well within the next step.
  w.StepFor(0.06f);
  EXPECT_FALSE(bats[0]->activeSelf()) << "placed, not yet shown";
  w.StepFor(0.5f);
  EXPECT_TRUE(bats[0]->activeSelf());
  EXPECT_FALSE(bats[1]->activeSelf());
  EXPECT_EQ(bats[0]->transform().position(), (Vec3{2, 0, 0})) << "shown once, at the later request";
}

TEST(Enemy_Pooling, AResetLeavesAWaitingSpawnsEnemyActive) {
  CampaignWorld w;
  const auto cobras = w.AddEnemies(Kind::Cobra_Boss, 1);
  const auto skeletons = w.AddEnemies(Kind::Skeleton_0, 2);
  w.pool->SpawnEnemy({}, static_cast<int>(Kind::Skeleton_0));
  w.StepFor(0.5f);
  w.pool->SpawnEnemy({}, static_cast<int>(Kind::Cobra_Boss));
  w.StepFor(0.1f);
  // The skeleton is already active and is switched off. The cobra's wait is still running and the
  // reset does not cancel it, so the cobra appears afterwards.
  w.pool->ResetEnemyPooling();
  EXPECT_EQ(CampaignWorld::Active(skeletons), 0);
  w.StepFor(0.5f);
  EXPECT_TRUE(cobras[0]->activeSelf());
}

TEST(Enemy_Pooling, KindsOutsideTheTableAndEmptyListsSpawnNothing) {
  CampaignWorld w;
  const auto archers = w.AddEnemies(Kind::Skeleton_Archer_0, 1);
  // The highest kind checked below is 27, so 28 is the first number past it. Minotaur_Boss is a
  // valid kind whose list was never filled. The archer would show a request landing in the wrong
  // list.
  for (const int kind : {-1, 28, 1000, static_cast<int>(Kind::Minotaur_Boss)}) w.pool->SpawnEnemy({}, kind);
  w.StepFor(0.5f);
  EXPECT_FALSE(archers[0]->activeSelf());
  EXPECT_EQ(Enemy_Pooling::TypeOfList("Cobra_Ranger"), 27);
  EXPECT_EQ(Enemy_Pooling::TypeOfList("skeletonArcherBoss"), 5);
  EXPECT_EQ(Enemy_Pooling::TypeOfList("nothing"), -1);
}
