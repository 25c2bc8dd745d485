// A collision shape on a game object: the base of the box, sphere, capsule and mesh colliders and of
// the character controller.
//
// A collider is in its client's physics world while it is enabled on an active object; disabling it,
// deactivating its object or destroying it takes it out at once. Callers may rely on:
// - The shape follows the object's pose (position, rotation, lossy scale) plus `center` in the
//   object's local space. Colliders that are not static are re-placed whenever the world syncs (at the
//   start of every frame and of every fixed step, and on PhysicsWorld::SyncTransforms). A static
//   collider is level geometry: it is placed when it enters the world and does not follow later moves
//   of its object (disable and enable it, or call RefreshPose, to move one).
// - The collider belongs to the first RigidBody found on its object or its parents
//   (attachedRigidbody). The first collider on the body's own object is the body's shape; every other
//   collider of the body follows its own object and counts as part of the body for trigger and
//   collision events, but adds no mass or contact response.
// - A trigger reports overlaps (Component::OnTriggerEnter/Stay/Exit) instead of blocking. Rays, sphere
//   casts, line casts and character controllers pass through triggers.
// - Changing the shape, the trigger flag or the static flag takes effect at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace physics {

class RigidBody;
class PhysicsWorld;
struct TriangleMesh;
namespace detail {
class WorldImpl;
struct ColliderProxy;
}  // namespace detail

// What a collider's shape is, in the object's unscaled local space.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  engine::Vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;             // sphere, capsule
  float height = 2.f;              // capsule, end to end
  int axis = 1;                    // capsule: 0 X, 1 Y, 2 Z
  std::shared_ptr<const TriangleMesh> mesh;
};

class Collider : public engine::Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool value);
  bool isStatic() const { return isStatic_; }
  void setStatic(bool value);
  const engine::Vec3& center() const { return center_; }
  void setCenter(const engine::Vec3& c);

  // The body this collider moves with: a RigidBody on this object or the nearest parent, if any is in
  // the world.
  RigidBody* attachedRigidbody() const;
  // True while the collider takes part in the physics world.
  bool inWorld() const { return proxy_ != nullptr; }
  // Puts a static collider where its object now stands.
  void RefreshPose();

  virtual ShapeDesc Describe() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this after changing what Describe returns.
  void ShapeChanged();
  // Sets a value Describe reads; the shape is rebuilt only when the value changes.
  template <class T>
  void SetShapeValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ShapeChanged();
  }
  // Logs a refused setting as "<kind> on '<object>': <problem>".
  void LogRefused(const std::string& kind, const std::string& problem) const;
  // Sets a size Describe reads (a length, or a box's edges); a negative or non-finite one is refused
  // and logged as "<kind> on '<object>': <what> must be finite and not negative".
  template <class T>
  void SetSize(T& field, const T& value, const std::string& kind, const std::string& what) {
    if (!FiniteNotNegative(value)) {
      LogRefused(kind, what + " must be finite and not negative");
      return;
    }
    SetShapeValue(field, value);
  }
  detail::ColliderProxy* proxy() const { return proxy_; }
  PhysicsWorld* world() const { return world_; }

 private:
  friend class detail::WorldImpl;
  static bool FiniteNotNegative(float v);
  static bool FiniteNotNegative(const engine::Vec3& v);

  bool isTrigger_ = false;
  bool isStatic_ = false;
  engine::Vec3 center_{0.f};
  detail::ColliderProxy* proxy_ = nullptr;  // owned by the world while in it
  PhysicsWorld* world_ = nullptr;
};

}  // namespace physics
