// Private to platform/physics: the one place GLM and Bullet values are converted.
// Bullet is used in single precision only, as the float build of libbullet-dev is the one linked.
#pragma once

#ifdef BT_USE_DOUBLE_PRECISION
#error "platform/physics links Bullet's single-precision build; BT_USE_DOUBLE_PRECISION must not be set"
#endif

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/engine/Math.h"

static_assert(sizeof(btScalar) == sizeof(float), "Bullet must be the single-precision build");

namespace physics::detail {

inline btVector3 ToBt(const engine::Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline engine::Vec3 ToVec(const btVector3& v) {
  return engine::Vec3(v.x(), v.y(), v.z());
}
// GLM stores xyzw but constructs w first; Bullet takes xyzw.
inline btQuaternion ToBt(const engine::Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline engine::Quat ToQuat(const btQuaternion& q) {
  return engine::Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const engine::Vec3& p, const engine::Quat& q) {
  return btTransform(ToBt(q), ToBt(p));
}

inline bool Finite(const engine::Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace physics::detail
