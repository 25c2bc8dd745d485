#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using input::Input;
using input::KeyCode;

namespace {
// Reads the key state during the frame step, as game code does.
class KeyProbe : public engine::Component {
 public:
  std::vector<std::string> seen;
  void Update() override {
    seen.push_back(std::string(Input::GetKeyDown(KeyCode::B) ? "down " : "") +
                   (Input::GetKey(KeyCode::B) ? "held" : "") + (Input::GetKeyUp(KeyCode::B) ? "up" : ""));
  }
};
}  // namespace

TEST(Keyboard, DownHeldAndUpEachLastTheirFrames) {
  engine::Engine e;
  auto* probe = e.CreateGameObject("Probe")->AddComponent<KeyProbe>();
  e.Step(0.02f);
  input::Keyboard::Current().Press(KeyCode::B);
  e.Step(0.02f);
  e.Step(0.02f);
  input::Keyboard::Current().Release(KeyCode::B);
  e.Step(0.02f);
  e.Step(0.02f);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"", "down held", "held", "up", ""}));
}

TEST(Keyboard, ATapIsDownForOneFrame) {
  engine::Engine e;
  auto* probe = e.CreateGameObject("Probe")->AddComponent<KeyProbe>();
  e.Step(0.02f);
  input::Keyboard::Current().Tap(KeyCode::B);
  e.StepFrames(3, 0.02f);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"", "down held", "up", ""}));
}

TEST(KeyCode, NamesReadNaturally) {
  EXPECT_EQ(input::KeyName(KeyCode::Alpha3), "Alpha3");
  EXPECT_EQ(input::KeyName(KeyCode::B), "B");
  EXPECT_EQ(input::KeyName(KeyCode::LeftShift), "LeftShift");
  EXPECT_EQ(input::KeyName(KeyCode::F12), "F12");
  EXPECT_EQ(input::KeyName(static_cast<KeyCode>(9999)), "None");
}
