/*
 * Resolves the object and transform of a collision's collider, giving null when the record has no
 * collider.
 */
#include "platform/physics/Collision.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace physics {

engine::GameObject* Collision::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}
engine::Transform* Collision::transform() const {
  return collider ? &collider->transform() : nullptr;
}

}  // namespace physics
