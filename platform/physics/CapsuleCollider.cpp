/*
 * Keeps a capsule's dimensions and axis, reconciling height with radius only when the shape is
 * described.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <string>

namespace physics {

void CapsuleCollider::setRadius(float r) {
  SetSize(radius_, r, "CapsuleCollider", "radius");
}

void CapsuleCollider::setHeight(float h) {
  SetSize(height_, h, "CapsuleCollider", "height");
}

void CapsuleCollider::setDirection(int axis) {
  if (axis < 0 || axis > 2) {
    LogRefused("CapsuleCollider", "direction " + std::to_string(axis) + " is not 0, 1 or 2");
    return;
  }
  SetShapeValue(direction_, axis);
}

ShapeDesc CapsuleCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = radius_;
  // The stored height stays as set: 0.6 with radius 0.5 is described as 1, with radius 0.2 as 0.6.
  d.height = std::max(height_, 2.f * radius_);
  d.axis = direction_;
  return d;
}

}  // namespace physics
