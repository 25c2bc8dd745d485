// The first-person movement on a small map scene: walking with its slow mode and smoothing, jumps,
// falls and their damage, slides, ladders, the menu freeze, the crouch and a dead soldier coming to rest.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Keyboard.h"
#include "platform/physics/BoxCollider.h"
#include "tests/player/MoveScene.h"

using namespace movetest;

// Each stick position gets a scene of its own, so no speed or smoothed input carries over from the
// case before.
TEST(FPSController, WalksAtItsSpeedSlowsOnAFullDiagonalAndSmoothsTheStick) {
  struct Case {
    engine::Vec2 stick;
    float speed;  // units per second
    int state;
  };
  // A full diagonal is the slow mode (2/3 of 9) and moves at 0.75 of it; a half diagonal keeps the
  // walking speed at 0.75; pushing straight sideways is a normal walk.
  for (const Case& c : {Case{{0.f, 1.f}, 9.f, 0}, Case{{1.f, 1.f}, 6.f * 0.75f * std::sqrt(2.f), 1},
                        Case{{0.5f, 0.5f}, 9.f * 0.75f * std::sqrt(0.5f), 0}, Case{{1.f, 0.f}, 9.f, 0},
                        Case{{0.f, 0.95f}, 9.f * 0.95f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y);
    MoveScene scene;
    const Soldier s = scene.Standing({0.f, 0.f, -20.f});
    GameSettings::moveDirection = c.stick;
    // One second is far longer than the smoothing needs, so the speed is read with the stick at
    // its full value.
    scene.e.StepFor(1.f, kFrame);
    // A full diagonal gives 6 * 0.75 = 4.5 on each axis, about 6.36 in all; a half diagonal gives
    // 9 * 0.75 * 0.707, about 4.77.
    EXPECT_NEAR(Horizontal(s.capsule->velocity()), c.speed, 0.05f);
    EXPECT_EQ(s.move->movementState, c.state);
    EXPECT_EQ(s.move->isSprintingSlowly, c.state == 1);
    EXPECT_TRUE(s.move->isMoving);
    EXPECT_NEAR(s.pos().y, 0.f, 0.02f) << "the downward push keeps it on the floor";
  }
}

TEST(FPSController, TheStickIsSmoothedAtRate19) {
  MoveScene w;
  const Soldier s = w.Standing({0.f, 0.f, -20.f});
  GameSettings::moveDirection = {0.f, 1.f};
  w.e.Step(kFrame);
  // Each frame closes 19/60 of the gap to the stick. The first gives 0.317; the second leaves
  // (41/60) squared, about 0.467, of the gap and so reads 0.533.
  EXPECT_NEAR(s.move->inputY, 19.f / 60.f, 1e-5f);
  w.e.Step(kFrame);
  EXPECT_NEAR(s.move->inputY, 1.f - (1.f - 19.f / 60.f) * (1.f - 19.f / 60.f), 1e-5f);
  GameSettings::moveDirection = {0.f, 0.f};
  w.e.StepFor(1.f, kFrame);
  EXPECT_LT(s.move->inputY, 1e-6f);
  EXPECT_FALSE(s.move->isMoving);
}

TEST(FPSController, AJumpPressedInTheAirJumpsAtTheLanding) {
  MoveScene w;
  const Soldier s = w.Standing({25.f, 2.f, 0.f}, 90.f);  // on the ledge, facing +x
  GameSettings::moveDirection = {0.f, 1.f};
  // The soldier walks off the ledge first, and only then is the jump pressed, so the press falls
  // in the air.
  ASSERT_TRUE(w.StepUntil([&] { return !s.move->isGrounded; }));
  GameSettings::moveDirection = {0.f, 0.f};
  GameSettings::mobileJumping = true;
  w.e.StepFor(0.1f, kFrame);
  EXPECT_TRUE(GameSettings::mobileJumping) << "waits in the air";
  EXPECT_EQ(s.move->movementState, 3);
  ASSERT_TRUE(w.StepUntil([&] { return s.move->isGrounded; }));
  float top = 0.f;
  // A cleared flag alone could mean that the press was dropped, so the highest point of the next
  // 20 frames has to show a real jump.
  for (int i = 0; i < 20; ++i) {
    w.e.Step(kFrame);
    top = std::max(top, s.pos().y);
  }
  EXPECT_FALSE(GameSettings::mobileJumping);
  EXPECT_GT(top, 1.f) << "jumped off the floor";
}

TEST(FPSController, AFallFartherThanTheThresholdHurtsByTheWholeDrop) {
  struct Case {
    float drop;
    bool hurts;
    int damage;
  };
  // The expected damage is 10 for each whole unit of the drop, with the fraction cut off: 12.7
  // gives -120, not -130. It counts from the start of the fall and not from the threshold, so a
  // drop of 10.05 already costs 100.
  for (const Case& c : {Case{9.9f, false, 0}, Case{10.05f, true, -100}, Case{10.5f, true, -100},
                        Case{12.7f, true, -120}, Case{20.3f, true, -200}}) {
    SCOPED_TRACE(c.drop);
    MoveScene scene;
    const Soldier s = scene.Standing({0.f, 0.f, -20.f});
    const float floor = s.pos().y;
    s.Teleport(s.pos() + Vec3(0.f, c.drop, 0.f));
    // The slowdown and the view kick are strongest at the landing and then ease off, so the exact
    // values below hold only if stepping stops on that frame.
    ASSERT_TRUE(scene.StepUntil([&] { return s.move->isGrounded && !s.move->falling; }));
    const float drop = s.move->fallStartLevel - s.pos().y;
    EXPECT_NEAR(drop, c.drop, 0.01f);
    EXPECT_NEAR(s.pos().y, floor, 0.01f);
    if (c.hurts) {
      EXPECT_FLOAT_EQ(s.move->fallSlowDown, 0.35f);
      EXPECT_FLOAT_EQ(s.move->firstPersonViewRotation.z, 7.f);
      EXPECT_EQ(FPSController::FallDamage(drop), (DamageValues{c.damage, -35, -1, 1}));
    } else {
      EXPECT_FLOAT_EQ(s.move->fallSlowDown, 1.f);
      EXPECT_FLOAT_EQ(s.move->firstPersonViewRotation.z, 0.f);
    }
  }
}

TEST(FPSController, ADamagingLandingSlowsTheSoldierForAboutASecond) {
  MoveScene w;
  const Soldier s = w.Standing({0.f, 0.f, -20.f});
  s.Teleport(s.pos() + Vec3(0.f, 12.f, 0.f));
  ASSERT_TRUE(w.StepUntil([&] { return s.move->isGrounded && !s.move->falling; }));
  GameSettings::moveDirection = {0.f, 1.f};
  // The recovery is sampled twice, 0.1 and 1.1 seconds after the landing. Walking speed follows
  // the same factor, so it is below 6.3 at first and back near 9 at the end.
  w.e.StepFor(0.1f, kFrame);
  EXPECT_LT(s.move->fallSlowDown, 0.7f);
  EXPECT_LT(Horizontal(s.capsule->velocity()), 9.f * 0.7f);
  EXPECT_NEAR(s.move->firstPersonView->transform().localEulerAngles().z, s.move->firstPersonViewRotation.z,
              1e-3f)
      << "the view holder rolls with the kick";
  w.e.StepFor(1.f, kFrame);
  EXPECT_GT(s.move->fallSlowDown, 0.99f);
  EXPECT_NEAR(Horizontal(s.capsule->velocity()), 9.f, 0.1f);
  EXPECT_LT(s.move->firstPersonViewRotation.z, 0.05f);
}

TEST(FPSController, SteepSlopesSlideFasterTheSteeperTheyAreAndTheSlideFadesOnFlatGround) {
  float ramp55 = 0.f;
  // The two x positions pick two slopes, the gentler one first. Its sliding speed is kept in
  // ramp55 for the second round, so the order of this list matters.
  for (const float x : {-30.f, -50.f}) {
    SCOPED_TRACE(x);
    MoveScene scene;
    const Soldier s = scene.Add({x, 12.f, 23.f});
    ASSERT_TRUE(scene.StepUntil([&] { return s.move->sliding; }));
    EXPECT_GT(s.move->slopeAngle, s.move->slideLimit);
    const float start = s.pos().z;
    // Both slopes are sampled after the same 0.2 seconds of sliding, which makes their speeds
    // comparable.
    scene.e.StepFor(0.2f, kFrame);
    EXPECT_LT(s.pos().z, start) << "slides down the slope";
    EXPECT_GT(s.move->slidingSpeedTmp, 0.f);
    if (x == -30.f) {
      ramp55 = s.move->slidingSpeedTmp;
    } else {
      EXPECT_GT(s.move->slidingSpeedTmp, ramp55) << "a steeper slope ramps up faster";
    }
    ASSERT_TRUE(scene.StepUntil([&] { return !s.move->sliding && s.move->isGrounded && s.pos().y < 0.05f; }));
    const float left = s.move->slidingSpeedTmp;
    // The speed left at the foot of the slope is the divisor below, so it must not be zero.
    ASSERT_GT(left, 0.f);
    scene.e.StepFor(1.f, kFrame);
    // On flat ground each frame takes away 1.5/60 of the speed, so 60 frames leave 0.975 to the
    // 60th power, about 0.22. The ratio makes the check independent of the speed the soldier
    // arrived with.
    EXPECT_NEAR(s.move->slidingSpeedTmp / left, std::pow(1.f - 1.5f / 60.f, 60.f), 0.03f);
  }
}

TEST(FPSController, FlatGroundUnderALimitOfZeroSlidesNowhere) {
  MoveScene w;
  Soldier s = w.Add({0.f, 0.05f, -20.f});
  s.capsule->setSlopeLimit(0.f);
  w.e.StepFor(0.5f, kFrame);
  EXPECT_TRUE(s.move->sliding) << "flat ground is steeper than -0.1 degrees";
  // A level floor has no downhill side, so the direction has to be zero. A NaN here would spread
  // into the position, which is why the next line tests that each coordinate is finite.
  EXPECT_EQ(s.move->slidingDirection, Vec3(0.f));
  EXPECT_TRUE(std::isfinite(s.pos().x) && std::isfinite(s.pos().y) && std::isfinite(s.pos().z));
  EXPECT_NEAR(Horizontal(s.pos() - Vec3(0.f, 0.f, -20.f)), 0.f, 1e-4f);
}

TEST(FPSController, ClimbsUpWhileLookingLevelAndDownWhileLookingDown) {
  struct Case {
    float pitch;  // degrees; positive looks down
    float startY;
    bool up;
  };
  // The downward case starts at a height of 3 so that there is room to descend.
  for (const Case& c : {Case{0.f, 0.f, true}, Case{-30.f, 0.f, true}, Case{45.f, 3.f, false}}) {
    SCOPED_TRACE(c.pitch);
    MoveScene scene;
    const Soldier s = scene.Add({0.f, c.startY + 0.05f, 19.8f});
    s.camera->transform().setLocalEulerAngles(Vec3(c.pitch, 0.f, 0.f));
    ASSERT_TRUE(scene.StepUntil([&] { return s.move->currentLadder.get() != nullptr; }, 1.f));
    EXPECT_EQ(s.move->climbingDirection, engine::vec3::up);
    GameSettings::moveDirection = {0.f, 1.f};
    // The height is taken once the soldier is on the ladder, so only the climb itself is measured.
    const float y0 = s.pos().y;
    scene.e.StepFor(0.5f, kFrame);
    EXPECT_EQ(s.move->movementState, 4);
    if (c.up) {
      // Half a second at 6.5 would be 3.25 units; the lower bound leaves room for the stick's
      // smoothing at the start.
      EXPECT_GT(s.pos().y - y0, 2.5f) << "about 6.5 units per second up";
    } else {
      EXPECT_LT(s.pos().y - y0, -2.f);
    }
    EXPECT_LT(s.move->fallStartLevel - s.pos().y, 0.2f) << "no fall is measured on a ladder";
  }
}

TEST(FPSController, FacingAwayOrSpaceTakesTheSoldierOffTheLadder) {
  {
    MoveScene away;
    // A yaw of 180 turns the soldier's back to the ladder. The angle then reads below 90, while
    // facing the ladder reads above it.
    const Soldier s = away.Add({0.f, 2.05f, 19.8f}, 180.f);
    away.e.StepFor(0.1f, kFrame);
    EXPECT_EQ(s.move->currentLadder.get(), nullptr);
    EXPECT_LT(s.move->ladderAngle, 90.f);
  }
  MoveScene scene;
  const Soldier s = scene.Add({0.f, 2.05f, 19.8f});
  ASSERT_TRUE(scene.StepUntil([&] { return s.move->currentLadder.get() != nullptr; }, 1.f));
  scene.e.StepFor(0.1f, kFrame);
  EXPECT_GT(s.move->ladderAngle, 90.f);
  input::Keyboard::Current().Tap(input::KeyCode::Space);
  scene.e.Step(kFrame);
  EXPECT_EQ(s.move->currentLadder.get(), nullptr);
  // The push is read one frame after the key, before the flight has changed it much.
  const Vec3 jump = s.move->moveDirection;
  EXPECT_NEAR(jump.z, -3.5f, 1e-4f) << "pushed back from the ladder";
  EXPECT_GT(jump.y, 7.5f);
  scene.e.StepFor(0.3f, kFrame);
  EXPECT_EQ(s.move->movementState, 3);
  // At 3.5 units per second, 0.3 seconds carry the soldier about 1.05 back, from 19.8 to below 19.
  EXPECT_LT(s.pos().z, 19.f);
}

TEST(FPSController, AnOpenMenuFreezesStickAndJumpButNotGravityOrTheViewKick) {
  MoveScene w;
  const Soldier s = w.Standing({0.f, 0.f, -20.f});
  GameSettings::menuOpened = true;
  GameSettings::moveDirection = {0.f, 1.f};
  GameSettings::mobileJumping = true;
  // The kick is set by hand so that its easing can be seen while the menu is open.
  s.move->firstPersonViewRotation = Vec3(-4.f, 0.f, 0.f);
  w.e.StepFor(0.5f, kFrame);
  EXPECT_NEAR(Horizontal(s.pos() - Vec3(0.f, 0.f, -20.f)), 0.f, 1e-3f);
  EXPECT_FALSE(GameSettings::mobileJumping) << "cleared without a jump";
  EXPECT_NEAR(s.pos().y, 0.f, 0.02f);
  EXPECT_GT(s.move->firstPersonViewRotation.x, -0.5f) << "the kick eased back";
  s.Teleport(s.pos() + Vec3(0.f, 3.f, 0.f));
  w.e.StepFor(1.f, kFrame);
  EXPECT_NEAR(s.pos().y, 0.f, 0.02f) << "fell";
  GameSettings::menuOpened = false;
  w.e.StepFor(0.3f, kFrame);
  // The stick has been held forward all along, so closing the menu is enough to start the walk
  // from -20.
  EXPECT_GT(s.pos().z, -19.f) << "walks once the menu closes";
}

TEST(FPSController, ACrouchedSoldierStandsUpOnJumpWhenThereIsHeadRoom) {
  for (const bool lowCeiling : {false, true}) {
    SCOPED_TRACE(lowCeiling);
    MoveScene scene;
    if (lowCeiling) {
      engine::Engine::ConstructionScope scope(scene.e);
      auto* bar = scene.e.CreateGameObject("Bar")->AddComponent<physics::BoxCollider>();
      // The bar reaches from 1.65 to 1.85, above the crouched capsule of about 1.33 and below the
      // standing height of 2, so the soldier fits under it only while crouched.
      bar->transform().setPosition(Vec3(0.f, 1.75f, -20.f));
      bar->setSize(Vec3(4.f, 0.2f, 4.f));
      bar->setStatic(true);
    }
    Soldier s = scene.Add({0.f, 0.05f, -20.f});
    s.move->isCrouching = true;
    scene.e.StepFor(1.f, kFrame);
    EXPECT_NEAR(s.capsule->height(), 2.f / 1.5f, 1e-5f);
    EXPECT_NEAR(s.move->firstPersonView->transform().localPosition().y, 1.6f / 1.5f, 0.011f);
    EXPECT_EQ(s.move->CanGetUp(), !lowCeiling);
    // The press is used up in both cases: with head room it ends the crouch, and under the bar it
    // changes nothing.
    GameSettings::mobileJumping = true;
    scene.e.StepFor(1.f, kFrame);
    EXPECT_FALSE(GameSettings::mobileJumping);
    EXPECT_EQ(s.move->isCrouching, lowCeiling);
    EXPECT_NEAR(s.capsule->height(), lowCeiling ? 2.f / 1.5f : 2.f, 1e-5f);
    EXPECT_NEAR(s.pos().y, 0.f, 0.02f) << "stood up instead of jumping";
  }
}

TEST(FPSController, ADeadSoldierComesToRest) {
  MoveScene w;
  const Soldier s = w.Standing({0.f, 0.f, -20.f});
  GameSettings::moveDirection = {0.f, 1.f};
  w.e.StepFor(0.5f, kFrame);
  // The stick stays fully forward after the death, so a speed below 0.5 shows that it no longer
  // drives the soldier.
  s.pn->playerKilled = true;
  w.e.StepFor(2.f, kFrame);
  EXPECT_LT(Horizontal(s.capsule->velocity()), 0.5f);
  s.Teleport(s.pos() + Vec3(0.f, 2.f, 0.f));
  w.e.StepFor(1.f, kFrame);
  EXPECT_NEAR(s.pos().y, 0.f, 0.02f) << "falls in the air";
}
