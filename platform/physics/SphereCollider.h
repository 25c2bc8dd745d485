// A sphere collider. Under a non-uniform scale the radius follows the largest axis.
#pragma once

#include "platform/physics/Collider.h"

namespace physics {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  // Negative or non-finite radii are refused (logged).
  void setRadius(float r);
  ShapeDesc Describe() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace physics
