// Math types and the few conventions the whole game shares.
//
// Vectors and rotations are GLM's, in single precision. The axes follow the engine the game was made
// for: +Y is up, +Z is forward, +X is right; angles the game sees are in degrees. Euler angles are
// applied Z first, then X, then Y (roll, pitch, yaw), so a positive yaw turns forward towards +X and a
// positive pitch looks down. Numerically these are the standard rotation matrices, so every formula
// below gives the same numbers the game's designers tuned against.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace vec3 {
inline constexpr Vec3 zero{0.f, 0.f, 0.f};
inline constexpr Vec3 one{1.f, 1.f, 1.f};
inline constexpr Vec3 up{0.f, 1.f, 0.f};
inline constexpr Vec3 down{0.f, -1.f, 0.f};
inline constexpr Vec3 forward{0.f, 0.f, 1.f};
inline constexpr Vec3 back{0.f, 0.f, -1.f};
inline constexpr Vec3 right{1.f, 0.f, 0.f};
inline constexpr Vec3 left{-1.f, 0.f, 0.f};
}  // namespace vec3

inline constexpr float kDeg2Rad = 3.14159265358979323846f / 180.f;
inline constexpr float kRad2Deg = 180.f / 3.14159265358979323846f;

inline Quat IdentityQuat() {
  return Quat(1.f, 0.f, 0.f, 0.f);
}

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat EulerToQuat(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
  return EulerToQuat(Vec3(x, y, z));
}
// Euler angles in degrees, each in [0, 360), of a rotation; the inverse of EulerToQuat.
Vec3 QuatToEuler(const Quat& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible. A zero forward
// gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = vec3::up);
// Rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, const Vec3& axis);
// Smallest rotation taking direction `from` to direction `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);
// Angle in degrees between two directions (0 when either is zero).
float AngleBetween(const Vec3& a, const Vec3& b);
Quat Slerp(const Quat& a, const Quat& b, float t);  // t clamped to 0..1
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

inline float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
  return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
// Difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
inline float Distance(const Vec3& a, const Vec3& b) {
  return glm::length(a - b);
}
inline float Magnitude(const Vec3& v) {
  return glm::length(v);
}
inline float SqrMagnitude(const Vec3& v) {
  return glm::dot(v, v);
}
// Unit vector, or zero for a vector too short to normalise.
Vec3 Normalized(const Vec3& v);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
// Banker's rounding, as the game's clock display expects (exact halves go to the even neighbour).
float RoundToEven(float v);
bool Approximately(float a, float b);

}  // namespace engine
