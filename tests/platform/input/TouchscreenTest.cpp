/*
 * Feeds finger calls to the touchscreen and checks what the engine's frames read back through the
 * input API. A probe component turns the touches of a frame into one line of text, and the tests
 * compare those lines with the phases, positions and deltas they expect. Calls made between two
 * frames are queued per finger and can play out over several frames, so the number of frames
 * stepped between calls is part of each expectation.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using engine::Vec2;
using input::Input;
using input::Touchscreen;

namespace {

// The delta is added only when it is not zero, so a resting finger reads "3 Stationary 18,25" and
// a moving one "3 Moved 18,25 d8,5". Fractions are cut off, which is why the tests use whole
// coordinates.
std::string Describe(const input::Touch& t) {
  auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
  std::string s = std::to_string(t.fingerId) + " " + input::TouchPhaseName(t.phase) + " " + n(t.position.x) +
                  "," + n(t.position.y);
  if (t.deltaPosition != Vec2(0.f, 0.f)) s += " d" + n(t.deltaPosition.x) + "," + n(t.deltaPosition.y);
  return s;
}

// What the frame step sees of the touches, one line per frame (fingers joined by " | ").
class TouchProbe : public engine::Component {
 public:
  std::vector<std::string> frames;
  std::string fixedSeen;
  void FixedUpdate() override { fixedSeen = Line(); }
  void Update() override {
    frames.push_back(Line());
    // fixedSeen keeps the line of the latest fixed step, so a frame that ran none would be
    // compared with an older line.
    EXPECT_EQ(fixedSeen, frames.back()) << "the fixed step saw other touches";
  }
  static std::string Line() {
    std::string line;
    for (int i = 0; i < Input::touchCount(); ++i) line += (i ? " | " : "") + Describe(Input::GetTouch(i));
    return line;
  }
};

struct TouchFixture : ::testing::Test {
  engine::Engine e;
  TouchProbe* probe = e.CreateGameObject("Probe")->AddComponent<TouchProbe>();
  Touchscreen& screen = Touchscreen::Current();
  void Frames(int n) { e.StepFrames(n, 0.02f); }
};

}  // namespace

TEST_F(TouchFixture, AFingerGoesDownMovesAndLifts) {
  screen.Down(3, {10.f, 20.f});
  Frames(2);
  screen.Move(3, {15.f, 20.f});
  screen.Move(3, {18.f, 25.f});  // two moves before one frame: one Moved, deltas summed
  Frames(2);
  screen.Up(3);
  // The lift fills one frame as Ended at the last position; the frame after it has no touches and
  // gives the empty line.
  Frames(2);
  EXPECT_EQ(probe->frames,
            (std::vector<std::string>{"3 Began 10,20", "3 Stationary 10,20", "3 Moved 18,25 d8,5",
                                      "3 Stationary 18,25", "3 Ended 18,25", ""}));
}

TEST_F(TouchFixture, CallsQueuedTogetherPlayOverFramesAndNoneIsLost) {
  screen.Down(1, {100.f, 100.f});
  screen.Move(1, {130.f, 100.f});
  screen.Up(1);
  screen.Down(2, {500.f, 50.f});
  screen.Cancel(2);
  Frames(1);
  screen.Down(1, {0.f, 0.f});  // the same finger again while its lift waits: after it
  // Finger 1 has Began, Moved and Ended to play in frames 1 to 3, so its second Down shows as
  // Began in frame 4 and rests in frame 5.
  Frames(4);
  EXPECT_EQ(probe->frames, (std::vector<std::string>{"1 Began 100,100 | 2 Began 500,50",
                                                     "1 Moved 130,100 d30,0 | 2 Cancelled 500,50",
                                                     "1 Ended 130,100", "1 Began 0,0", "1 Stationary 0,0"}));
}

TEST_F(TouchFixture, FingersKeepTheOrderTheyWentDownIn) {
  screen.Down(5, {1.f, 1.f});
  Frames(1);
  screen.Down(1, {2.f, 2.f});
  screen.Down(7, {3.f, 3.f});
  Frames(1);
  screen.Up(1);
  screen.Move(5, {4.f, 4.f});
  Frames(2);
  EXPECT_EQ(probe->frames[1], "5 Stationary 1,1 | 1 Began 2,2 | 7 Began 3,3");
  EXPECT_EQ(probe->frames[2], "5 Moved 4,4 d3,3 | 1 Ended 2,2 | 7 Stationary 3,3");
  EXPECT_EQ(probe->frames[3], "5 Stationary 4,4 | 7 Stationary 3,3");

  // A finger without an id gets the lowest one free of fingers down and of queued calls.
  EXPECT_EQ(screen.Down(Vec2(9.f, 9.f)), 0);
  // The first new finger is still queued, so 0 is taken; 1 is free again because its finger has
  // ended.
  EXPECT_EQ(screen.Down(Vec2(9.f, 9.f)), 1);
  Frames(1);
  EXPECT_EQ(probe->frames[4], "5 Stationary 4,4 | 7 Stationary 3,3 | 0 Began 9,9 | 1 Began 9,9");
}

TEST_F(TouchFixture, CallsForTheWrongFingerChangeNothingAndSaySo) {
  screen.Down(4, {10.f, 10.f});
  Frames(1);
  // Emptied so that the warnings found below can only come from the calls that follow.
  e.log().Clear();
  screen.Move(9, {1.f, 1.f});
  screen.Up(8);
  screen.Down(4, {50.f, 50.f});
  Frames(1);
  EXPECT_EQ(probe->frames.back(), "4 Stationary 10,10");
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "finger 9 is not down"));
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "finger 8 is not down"));
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "finger 4 is already down"));
  // One finger is down, so 0 is the only valid index.
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}
