// The collider a query result or a physics callback is about, and the objects it hangs on: the base of
// RaycastHit, Collision and ControllerColliderHit.
//
// Callers may rely on:
// - gameObject(), transform() and rigidbody() are those of `collider` (rigidbody(): the body it moves
//   with, see Collider::attachedRigidbody), or null when there is no collider.
// - The record holds plain pointers: they are as valid as the record's own type says (a step, a call).
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace physics {

class Collider;
class RigidBody;

struct HitRecord {
  Collider* collider = nullptr;

  engine::GameObject* gameObject() const;
  engine::Transform* transform() const;
  RigidBody* rigidbody() const;
};

}  // namespace physics
