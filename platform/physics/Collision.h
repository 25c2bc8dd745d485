// A contact that began between two solid colliders of which at least one belongs to a dynamic body;
// delivered through Component::OnCollisionEnter in the fixed step in which it began. The pointers are
// valid during the call only.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/HitRecord.h"

namespace physics {

struct ContactPoint {
  engine::Vec3 point{0.f};
  engine::Vec3 normal{0.f};  // unit, pointing from the other collider towards the receiver's
  float separation = 0.f;    // negative while the shapes overlap
};

// `collider`: the other collider; rigidbody(): the other collider's body, if any.
struct Collision : HitRecord {
  engine::Vec3 relativeVelocity{0.f};  // the other body's velocity minus the receiver's
  std::vector<ContactPoint> contacts;
};

}  // namespace physics
