/*
 * Resolves the object, transform and body behind the surface a controller touched, giving null for
 * each when the record has no collider.
 */
#include "platform/physics/ControllerColliderHit.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace physics {

engine::GameObject* ControllerColliderHit::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}
engine::Transform* ControllerColliderHit::transform() const {
  return collider ? &collider->transform() : nullptr;
}
RigidBody* ControllerColliderHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace physics
