// A surface a character controller touched during one Move; delivered through
// Component::OnControllerColliderHit to the controller's object. The pointers are valid during the
// call only.
#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/HitRecord.h"

namespace physics {

class CharacterController;

// `collider`: the collider touched.
struct ControllerColliderHit : HitRecord {
  CharacterController* controller = nullptr;
  engine::Vec3 point{0.f};
  engine::Vec3 normal{0.f};         // unit, pointing away from the surface
  engine::Vec3 moveDirection{0.f};  // unit direction of the pass that touched
  float moveLength = 0.f;           // distance moved in that pass before touching
};

}  // namespace physics
