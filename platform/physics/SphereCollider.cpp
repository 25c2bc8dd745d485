#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/engine/Debug.h"

namespace physics {

void SphereCollider::setRadius(float r) {
  if (!std::isfinite(r) || r < 0.f) {
    engine::Debug::LogError("SphereCollider on '" + name() + "': radius must be finite and not negative");
    return;
  }
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

ShapeDesc SphereCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  d.radius = radius_;
  return d;
}

}  // namespace physics
