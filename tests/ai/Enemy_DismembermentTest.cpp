// Limbs: off at the death after 0.15 s, free in the scene while the body is gone, back at the respawn
// after 0.3 s at the pose they had when the fighter first started.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Dismemberment.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

TEST(Enemy_Dismemberment, LimbsFlyOffAtTheDeathAndComeBackAtTheRespawn) {
  FighterRig rig;
  GameObject* enemy = rig.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(enemy)->waitForAttack = 1e9f;
  // This step lets the limbs component start and store each limb's pose, which the checks below
  // read.
  rig.Step();
  auto* limbs = FighterRig::Of<Enemy_Dismemberment>(enemy);
  ASSERT_TRUE(limbs->dismembermentActive);
  ASSERT_EQ(limbs->objectToDismember.size(), 2u);
  GameObject* arm = limbs->objectToDismember[0].get();
  engine::Transform* parent = arm->transform().parent();
  const Vec3 local = arm->transform().localPosition();
  EXPECT_EQ(limbs->originPosition[0], local);

  limbs->DismemberObject();
  // The upward push is already drawn when the call returns, before the delay ends, from 1000 up to
  // but not including 1500.
  EXPECT_GE(limbs->randomUp, 1000.f);
  EXPECT_LT(limbs->randomUp, 1500.f);
  // Checks at 0.12 s and 0.18 s bracket the 0.15 s delay.
  rig.StepFor(0.12f);
  EXPECT_EQ(arm->transform().parent(), parent) << "not yet";
  rig.StepFor(0.06f);
  EXPECT_EQ(arm->transform().parent(), nullptr) << "at the scene root";
  EXPECT_TRUE(limbs->collider[0]->enabled());
  EXPECT_FALSE(limbs->_rigidbody[0]->isKinematic());
  rig.StepFor(0.5f);
  EXPECT_GT(arm->transform().position().y, 1.6f) << "pushed up";

  // With the arm at the scene root, switching the body off no longer reaches it; as a child it
  // would go inactive too.
  enemy->SetActive(false);
  EXPECT_TRUE(arm->activeInHierarchy()) << "it stays in the scene";
  enemy->SetActive(true);
  limbs->MemberObject();
  // Checks at 0.28 s and 0.32 s bracket the 0.3 s delay before the limb returns.
  rig.StepFor(0.28f);
  EXPECT_EQ(arm->transform().parent(), nullptr);
  rig.StepFor(0.04f);
  EXPECT_EQ(arm->transform().parent(), parent);
  EXPECT_EQ(arm->transform().localPosition(), local);
  EXPECT_FALSE(limbs->collider[0]->enabled());
  EXPECT_TRUE(limbs->_rigidbody[0]->isKinematic());

  limbs->dismembermentActive = false;
  limbs->DismemberObject();
  // This is twice the 0.15 s delay, so a limb due to come off would have done so by now.
  rig.StepFor(0.3f);
  EXPECT_EQ(arm->transform().parent(), parent) << "an inactive set does nothing";
}
