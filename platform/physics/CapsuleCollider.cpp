#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/engine/Debug.h"

namespace physics {

void CapsuleCollider::setRadius(float r) {
  if (!std::isfinite(r) || r < 0.f) {
    engine::Debug::LogError("CapsuleCollider on '" + name() + "': radius must be finite and not negative");
    return;
  }
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  if (!std::isfinite(h) || h < 0.f) {
    engine::Debug::LogError("CapsuleCollider on '" + name() + "': height must be finite and not negative");
    return;
  }
  if (height_ == h) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  if (axis < 0 || axis > 2) {
    engine::Debug::LogError("CapsuleCollider on '" + name() + "': direction " + std::to_string(axis) +
                            " is not 0, 1 or 2");
    return;
  }
  if (direction_ == axis) return;
  direction_ = axis;
  ShapeChanged();
}

ShapeDesc CapsuleCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = radius_;
  d.height = std::max(height_, 2.f * radius_);
  d.axis = direction_;
  return d;
}

}  // namespace physics
