/*
 * Converts between Euler angles, axis-angle and quaternions, and supplies the stepping, wrapping
 * and comparison helpers built on them. Public angles are in degrees and become radians only at
 * the GLM and trigonometric calls. Degenerate input such as a zero axis or parallel directions is
 * caught before a normalise or division, and cosines are clamped before acos or asin, since
 * rounding can push them just past 1 and give NaN.
 */
#include "platform/engine/Math.h"

#include <limits>

namespace engine {

Quat EulerToQuat(const Vec3& degrees) {
  const Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, vec3::right);
  const Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, vec3::up);
  const Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, vec3::forward);
  // The rightmost factor acts first, so roll is applied, then pitch, then yaw. QuatToEuler relies
  // on this same order.
  return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0.f) a += 360.f;
  // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which this brings back to
  // 0.
  if (a >= 360.f) a -= 360.f;
  return a;
}
}  // namespace

Vec3 QuatToEuler(const Quat& qIn) {
  // R = Ry * Rx * Rz. Row 1 column 2 of R is -sin(x); the rest follows from the matrix entries.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row].
  const float r12 = m[2][1];
  float sx = -r12;
  sx = std::clamp(sx, -1.f, 1.f);
  float x = std::asin(sx);
  float y = 0.f;
  float z = 0.f;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);  // r02 / r22
    z = std::atan2(m[0][1], m[1][1]);  // r10 / r11
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    // At a pitch of 90 only yaw minus roll can be recovered: (90, 50, 20) comes back as (90, 30,
    // 0), the same rotation.
    z = 0.f;
  }
  return Vec3(Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (SqrMagnitude(forward) < 1e-12f) return IdentityQuat();
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  if (SqrMagnitude(x) < 1e-12f) {
    // Forward parallel to up: pick any perpendicular right.
    x = glm::cross(std::abs(z.y) < 0.9f ? vec3::up : vec3::right, z);
  }
  x = glm::normalize(x);
  // With z and x already unit length and perpendicular, this cross product needs no normalising
  // and completes a right-handed basis.
  const Vec3 y = glm::cross(z, x);
  glm::mat3 m(x, y, z);  // columns
  return glm::normalize(glm::quat_cast(m));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  if (SqrMagnitude(axis) < 1e-12f) return IdentityQuat();
  return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (SqrMagnitude(a) == 0.f || SqrMagnitude(b) == 0.f) return IdentityQuat();
  const float d = std::clamp(glm::dot(a, b), -1.f, 1.f);
  if (d > 0.999999f) return IdentityQuat();
  // Opposite directions have no unique axis and their cross product vanishes, so a half turn about
  // any perpendicular serves. Crossing with right fails when a lies along X, hence the second try
  // with up.
  if (d < -0.999999f) {
    Vec3 axis = glm::cross(vec3::right, a);
    if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(vec3::up, a);
    return glm::angleAxis(3.14159265f, glm::normalize(axis));
  }
  return glm::normalize(glm::angleAxis(std::acos(d), glm::normalize(glm::cross(a, b))));
}

float AngleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped to measure the
  // shorter way round.
  const float d = std::min(std::abs(glm::dot(a, b)), 1.f);
  return d > 0.999999f ? 0.f : 2.f * std::acos(d) * kRad2Deg;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (denom < 1e-15f) return 0.f;
  return std::acos(std::clamp(glm::dot(a, b) / denom, -1.f, 1.f)) * kRad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // Also keeps the division below from dividing by zero. With 90 degrees to go and a limit of 30,
  // the slerp fraction is 1/3.
  if (angle == 0.f) return to;
  return glm::normalize(glm::slerp(from, to, std::min(1.f, maxDegrees / angle)));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 d = target - current;
  const float len = Magnitude(d);
  if (len <= maxDistance || len == 0.f) return target;
  return current + d / len * maxDistance;
}

float Repeat(float t, float length) {
  // Floor rather than truncation keeps negative input in range: Repeat(-30, 360) is -30 + 360 =
  // 330. The clamp absorbs rounding at the ends.
  return std::clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
  // One full cycle is there and back, twice the length: PingPong(7, 5) gives 5 - |7 - 5| = 3.
  t = Repeat(t, length * 2.f);
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.f);
  // Takes the short way round: from 10 to 350 the raw difference is 340, which becomes -20.
  if (d > 180.f) d -= 360.f;
  return d;
}

float LerpAngle(float a, float b, float t) {
  // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
  return a + DeltaAngle(a, b) * Clamp01(t);
}

Vec3 Normalized(const Vec3& v) {
  const float len = Magnitude(v);
  return len > 1e-5f ? v / len : vec3::zero;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  const float sq = SqrMagnitude(v);
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n) {
  const float sq = SqrMagnitude(n);
  if (sq < std::numeric_limits<float>::epsilon()) return v;
  // Dividing by the squared length lets the normal be of any length.
  return v - n * (glm::dot(v, n) / sq);
}

float RoundToEven(float v) {
  // Relies on the default floating-point rounding mode, under which 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(v);
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 at 1000; the tiny constant keeps
  // two zeros equal under the strict comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f * 8.f);
}

}  // namespace engine
