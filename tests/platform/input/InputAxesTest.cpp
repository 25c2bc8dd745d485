#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using input::Input;
using input::Keyboard;
using input::KeyCode;

TEST(InputAxes, TheSmoothedAxisRisesFallsAndSnapsOnReversal) {
  engine::Engine e;
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
  std::vector<float> seen;
  auto frame = [&](float seconds) {
    e.Step(seconds);
    seen.push_back(Input::GetAxis("Horizontal"));
  };
  Keyboard::Current().Press(KeyCode::D);
  for (int i = 0; i < 4; ++i) frame(0.1f);  // 3 per second, capped at 1
  Keyboard::Current().Release(KeyCode::D);
  frame(0.1f);  // back toward 0 at 3 per second
  Keyboard::Current().Press(KeyCode::A);
  frame(0.1f);  // the other way: from 0, not from 0.7
  Keyboard::Current().Press(KeyCode::D);
  frame(0.1f);  // both held: no direction
  const std::vector<float> expected{0.3f, 0.6f, 0.9f, 1.f, 0.7f, -0.3f, 0.f};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "frame " << i;
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
}

TEST(InputAxes, KeysOfEachAxisAndTheirRawValues) {
  struct Case {
    KeyCode key;
    const char* axis;
    float raw;
  };
  const Case cases[] = {
      {KeyCode::D, "Horizontal", 1.f},  {KeyCode::RightArrow, "Horizontal", 1.f},
      {KeyCode::A, "Horizontal", -1.f}, {KeyCode::LeftArrow, "Horizontal", -1.f},
      {KeyCode::W, "Vertical", 1.f},    {KeyCode::UpArrow, "Vertical", 1.f},
      {KeyCode::S, "Vertical", -1.f},   {KeyCode::DownArrow, "Vertical", -1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(input::KeyName(c.key));
    engine::Engine e;
    Keyboard::Current().Press(c.key);
    e.Step(0.25f);
    const char* other = std::string(c.axis) == "Vertical" ? "Horizontal" : "Vertical";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), c.raw);
    EXPECT_NEAR(Input::GetAxis(c.axis), 0.75f * c.raw, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(other), 0.f);
  }
}

TEST(InputAxes, UnscaledTimeMovesItAndTinyValuesReadZero) {
  engine::Engine e;
  Input::GetAxis("Vertical");
  engine::Time::setTimeScale(0.f);  // a paused game's menu still reads the keys
  Keyboard::Current().Press(KeyCode::W);
  e.Step(0.1f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
  Keyboard::Current().Release(KeyCode::W);
  e.Step(0.1f - 0.0002f);  // leaves 0.0006 > 0 inside the dead zone
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST(InputAxes, AnUnknownNameReadsZeroAndIsLoggedOnce) {
  engine::Engine e;
  Keyboard::Current().Press(KeyCode::D);
  e.Step(0.1f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("horizontal"), 0.f);  // names are exact
  EXPECT_EQ(e.log().Count("Input axis Mouse X is not set up"), 1);
  EXPECT_EQ(e.log().Count("Input axis horizontal is not set up"), 1);
}
