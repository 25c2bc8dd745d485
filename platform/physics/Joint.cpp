/*
 * Enters a joint into its engine's physics world on enabling and takes it out on disabling.
 * Setters store the value first and then call Changed, which reaches the world only while the
 * joint has a proxy there. Otherwise the value just stays in its field.
 */
#include "platform/physics/Joint.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics {

Joint::~Joint() {
  if (proxy_ && world_) world_->impl().RemoveJoint(*this);
}

void Joint::OnEnable() {
  world_ = &PhysicsWorld::Of(engine());
  world_->impl().AddJoint(*this);
}

void Joint::OnDisable() {
  if (world_) world_->impl().RemoveJoint(*this);
}

void Joint::Changed() {
  if (proxy_ && world_) world_->impl().JointChanged(*this);
}

void Joint::setConnectedBody(RigidBody* body) {
  connected_ = body;
  Changed();
}

void Joint::setAnchor(const engine::Vec3& a) {
  // A non-finite anchor is dropped without a log, and the old one stays.
  if (!detail::Finite(a)) return;
  anchor_ = a;
  Changed();
}

void Joint::setSwingLimit(float degrees) {
  if (!std::isfinite(degrees)) return;
  swingLimit_ = degrees;
  Changed();
}

void Joint::setTwistLimit(float degrees) {
  if (!std::isfinite(degrees)) return;
  twistLimit_ = degrees;
  Changed();
}

}  // namespace physics
