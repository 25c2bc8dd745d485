// A simulated body: ragdoll bones, thrown bodies, projectiles.
//
// The body's shape is the first collider on its own object (a body without one falls but touches
// nothing); colliders on child objects move with it (see Collider.h). Callers may rely on:
// - A dynamic body is stepped in the fixed step; its object's pose is written back right after each
//   step, parents before children. Moving the object from game code teleports the body (its velocity
//   is kept).
// - A kinematic body follows its object and pushes dynamic bodies; velocity() then reports how fast
//   the object moved over the last fixed step. Forces on a kinematic body do nothing.
// - Switching kinematic, mass or gravity takes effect at once; settings and velocity set while the
//   body is out of the world are applied when it enters.
// - A body at rest falls asleep after about two seconds below the sleep thresholds; a force, a
//   velocity, a teleport or a contact from an awake body wakes it.
// - Units: mass in kilograms, velocities in units per second, angular velocity in radians per second.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace physics {

class PhysicsWorld;
namespace detail {
class WorldImpl;
struct BodyProxy;
}  // namespace detail

enum class ForceMode {
  Force,           // newtons, over the next fixed step
  Acceleration,    // units per second squared, over the next fixed step, whatever the mass
  Impulse,         // newton seconds, at once
  VelocityChange,  // units per second, at once, whatever the mass
};

class RigidBody : public engine::Component {
 public:
  ~RigidBody() override;

  float mass() const { return mass_; }
  // Masses that are not finite and above zero are refused (logged).
  void setMass(float kg);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool value);
  // Drag: velocity shrinks by the factor 1 / (1 + drag * dt) each fixed step of length dt.
  float drag() const { return drag_; }
  void setDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float value);
  // A frozen body never turns: torques and angular velocities set on it do nothing.
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool value);

  engine::Vec3 velocity() const;
  void setVelocity(const engine::Vec3& v);
  engine::Vec3 angularVelocity() const;
  void setAngularVelocity(const engine::Vec3& radiansPerSecond);

  void AddForce(const engine::Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const engine::Vec3& torque, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  // False while the body is out of the world.
  bool IsSleeping() const;

  // Moves the body and its object at once (a teleport for dynamic bodies).
  void MovePosition(const engine::Vec3& position);
  void MoveRotation(const engine::Quat& rotation);

  bool inWorld() const { return proxy_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::WorldImpl;
  void Apply();

  float mass_ = 1.f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  engine::Vec3 velocity_{0.f};
  engine::Vec3 angularVelocity_{0.f};
  detail::BodyProxy* proxy_ = nullptr;  // owned by the world while in it
  PhysicsWorld* world_ = nullptr;
};

}  // namespace physics
