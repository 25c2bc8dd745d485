/*
 * Stores a sphere's radius through SetSize and reports it, without scale, as a ShapeDesc.
 */
#include "platform/physics/SphereCollider.h"

namespace physics {

void SphereCollider::setRadius(float r) {
  SetSize(radius_, r, "SphereCollider", "radius");
}

ShapeDesc SphereCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  d.radius = radius_;
  return d;
}

}  // namespace physics
