/*
 * Scripts the random draws of a glowing lens and follows its material's alpha through three
 * seconds of sweeps, then checks the component without a material.
 */
#include "player/props/lensManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/Material.h"

TEST(lensManager, TheGlowSweepsBetweenItsTwoValuesOncePerSecondStartingPartWay) {
  engine::Engine e;
  // The draws are used in this order, so the script must keep it: the first sets the far end of
  // the sweep, the second the starting point.
  e.random().ScriptFloatDraws({0.5f, 0.4f});  // valueToGo = 0.4 + 0.5, t = 0.4
  auto* lens = e.CreateGameObject("Glow")->AddComponent<lensManager>();
  lens->lightMaterial = std::make_shared<ui::Material>("Beacon Glow");
  const float frame = 0.02f;
  e.Step(frame);
  EXPECT_NEAR(lens->valueToGo, 0.9f, 1e-6f);
  EXPECT_NEAR(lens->lightMaterial->color.a, 0.4f + 0.5f * 0.4f, 1e-4f) << "the first sweep starts at t";

  float low = 1.f, high = 0.f;
  int turns = 0;
  float last = lens->lightMaterial->color.a, direction = 0.f;
  for (int i = 0; i < 150; ++i) {  // 3 s
    e.Step(frame);
    const float a = lens->lightMaterial->color.a;
    low = std::min(low, a);
    high = std::max(high, a);
    const float step = a - last;
    // A negative product means that the alpha now moves the other way than before.
    if (direction != 0.f && step * direction < 0.f) ++turns;
    // Steps near zero are skipped, so a pause at an end keeps the old direction and the turn is
    // still counted.
    if (std::abs(step) > 1e-6f) direction = step;
    last = a;
  }
  EXPECT_NEAR(low, 0.4f, 0.01f);
  EXPECT_NEAR(high, 0.9f, 0.01f);
  EXPECT_GE(turns, 2) << "the sweep turns back at each end, once a second";
  // Three seconds hold about three turns; the margin allows for one falling at either edge.
  EXPECT_LE(turns, 4);
}

TEST(lensManager, WithoutAMaterialItDoesNothingAndWarnsOnce) {
  engine::Engine e;
  e.CreateGameObject("Glow")->AddComponent<lensManager>();
  e.StepFrames(5, 0.02f);
  EXPECT_EQ(e.log().Count("lensManager"), 1);
}
