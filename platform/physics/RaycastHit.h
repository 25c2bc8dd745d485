// What a ray, line or sphere cast hit. The pointers are valid for the current step; keep a Ref to the
// collider to hold on to it across steps.
#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/HitRecord.h"

namespace physics {

// `collider`: the collider hit.
struct RaycastHit : HitRecord {
  engine::Vec3 point{0.f};   // where the ray met the surface (for a sphere cast: the contact point)
  engine::Vec3 normal{0.f};  // unit surface normal, facing the caster
  float distance = 0.f;      // from the origin along the direction (sphere casts: of the centre)
  int triangleIndex = -1;    // mesh colliders: the triangle hit; -1 otherwise
};

}  // namespace physics
