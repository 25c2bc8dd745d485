// A box collider: `size` is the full edge length on each local axis, centred on `center`.
#pragma once

#include "platform/physics/Collider.h"

namespace physics {

class BoxCollider : public Collider {
 public:
  const engine::Vec3& size() const { return size_; }
  // Negative or non-finite edges are refused (logged).
  void setSize(const engine::Vec3& s);
  ShapeDesc Describe() const override;

 private:
  engine::Vec3 size_{1.f};
};

}  // namespace physics
