// Water volumes of a map scene: the soldier inside has its water flag set.
#include <gtest/gtest.h>

#include "player/Water.h"
#include "tests/player/MoveScene.h"

using namespace movetest;

TEST(Water, TheFlagIsSetWhileTheSoldierStandsInTheBasin) {
  MoveScene w;
  engine::GameObject* basin = w.e.Find("Water/Basin");
  ASSERT_NE(basin, nullptr);
  EXPECT_NE(basin->GetComponent<Water>(), nullptr);

  const Soldier s = w.Standing({36.f, 0.f, 0.f}, 90.f);  // facing +x, the basin ahead
  EXPECT_FALSE(s.pn->onWater);
  GameSettings::moveDirection = {0.f, 1.f};
  ASSERT_TRUE(w.StepUntil([&] { return s.pos().x > 41.f; }));
  w.e.StepFor(0.05f, kFrame);
  EXPECT_TRUE(s.pn->onWater);
  ASSERT_TRUE(w.StepUntil([&] { return s.pos().x > 51.f; }));
  w.e.StepFor(0.05f, kFrame);
  EXPECT_FALSE(s.pn->onWater);
}

TEST(Water, ABodyThatIsNoSoldierChangesNothing) {
  MoveScene w;
  const Soldier s = w.Add({45.f, 0.05f, 0.f});
  s.move->gameObject().setTag("Untagged");
  w.e.StepFor(0.1f, kFrame);
  EXPECT_FALSE(s.pn->onWater);
}
