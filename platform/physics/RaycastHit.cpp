#include "platform/physics/RaycastHit.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace physics {

engine::GameObject* RaycastHit::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}
engine::Transform* RaycastHit::transform() const {
  return collider ? &collider->transform() : nullptr;
}
RigidBody* RaycastHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace physics
