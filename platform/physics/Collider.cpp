/*
 * Keeps a collider component in step with the physics world of its engine: enabling enters it,
 * disabling takes it out, and a changed setting is passed on to the world. The proxy_ pointer
 * tells whether the collider is in the world now, while world_ is set on enabling and not cleared
 * on disabling. Before the first enable, setters only store their value.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics {

Collider::~Collider() {
  // The engine disables a component before destroying it; this only guards odd teardown paths.
  if (proxy_ && world_) world_->impl().RemoveCollider(*this);
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld::Of(engine());
  world_->impl().AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->impl().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  if (!world_) return;
  if (proxy_) {
    world_->impl().ColliderChanged(*this);
  } else if (isActiveAndEnabled()) {
    world_->impl().AddCollider(*this);  // a mesh collider that just got its mesh
  }
}

void Collider::LogRefused(const std::string& kind, const std::string& problem) const {
  engine::Debug::LogError(kind + " on '" + name() + "': " + problem);
}

bool Collider::FiniteNotNegative(float v) {
  // NaN and infinity fail isfinite; zero passes, so a size may be 0.
  return std::isfinite(v) && v >= 0.f;
}

bool Collider::FiniteNotNegative(const engine::Vec3& v) {
  return FiniteNotNegative(v.x) && FiniteNotNegative(v.y) && FiniteNotNegative(v.z);
}

void Collider::setTrigger(bool value) {
  SetShapeValue(isTrigger_, value);
}

void Collider::setStatic(bool value) {
  SetShapeValue(isStatic_, value);
}

void Collider::setCenter(const engine::Vec3& c) {
  if (!detail::Finite(c)) {
    LogRefused("Collider", "centre must be finite");
    return;
  }
  SetShapeValue(center_, c);
}

// Null while the collider is out of the world, even when a parent holds a RigidBody.
RigidBody* Collider::attachedRigidbody() const {
  return proxy_ ? proxy_->attached : nullptr;
}

void Collider::RefreshPose() {
  if (proxy_ && world_) world_->impl().RefreshPose(*this);
}

}  // namespace physics
