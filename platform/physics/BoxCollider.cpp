#include "platform/physics/BoxCollider.h"

#include "platform/engine/Debug.h"
#include "platform/physics/detail/BulletMath.h"

namespace physics {

void BoxCollider::setSize(const engine::Vec3& s) {
  if (!detail::Finite(s) || s.x < 0.f || s.y < 0.f || s.z < 0.f) {
    engine::Debug::LogError("BoxCollider on '" + name() + "': size must be finite and not negative");
    return;
  }
  if (size_ == s) return;
  size_ = s;
  ShapeChanged();
}

ShapeDesc BoxCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.halfExtents = size_ * 0.5f;
  return d;
}

}  // namespace physics
