/*
 * Derives the object, transform and body from the record's collider at each call, so nothing but
 * that one pointer is stored.
 */
#include "platform/physics/HitRecord.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace physics {

engine::GameObject* HitRecord::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}
engine::Transform* HitRecord::transform() const {
  return collider ? &collider->transform() : nullptr;
}
RigidBody* HitRecord::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace physics
