// The look component in its three uses: the body's yaw, the view camera's pitch with the recoil of
// shots, and the welcome camera's fly-in and orbit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody.h"
#include "player/FPSMouseLook.h"

using engine::Vec3;
using Axes = FPSMouseLook::RotationAxes;

namespace {

// The step tests take unless they need another frame length; a few pass 0.1 s to show what does or
// does not depend on it.
constexpr float kFrame = 1.f / 60.f;

// A client with one look component; the touch look and the settings start as a match leaves them.
struct LookRig {
  engine::Engine e;
  FPSMouseLook* look = nullptr;

  // The statics are reset before the component exists, so a value left by an earlier test cannot
  // reach its first frame. The pose is set before the component is added, because a body's yaw
  // turns on top of the rotation it starts with. The closing step runs one frame with no finger
  // movement, so tests begin with a component that has already started.
  explicit LookRig(Axes axes, const Vec3& position = Vec3(0.f), float yaw = 0.f) {
    Reset();
    engine::GameObject* go = e.CreateGameObject("Look");
    go->transform().SetPositionAndRotation(position, engine::Euler(0.f, yaw, 0.f));
    look = go->AddComponent<FPSMouseLook>();
    look->axes = axes;
    e.Step(kFrame);
  }
  // The settings are statics and outlive the rig, so a menu left open or a changed field of view
  // would leak into the next test.
  ~LookRig() { Reset(); }
  static void Reset() {
    GameSettings::lookDirection = engine::Vec2(0.f);
    GameSettings::mouseSensitivity = 1.5f;
    // At the default field of view the ratio in the turn formula is 1, so with the sensitivity of
    // 1.5 a movement of 2 turns by 3 degrees. Most expected angles below rest on this.
    GameSettings::currentFOV = GameSettings::defaultFOV;
    GameSettings::menuOpened = false;
  }
  // One frame with the finger moving by `delta` (already scaled by the touch input).
  void Look(engine::Vec2 delta, float frame = kFrame) {
    GameSettings::lookDirection = delta;
    e.Step(frame);
    // The movement counts for one frame only. Left in place, it would go on turning the view in
    // every plain Step that follows.
    GameSettings::lookDirection = engine::Vec2(0.f);
  }
  engine::Transform& t() const { return look->transform(); }
};

// Heading in degrees, 0 along +z and 90 along +x. atan2 returns values from -180 to 180, so a turn
// of 362 degrees reads as 2.
float Yaw(const engine::Transform& t) {
  const Vec3 f = t.forward();
  return std::atan2(f.x, f.z) * engine::kRad2Deg;
}
// Relies on forward having unit length. The sign is opposite to the x angle of engine::Euler: a
// camera built with Euler(25, yaw, 0) reads as -25 here.
float Pitch(const engine::Transform& t) {
  return std::asin(t.forward().y) * engine::kRad2Deg;  // positive looks up
}

}  // namespace

TEST(FPSMouseLook, TurnsBySensitivityTimesFieldOfViewRatioWhateverTheFrameTime) {
  struct Case {
    float sensitivity, fov, look, degrees;
  };
  // The expected turn is look x sensitivity x field of view / 60. The second case gives 3 x 2 x 30
  // / 60 = 3 degrees, the last -4 x 1 x 15 / 60 = -1.
  for (const Case& c : {Case{1.5f, 60.f, 2.f, 3.f}, Case{2.f, 30.f, 3.f, 3.f}, Case{2.f, 60.f, 3.f, 6.f},
                        Case{1.f, 15.f, -4.f, -1.f}}) {
    SCOPED_TRACE(c.degrees);
    LookRig rig(Axes::MouseX);
    GameSettings::mouseSensitivity = c.sensitivity;
    GameSettings::currentFOV = c.fov;
    rig.Look({c.look, 0.f});
    EXPECT_FLOAT_EQ(rig.look->currentSensitivityX, c.sensitivity);
    EXPECT_FLOAT_EQ(rig.look->sensitivityX, c.sensitivity * c.fov / 60.f);
    EXPECT_NEAR(rig.look->rotationX, c.degrees, 1e-4f);
    EXPECT_NEAR(Yaw(rig.t()), c.degrees, 1e-3f);
    rig.Look({c.look, 0.f}, 0.1f);  // a long frame turns the same
    EXPECT_NEAR(rig.look->rotationX, 2.f * c.degrees, 1e-4f);
  }
}

TEST(FPSMouseLook, TheYawTurnsOnTopOfTheStartRotationAndAnOpenMenuFreezesIt) {
  LookRig rig(Axes::MouseX, Vec3(0.f), 90.f);
  // The start yaw of 90 plus 2 x 1.5 gives 93. The vertical movement of 5 is there to show that
  // the MouseX axes ignore it.
  rig.Look({2.f, 5.f});
  EXPECT_NEAR(Yaw(rig.t()), 93.f, 1e-3f);
  EXPECT_NEAR(Pitch(rig.t()), 0.f, 1e-4f) << "the body's look takes no pitch";
  GameSettings::menuOpened = true;
  rig.Look({2.f, 0.f});
  EXPECT_NEAR(Yaw(rig.t()), 93.f, 1e-3f);
}

TEST(FPSMouseLook, ThePitchStopsAtItsLimitsAndTheYawWrapsFreely) {
  LookRig pitch(Axes::MouseY);
  // Each frame adds 5.5 x 1.5 = 8.25 degrees, so the limit of 60 is met in the eighth frame and
  // the remaining twelve push against it.
  for (int i = 0; i < 20; ++i) pitch.Look({0.f, 5.5f});
  EXPECT_FLOAT_EQ(pitch.look->rotationY, 60.f);
  EXPECT_NEAR(Pitch(pitch.t()), 60.f, 1e-3f) << "a positive pitch looks up";
  EXPECT_NEAR(Yaw(pitch.t()), 0.f, 1e-3f);
  // From +60 down to -60 is 120 degrees, or fifteen frames of 8.25; the other twenty-five must not
  // carry the pitch further.
  for (int i = 0; i < 40; ++i) pitch.Look({0.f, -5.5f});
  EXPECT_FLOAT_EQ(pitch.look->rotationY, -60.f);
  EXPECT_NEAR(Pitch(pitch.t()), -60.f, 1e-3f);

  LookRig yaw(Axes::MouseX);
  yaw.look->rotationX = 359.f;
  yaw.Look({2.f, 0.f});  // 362 wraps to 2
  EXPECT_NEAR(yaw.look->rotationX, 2.f, 1e-4f);
  EXPECT_NEAR(Yaw(yaw.t()), 2.f, 1e-3f);
}

TEST(FPSMouseLook, ClampAngleWrapsOnceEachWayThenClamps) {
  struct Case {
    float angle, min, max, result;
  };
  // An angle beyond 360 either way loses one full turn, not as many as it holds: 800 becomes 440.
  // The limits apply after that, so -730 becomes -370 and is then clamped to -360. Exactly 360 is
  // not beyond the turn and stays as it is.
  for (const Case& c :
       {Case{30.f, -60.f, 60.f, 30.f}, Case{70.f, -60.f, 60.f, 60.f}, Case{-70.f, -60.f, 60.f, -60.f},
        Case{362.f, -360.f, 360.f, 2.f}, Case{-362.f, -360.f, 360.f, -2.f}, Case{-361.f, -60.f, 60.f, -1.f},
        Case{800.f, -1000.f, 1000.f, 440.f}, Case{-800.f, -1000.f, 1000.f, -440.f},
        Case{-730.f, -360.f, 360.f, -360.f}, Case{360.f, -360.f, 360.f, 360.f}}) {
    EXPECT_FLOAT_EQ(FPSMouseLook::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
  }
}

TEST(FPSMouseLook, OneShotRaisesThePitchByAboutAThirdOfADegreeOverFourFrames) {
  LookRig rig(Axes::MouseY);
  rig.look->Recoil();
  // The first step runs with the call, in the frame of the shot; the look step applies it.
  std::vector<float> pitch;
  for (int i = 0; i < 6; ++i) {
    // The pitch is read before each step, so entry 0 holds what the Recoil call did by itself.
    // Each step moves tempRecoil a quarter of the way to 0.15 and adds it to the pitch: 0.0375,
    // then 0.0375 + 0.065625 = 0.103125, and so on up to 0.292383.
    pitch.push_back(rig.look->rotationY);
    rig.e.Step(kFrame);
  }
  // tempRecoil 0.0375, 0.0656, 0.0867, 0.1025: four steps, then it is within 0.05 of 0.15.
  const std::vector<float> expected = {0.0375f, 0.103125f, 0.189844f, 0.292383f, 0.292383f, 0.292383f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pitch[i], expected[i], 1e-4f) << i;
  EXPECT_FALSE(rig.look->doingRecoil);
  EXPECT_NEAR(Pitch(rig.t()), 0.292383f, 1e-3f) << "raised, and never taken back";

  // Firing on: each shot adds its kick; one during a kick restarts its steps.
  rig.look->Recoil();
  rig.e.Step(kFrame);
  rig.look->Recoil();  // two steps of the first kick (0.0375, 0.0656), then four of the second
  // 0.2 s is twelve frames, well over the four steps a kick takes, so the second kick has finished
  // before the sum is checked.
  rig.e.StepFor(0.2f, kFrame);
  EXPECT_NEAR(rig.look->rotationY, 0.292383f + 0.0375f + 0.065625f + 0.292383f, 1e-4f);
}

TEST(FPSMouseLook, AKickCutShortByADeathDoesNotStopTheNextShotsKick) {
  LookRig rig(Axes::MouseY);
  rig.look->Recoil();
  rig.look->gameObject().SetActive(false);  // the view is hidden at death: the routine ends
  rig.e.Step(kFrame);
  rig.look->gameObject().SetActive(true);
  // Read after the reactivation, so whatever part of the first kick was applied is left out of the
  // difference and the second kick must supply the full 0.292383.
  const float before = rig.look->rotationY;
  rig.look->Recoil();
  rig.e.StepFor(0.2f, kFrame);
  EXPECT_NEAR(rig.look->rotationY - before, 0.292383f, 1e-3f);
  EXPECT_FALSE(rig.look->doingRecoil);
}

TEST(FPSMouseLook, TheWelcomeCameraFliesToTheTargetAndThenOrbitsIt) {
  LookRig rig(Axes::MouseOrbit);
  engine::GameObject* killer = rig.e.CreateGameObject("Killer");
  killer->transform().SetPositionAndRotation(Vec3(0.f, 0.f, 30.f), engine::Euler(0.f, 90.f, 0.f));
  rig.look->AssignTarget(&killer->transform());
  EXPECT_FALSE(rig.look->reachedTarget);
  EXPECT_NEAR(rig.look->rotationX, 90.f, 1e-3f) << "the killer's yaw";
  EXPECT_NEAR(Pitch(rig.t()), -25.f, 1e-3f) << "turned at once, 25 degrees down";
  EXPECT_NEAR(Yaw(rig.t()), 90.f, 1e-3f);

  // The flight starts in the next frame: the camera stays where its caller put it until then.
  const Vec3 goal = Vec3(0.f, 0.f, 30.f) + engine::Euler(25.f, 90.f, 0.f) * Vec3(0.f, 0.f, -5.f);
  EXPECT_EQ(rig.t().position(), Vec3(0.f));
  rig.e.Step(0.1f);
  EXPECT_NEAR(engine::Distance(rig.t().position(), Vec3(0.f)), 7.9f, 1e-3f) << "79 units per second";
  rig.Look({3.f, 0.f});  // no orbit during the flight
  EXPECT_NEAR(rig.look->rotationX, 90.f, 1e-3f);
  // The whole way is about 30.4 units, which takes roughly 0.39 s at 79 units per second, so half
  // a second is enough to arrive.
  rig.e.StepFor(0.5f, kFrame);
  ASSERT_TRUE(rig.look->reachedTarget);
  EXPECT_LT(engine::Distance(rig.t().position(), goal), 0.11f);
  EXPECT_NEAR(goal.y, 5.f * std::sin(25.f * engine::kDeg2Rad), 1e-4f) << "above and behind the killer";

  rig.Look({2.f, 0.f});  // sensitivity 1.5: three degrees round the target
  EXPECT_NEAR(rig.look->rotationX, 93.f, 1e-3f);
  const engine::Quat r = engine::Euler(25.f, 93.f, 0.f);
  EXPECT_NEAR(engine::Distance(rig.t().position(), Vec3(0.f, 0.f, 30.f) + r * Vec3(0.f, 0.f, -5.f)), 0.f,
              1e-3f);
  // The target moves without any finger movement, so the camera has to be placed again from the
  // target's position in each frame and not just when the angle changes.
  killer->transform().setPosition(Vec3(10.f, 0.f, 30.f));
  rig.e.Step(kFrame);
  EXPECT_NEAR(engine::Distance(rig.t().position(), Vec3(10.f, 0.f, 30.f)), 5.f, 1e-3f)
      << "follows the target";

  // With no target there is nothing to fly to, so the camera counts as arrived at once. It keeps
  // the heading of 93 it had from the orbit.
  rig.look->AssignTarget(nullptr);
  EXPECT_TRUE(rig.look->reachedTarget);
  EXPECT_EQ(rig.look->target.get(), nullptr);
  EXPECT_FLOAT_EQ(rig.look->rotationY, 0.f);
  EXPECT_NEAR(rig.look->rotationX, 93.f, 1e-3f) << "its own yaw";
  const Vec3 at = rig.t().position();
  rig.Look({2.f, 0.f});
  EXPECT_EQ(rig.t().position(), at) << "no orbit without a target";
}

TEST(FPSMouseLook, ANewFlyInStopsTheOldOneAndALostTargetEndsTheFlightWhereTheCameraIs) {
  LookRig rig(Axes::MouseOrbit);
  engine::GameObject* first = rig.e.CreateGameObject("First");
  first->transform().setPosition(Vec3(0.f, 0.f, 60.f));
  engine::GameObject* second = rig.e.CreateGameObject("Second");
  // The two targets lie on opposite sides, so a first flight still running would pull against the
  // second and the camera would hardly move back.
  second->transform().setPosition(Vec3(0.f, 0.f, -60.f));
  rig.look->AssignTarget(&first->transform());
  rig.e.Step(0.1f);
  const float z = rig.t().position().z;
  // A step of 7.9 units, less a little for the slope of the path, because the goal lies above the
  // z axis.
  EXPECT_GT(z, 7.8f);
  rig.look->AssignTarget(&second->transform());
  rig.e.Step(0.1f);
  EXPECT_LT(rig.t().position().z, z - 7.8f) << "only the newer flight moves the camera";

  // The second flight has covered about 8 of its more than 70 units here, so the target is lost in
  // mid-flight and not after an arrival.
  rig.e.Destroy(second);
  rig.e.Step(kFrame);
  const Vec3 at = rig.t().position();
  rig.e.StepFor(0.2f, kFrame);
  EXPECT_TRUE(rig.look->reachedTarget);
  EXPECT_EQ(rig.look->target.get(), nullptr);
  EXPECT_EQ(rig.t().position(), at);
  rig.Look({2.f, 2.f});
  EXPECT_EQ(rig.t().position(), at);
}

TEST(FPSMouseLook, ABodyUnderTheLookKeepsItsRotationFrozen) {
  engine::Engine e;
  engine::GameObject* go = e.CreateGameObject("Body");
  // The body is added ahead of the look component, so it is already on the object when the look
  // component starts.
  auto* body = go->AddComponent<physics::RigidBody>();
  go->AddComponent<FPSMouseLook>();
  e.Step(kFrame);
  EXPECT_TRUE(body->freezeRotation());
}
