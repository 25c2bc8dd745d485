#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using input::Input;
using input::Keyboard;
using input::KeyCode;

TEST(Input, MouseButtonsAreTheMouseKeys) {
  engine::Engine e;
  Keyboard::Current().Press(KeyCode::Mouse0);
  e.Step(0.02f);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(-1));
  EXPECT_FALSE(Input::GetMouseButton(3));
  e.Step(0.02f);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Keyboard::Current().Release(KeyCode::Mouse0);
  Keyboard::Current().Press(KeyCode::Mouse2);
  e.Step(0.02f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(2));
}
