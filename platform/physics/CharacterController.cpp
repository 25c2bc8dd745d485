/*
 * Turns a requested displacement into a collision-resolved move, keeps its outcome and reports
 * what was touched. The world does the sweeping; this code supplies the settings and stores flags,
 * grounding and velocity. Grounding from one Move feeds the next, so the calls form a sequence.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/ComponentEvents.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics {

CollisionFlags CharacterController::Move(const engine::Vec3& motion) {
  // Refused motion keeps the previous move's flags, grounding and velocity, unlike the inactive
  // case below, which clears them.
  if (!detail::Finite(motion)) {
    engine::Debug::LogError("CharacterController.Move on '" + name() + "': motion is not finite");
    return flags_;
  }
  if (!isActiveAndEnabled() || !proxy() || !world()) {
    flags_ = CollisionFlags::None;
    isGrounded_ = false;
    velocity_ = engine::Vec3(0.f);
    return flags_;
  }
  detail::ControllerSettings s;
  s.slopeLimit = slopeLimit_;
  s.stepOffset = stepOffset_;
  s.contactOffset = contactOffset_;
  // Still the previous move's result; it is overwritten only after the sweep returns.
  s.wasGrounded = isGrounded_;
  detail::ControllerMoveResult r = world()->impl().MoveController(*proxy(), motion, s);
  flags_ = r.flags;
  isGrounded_ = HasFlag(flags_, CollisionFlags::Below);
  const float dt = engine::Time::deltaTime();
  // Uses the distance actually covered, not the one requested: 0.1 units in 0.02 s gives 5 units
  // per second. A zero frame time gives zero velocity instead of a division by zero.
  velocity_ = dt > 0.f ? r.displacement / dt : engine::Vec3(0.f);

  // Hits go out after the move, so handlers see the controller where it ended.
  engine::Ref<CharacterController> self(this);
  for (const auto& touch : r.touches) {
    Collider* other = touch.collider.get();
    // A handler may destroy this controller or a touched collider, so both are tested again for
    // each touch, and the collider also before each component's call.
    if (!self || !other) continue;
    ControllerColliderHit hit;
    hit.controller = this;
    hit.collider = other;
    hit.point = touch.point;
    hit.normal = touch.normal;
    hit.moveDirection = touch.direction;
    hit.moveLength = touch.moveLength;
    detail::SendToComponents(&gameObject(), [&](engine::Component& c) {
      if (touch.collider) c.OnControllerColliderHit(hit);
    });
  }
  return flags_;
}

void CharacterController::setHeight(float h) {
  if (std::isfinite(h) && h >= 0.f) SetShapeValue(height_, h);
}

void CharacterController::setRadius(float r) {
  if (std::isfinite(r) && r >= 0.f) SetShapeValue(radius_, r);
}

void CharacterController::setSlopeLimit(float degrees) {
  if (std::isfinite(degrees)) slopeLimit_ = std::clamp(degrees, 0.f, 90.f);
}

void CharacterController::setStepOffset(float units) {
  if (std::isfinite(units)) stepOffset_ = std::max(units, 0.f);
}

void CharacterController::setContactOffset(float units) {
  // Zero becomes 0.0001, so some gap always remains.
  if (std::isfinite(units)) contactOffset_ = std::clamp(units, 0.0001f, 0.1f);
}

ShapeDesc CharacterController::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = radius_;
  d.height = std::max(height_, 2.f * radius_);
  d.axis = 1;
  return d;
}

}  // namespace physics
