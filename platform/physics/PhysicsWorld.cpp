/*
 * Puts a public face on WorldImpl, which holds the simulation and answers the queries. Of fetches
 * the world as an engine service and attaches it once, and from then on two engine hooks drive
 * syncing and stepping. The query methods reset the caller's hit, turn line segments into rays and
 * pass the rest through.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::WorldImpl>()) {}

// Defined here because destroying the unique_ptr needs the complete WorldImpl type, which the
// header only declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(engine::Engine& engine) {
  PhysicsWorld& w = engine.Service<PhysicsWorld>();
  // engine_ doubles as the attached flag. Without this test each lookup would add the hooks again
  // and the world would step several times per fixed step.
  if (!w.engine_) w.Attach(engine);
  return w;
}

PhysicsWorld& PhysicsWorld::Current() {
  return Of(engine::Engine::Current());
}

void PhysicsWorld::Attach(engine::Engine& engine) {
  engine_ = &engine;
  impl_->SetEngine(&engine);
  // The engine drops its hooks before its services, so these never outlive the world.
  engine.AddHook(engine::Phase::Services, [this] { impl_->SyncTransforms(); });
  // The delta is read when the hook runs, so a changed fixedDeltaTime counts from the next step.
  // Capturing this relies on the world never moving, which its deleted copy operations ensure.
  engine.AddHook(engine::Phase::FixedPhysics, [this] { impl_->FixedStep(engine_->time().fixedDeltaTime); });
}

bool PhysicsWorld::Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask) {
  // Cleared first so that a miss leaves no collider from an earlier cast in the caller's hit.
  hit = RaycastHit{};
  return impl_->Raycast(origin, direction, maxDistance, mask, &hit);
}

bool PhysicsWorld::Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
                           LayerMask mask) {
  return impl_->Raycast(origin, direction, maxDistance, mask, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const engine::Vec3& origin, const engine::Vec3& direction,
                                                 float maxDistance, LayerMask mask) {
  return impl_->RaycastAll(origin, direction, maxDistance, mask);
}

bool PhysicsWorld::SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& direction,
                              RaycastHit& hit, float maxDistance, LayerMask mask) {
  hit = RaycastHit{};
  return impl_->SphereCast(origin, radius, direction, maxDistance, mask, &hit);
}

bool PhysicsWorld::Linecast(const engine::Vec3& start, const engine::Vec3& end, RaycastHit& hit,
                            LayerMask mask) {
  hit = RaycastHit{};
  const engine::Vec3 d = end - start;
  const float length = glm::length(d);
  // Written as a negated comparison so that a NaN length is refused along with a zero one.
  if (!(length > 0.f)) return false;
  // The direction may stay unnormalised because the limit is passed separately: from (1,0,0) to
  // (4,4,0), d is (3,4,0) and the length 5.
  return impl_->Raycast(start, d, length, mask, &hit);
}

bool PhysicsWorld::Linecast(const engine::Vec3& start, const engine::Vec3& end, LayerMask mask) {
  const engine::Vec3 d = end - start;
  const float length = glm::length(d);
  if (!(length > 0.f)) return false;
  return impl_->Raycast(start, d, length, mask, nullptr);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const engine::Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
  return impl_->OverlapSphere(center, radius, mask, triggers == QueryTriggers::Collide);
}

bool PhysicsWorld::CheckSphere(const engine::Vec3& center, float radius, LayerMask mask,
                               QueryTriggers triggers) {
  // Gathers the full overlap list just to test it for emptiness, so it saves no work over
  // OverlapSphere.
  return !impl_->OverlapSphere(center, radius, mask, triggers == QueryTriggers::Collide).empty();
}

engine::Vec3 PhysicsWorld::gravity() const {
  return impl_->gravity();
}
void PhysicsWorld::setGravity(const engine::Vec3& g) {
  // A non-finite vector is ignored and the old gravity stays.
  if (detail::Finite(g)) impl_->setGravity(g);
}
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  impl_->IgnoreLayerCollision(a, b, ignore);
}
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return impl_->LayersIgnored(a, b);
}
void PhysicsWorld::SyncTransforms() {
  impl_->SyncTransforms();
}
std::size_t PhysicsWorld::colliderCount() const {
  return impl_->colliderCount();
}
std::size_t PhysicsWorld::bodyCount() const {
  return impl_->bodyCount();
}

}  // namespace physics
