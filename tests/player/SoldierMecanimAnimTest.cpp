// The keyboard driver of a body's animator.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "player/SoldierBodyData.h"
#include "player/SoldierMecanimAnim.h"

TEST(SoldierMecanimAnim, CopiesTheKeyboardAxesIntoTheAnimatorEveryFrame) {
  engine::Engine e;
  engine::GameObject* body = e.CreateGameObject("Body");
  auto* animator = body->AddComponent<anim::Animator>();
  // The parameters read below belong to the controller, so it is set before the first frame.
  animator->setController(SoldierBodyData::Shipped().controller());
  body->AddComponent<SoldierMecanimAnim>();
  input::Keyboard::Current().Press(input::KeyCode::W);
  input::Keyboard::Current().Press(input::KeyCode::A);
  // Four frames of 0.05 s: the axis has had time to pass 0.4 but need not have reached 1.
  e.StepFor(0.2f, 0.05f);
  const float vertical = input::Input::GetAxis("Vertical");
  EXPECT_GT(vertical, 0.4f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Vertical"), vertical);
  EXPECT_FLOAT_EQ(animator->GetFloat("Horizontal"), input::Input::GetAxis("Horizontal"));
  // A is the negative side of the horizontal axis.
  EXPECT_LT(animator->GetFloat("Horizontal"), -0.4f);
  input::Keyboard::Current().Release(input::KeyCode::W);
  // Only W is released; one second is enough for its axis to fall back to exactly 0.
  e.StepFor(1.f, 0.05f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Vertical"), 0.f);
}

TEST(SoldierMecanimAnim, WithoutAnAnimatorItDoesNothing) {
  engine::Engine e;
  e.CreateGameObject("Body")->AddComponent<SoldierMecanimAnim>();
  input::Keyboard::Current().Press(input::KeyCode::W);
  e.StepFor(0.2f, 0.05f);
  // A missing animator is an accepted setup, so nothing about it may reach the log.
  EXPECT_FALSE(e.log().Contains("Animator"));
}
