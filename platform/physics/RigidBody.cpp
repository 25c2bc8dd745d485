/*
 * Links a rigid body component to its Bullet body. Settings are stored in fields and passed on by
 * Apply, while velocities, forces and sleep act directly on the Bullet body that LiveBody finds.
 * That body may be missing, so callers test for null; forces are then dropped, whereas set
 * velocities stay in their fields.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics {

namespace {

// The Bullet body of `b` while it is in the world.
btRigidBody* LiveBody(PhysicsWorld* world, const RigidBody& b) {
  // world is null until the component is first enabled.
  return world ? world->impl().RigidOf(b) : nullptr;
}

}  // namespace

RigidBody::~RigidBody() {
  if (proxy_ && world_) world_->impl().RemoveBody(*this);
}

void RigidBody::OnEnable() {
  world_ = &PhysicsWorld::Of(engine());
  world_->impl().AddBody(*this);
}

void RigidBody::OnDisable() {
  if (world_) world_->impl().RemoveBody(*this);
}

void RigidBody::Apply() {
  if (proxy_ && world_) world_->impl().BodyChanged(*this);
}

void RigidBody::setMass(float kg) {
  // isfinite is needed as well, because NaN <= 0 is false and would slip past the second test.
  if (!std::isfinite(kg) || kg <= 0.f) {
    engine::Debug::LogError("RigidBody on '" + name() + "': mass must be finite and above 0");
    return;
  }
  if (mass_ == kg) return;
  mass_ = kg;
  Apply();
}

void RigidBody::setUseGravity(bool value) {
  if (useGravity_ == value) return;
  useGravity_ = value;
  Apply();
}

void RigidBody::setKinematic(bool value) {
  // A kinematic switch has the joints on this body built again with the current pose as rest pose,
  // so setting the same value must not reach Apply.
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  Apply();
}

void RigidBody::setDrag(float value) {
  if (!std::isfinite(value) || value < 0.f) return;
  drag_ = value;
  Apply();
}

void RigidBody::setAngularDrag(float value) {
  if (!std::isfinite(value) || value < 0.f) return;
  angularDrag_ = value;
  Apply();
}

void RigidBody::setFreezeRotation(bool value) {
  if (freezeRotation_ == value) return;
  freezeRotation_ = value;
  Apply();
}

engine::Vec3 RigidBody::velocity() const {
  if (const btRigidBody* rb = LiveBody(world_, *this)) {
    return detail::ToVec(rb->getLinearVelocity());
  }
  // Without a live body the stored value is the answer.
  return velocity_;
}

void RigidBody::setVelocity(const engine::Vec3& v) {
  if (!detail::Finite(v)) return;
  velocity_ = v;
  // A kinematic body keeps the value in velocity_ only; the Bullet body is left alone.
  if (btRigidBody* rb = LiveBody(world_, *this); rb && !isKinematic_) {
    rb->setLinearVelocity(detail::ToBt(v));
    // Bullet does not move a sleeping body, so a new velocity would have no effect without waking
    // it.
    rb->activate(true);
  }
}

engine::Vec3 RigidBody::angularVelocity() const {
  if (const btRigidBody* rb = LiveBody(world_, *this)) {
    return detail::ToVec(rb->getAngularVelocity());
  }
  return angularVelocity_;
}

void RigidBody::setAngularVelocity(const engine::Vec3& w) {
  if (!detail::Finite(w)) return;
  angularVelocity_ = w;
  if (btRigidBody* rb = LiveBody(world_, *this); rb && !isKinematic_ && !freezeRotation_) {
    rb->setAngularVelocity(detail::ToBt(w));
    rb->activate(true);
  }
}

void RigidBody::AddForce(const engine::Vec3& force, ForceMode mode) {
  btRigidBody* rb = LiveBody(world_, *this);
  if (!rb || isKinematic_ || !detail::Finite(force)) return;
  const btVector3 f = detail::ToBt(force);
  // Force and Impulse are divided by the mass, the other two are not. With mass 2, an Impulse of
  // (0,4,0) adds 2 to the upward speed and a VelocityChange adds 4; an Acceleration of 4 is
  // applied as a force of 8, which Bullet divides back to 4.
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(f); break;
    case ForceMode::Acceleration: rb->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + f); break;
  }
  rb->activate(true);
}

void RigidBody::AddTorque(const engine::Vec3& torque, ForceMode mode) {
  btRigidBody* rb = LiveBody(world_, *this);
  if (!rb || isKinematic_ || freezeRotation_ || !detail::Finite(torque)) return;
  const btVector3 t = detail::ToBt(torque);
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(t); break;
    // Torque is inertia times angular acceleration, and Bullet keeps the inverse tensor, so it is
    // inverted back. An inverse inertia of 0.5 about an axis gives 2, and an acceleration of 3
    // then takes a torque of 6.
    case ForceMode::Acceleration: rb->applyTorque(rb->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + t); break;
  }
  rb->activate(true);
}

void RigidBody::Sleep() {
  btRigidBody* rb = LiveBody(world_, *this);
  if (!rb || isKinematic_) return;
  // Velocities are zeroed first, or the body would resume its old motion when woken.
  rb->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
  rb->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
  // The forced call sets the state even where setActivationState would decline, as on a body whose
  // deactivation is disabled.
  rb->forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
  if (btRigidBody* rb = LiveBody(world_, *this); rb && !isKinematic_) rb->activate(true);
}

bool RigidBody::IsSleeping() const {
  const btRigidBody* rb = LiveBody(world_, *this);
  // A body out of the world counts as not sleeping.
  return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::MovePosition(const engine::Vec3& position) {
  if (!detail::Finite(position)) return;
  transform().setPosition(position);
  // TeleportBody is given no position, so the transform has to be set before it. Out of the world
  // only the object moves.
  if (proxy_ && world_) world_->impl().TeleportBody(*this);
}

void RigidBody::MoveRotation(const engine::Quat& rotation) {
  transform().setRotation(rotation);
  if (proxy_ && world_) world_->impl().TeleportBody(*this);
}

}  // namespace physics
