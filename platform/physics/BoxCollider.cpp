/*
 * Describes the box to the physics side by half extents: edges of 1 become 0.5.
 */
#include "platform/physics/BoxCollider.h"

namespace physics {

void BoxCollider::setSize(const engine::Vec3& s) {
  SetSize(size_, s, "BoxCollider", "size");
}

ShapeDesc BoxCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.halfExtents = size_ * 0.5f;
  return d;
}

}  // namespace physics
