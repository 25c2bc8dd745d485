// Ragdoll bones: inert in life, solid at the death, falling 0.1 s later with their pushes.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_RagdollActivation.h"
#include "platform/physics/BoxCollider.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

// A bot with two bones is raised, killed through its hub and stepped past the delay, with collider
// and body flags read at each stage. The colliders change within the death call, while the bodies
// wait, so the checks before and after the step must stay apart. A second test hangs a bone
// without a rigidbody on a campaign enemy and runs it through the same delay.
TEST(Enemy_RagdollActivation, BonesTurnSolidAtTheDeathAndFallATenthOfASecondLater) {
  FighterRig rig;
  GameObject* bot = rig.Bot("SoldierA", 0, Vec3(0.f));
  rig.Step();
  const auto bones = bot->GetComponentsInChildren<Enemy_RagdollActivation>();
  ASSERT_EQ(bones.size(), 2u);
  bones[0]->addForce = true;
  bones[1]->addForce = true;
  // Only one bone has this set, so the draw count below covers both settings.
  bones[1]->tersGuc = true;
  for (const Enemy_RagdollActivation* bone : bones) {
    EXPECT_FALSE(bone->myCollider->enabled());
    EXPECT_TRUE(bone->myRigidbody->isKinematic());
    EXPECT_FALSE(bone->myRigidbody->useGravity());
  }
  // Recording starts just before the death, which keeps draws made during set-up out of the count.
  rig.random().RecordDraws(true);
  FighterRig::Hub(bot)->CallEventEnemyDie();
  for (const Enemy_RagdollActivation* bone : bones) {
    EXPECT_TRUE(bone->myCollider->enabled()) << "at once";
    EXPECT_FALSE(bone->myCollider->isTrigger());
    EXPECT_TRUE(bone->myRigidbody->isKinematic());
  }
  rig.StepFor(0.12f);
  for (const Enemy_RagdollActivation* bone : bones) {
    EXPECT_FALSE(bone->myRigidbody->isKinematic());
    EXPECT_TRUE(bone->myRigidbody->useGravity());
    EXPECT_GE(bone->randomUp, 2000.f);
    EXPECT_LT(bone->randomUp, 10000.f);
  }
  int pushes = 0;
  // Other parts may draw numbers too, so only draws with this exact range count: two bones with
  // two pushes each give 4.
  for (const auto& d : rig.random().intDraws()) pushes += d.min == 2000 && d.max == 10000;
  EXPECT_EQ(pushes, 4) << "an up and a sideways push for each bone";

  // A new life makes them inert again.
  bot->SetActive(false);
  bot->SetActive(true);
  for (const Enemy_RagdollActivation* bone : bones) {
    EXPECT_FALSE(bone->myCollider->enabled());
    EXPECT_TRUE(bone->myRigidbody->isKinematic());
  }
}

TEST(Enemy_RagdollActivation, ABoneWithoutABodyStillTurnsSolid) {
  FighterRig rig;
  GameObject* enemy = rig.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(enemy)->waitForAttack = 1e9f;
  GameObject* extra = rig.e.CreateGameObject("Finger", &enemy->transform());
  auto* box = extra->AddComponent<physics::BoxCollider>();
  // Made a trigger first, so that the change to a solid collider at the death can be seen.
  box->setTrigger(true);
  auto* bone = extra->AddComponent<Enemy_RagdollActivation>();
  EXPECT_FALSE(box->enabled());
  FighterRig::Hub(enemy)->CallEventEnemyDie();
  EXPECT_TRUE(box->enabled());
  EXPECT_FALSE(box->isTrigger());
  // Runs past the 0.1 s delay, so the fall step is also reached with no body to act on.
  rig.StepFor(0.2f);
  EXPECT_FALSE(bone->myRigidbody);
}
