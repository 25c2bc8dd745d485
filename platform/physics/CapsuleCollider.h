// A capsule collider along one local axis. `height` is end to end, caps included, and never less than
// twice the radius; under scale the height follows its axis and the radius the larger other axis.
#pragma once

#include "platform/physics/Collider.h"

namespace physics {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  // 0 X, 1 Y, 2 Z; other values are refused (logged).
  int direction() const { return direction_; }
  void setDirection(int axis);
  ShapeDesc Describe() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace physics
