/*
 * Checks the rotation and scalar helpers against known directions and angles. Rotations are mostly
 * compared by where they send an axis or by the angle between them, because different Euler angles
 * can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "platform/engine/Math.h"

using namespace engine;

namespace {
void ExpectVec(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Math, AxesFollowTheGameConvention) {
  // +90 yaw turns forward to the right; +90 pitch looks down; +90 roll lifts the right side.
  ExpectVec(Euler(0, 90, 0) * vec3::forward, vec3::right);
  ExpectVec(Euler(90, 0, 0) * vec3::forward, vec3::down);
  ExpectVec(Euler(0, 0, 90) * vec3::right, vec3::up);
}

TEST(Math, EulerRoundTrips) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 5}, {80, 270, 0}, {0, 180, 0}, {30, 0, 300}};
  for (const Vec3& e : cases) {
    const Quat q = EulerToQuat(e);
    // Converts to angles and back before comparing, so the angles may differ from the input as
    // long as the rotation is the same.
    const Quat back = EulerToQuat(QuatToEuler(q));
    EXPECT_LT(AngleBetween(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    const Vec3 out = QuatToEuler(q);
    for (int i = 0; i < 3; ++i) {
      // Angles must lie from 0 up to but not including 360, so the 350 case may not come back as
      // -10.
      EXPECT_GE(out[i], 0.f);
      EXPECT_LT(out[i], 360.f);
    }
  }
  // Looking straight down (gimbal lock) still converts back to the same rotation.
  const Quat down = Euler(90, 30, 0);
  EXPECT_LT(AngleBetween(down, EulerToQuat(QuatToEuler(down))), 0.1f);
}

TEST(Math, LookRotationAndFromTo) {
  ExpectVec(LookRotation(vec3::right) * vec3::forward, vec3::right);
  EXPECT_NEAR(QuatToEuler(LookRotation(vec3::right)).y, 90.f, 1e-3f);
  ExpectVec(LookRotation(vec3::up) * vec3::forward, vec3::up);  // parallel to up: still points there
  // A zero vector has no direction to look in, so the identity is expected.
  EXPECT_EQ(LookRotation(vec3::zero), IdentityQuat());
  // Opposite vectors have no single rotation axis between them, yet the result must still be a
  // valid half turn.
  ExpectVec(FromToRotation(vec3::forward, vec3::back) * vec3::forward, vec3::back);
  ExpectVec(FromToRotation(vec3::up, vec3::right) * vec3::up, vec3::right);
}

TEST(Math, ScalarHelpers) {
  EXPECT_FLOAT_EQ(Lerp(0.f, 10.f, 2.f), 10.f);  // factor clamped
  // Takes the short way across 0: from 350 to 10 is +20, not -340.
  EXPECT_FLOAT_EQ(DeltaAngle(350.f, 10.f), 20.f);
  EXPECT_FLOAT_EQ(DeltaAngle(10.f, 350.f), -20.f);
  EXPECT_FLOAT_EQ(MoveTowards(0.f, 1.f, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(RoundToEven(2.5f), 2.f);
  EXPECT_FLOAT_EQ(RoundToEven(3.5f), 4.f);
  EXPECT_FLOAT_EQ(RoundToEven(-0.5f), -0.f);
  // A vector this short counts as having no direction and gives zero, not a unit vector.
  ExpectVec(Normalized(Vec3(1e-7f, 0, 0)), vec3::zero);
}
