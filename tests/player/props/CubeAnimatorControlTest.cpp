/*
 * Steps a cube built by the map prop builder under keyboard input: the driver's `move` follows the
 * vertical axis and is copied to the animator, while a single press of the mouse button sets a
 * flag that stays set.
 */
#include "player/props/CubeAnimatorControl.h"

#include <gtest/gtest.h>

#include "match/MapData.h"
#include "match/MapPropKinds.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/input/Keyboard.h"

TEST(CubeAnimatorControl, TheVerticalAxisDrivesSpeedAndMouseButton0SetsShootForGood) {
  engine::Engine e;
  engine::GameObject* cube = e.CreateGameObject("Training Cube");
  MapObject placed;
  placed.kind = "CubeAnimatorControl";
  placed.name = "Training Cube";
  // The builder adds both the animator and its driver, so the test adds no component itself.
  MapPropKinds::BuildCubeAnimator(placed, *cube);
  auto* animator = cube->GetComponent<anim::Animator>();
  auto* driver = cube->GetComponent<CubeAnimatorControl>();
  ASSERT_TRUE(animator && driver);

  auto& keys = input::Keyboard::Current();
  keys.Press(input::KeyCode::W);
  e.StepFor(1.f, 1.f / 60.f);
  EXPECT_GT(driver->move, 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed_f"), driver->move);
  EXPECT_FALSE(animator->GetBool("Shoot_b"));

  keys.Press(input::KeyCode::Mouse0);
  // The button is held across one frame so the driver sees it down before it is released.
  e.Step(1.f / 60.f);
  keys.Release(input::KeyCode::Mouse0);
  keys.Release(input::KeyCode::W);
  e.StepFor(2.f, 1.f / 60.f);
  EXPECT_TRUE(animator->GetBool("Shoot_b")) << "nothing sets it back";
  EXPECT_NEAR(driver->move, 0.f, 1e-3f);
}
