// The physics world of one client: every collider, body, joint and controller of its engine, stepped
// in the engine's fixed step, with the scene queries the game casts.
//
// One per engine, created on first use (PhysicsWorld::Of). It joins the frame through two hooks:
// the Services phase (the start of every frame) syncs collider poses from their objects, and the
// FixedPhysics phase syncs again, steps the simulation by the fixed delta, writes dynamic bodies back
// to their objects and delivers trigger and collision events. Queries see colliders where they stood
// at the last sync (plus the moves of character controllers, which update at once); call
// SyncTransforms to see an object moved since then.
//
// Rules callers may rely on:
// - Rays, sphere casts and line casts never hit triggers: a trigger volume blocks no line of sight.
//   They do not report a collider that contains their starting point (a ray
//   that starts inside a box does not hit that box); use OverlapSphere for point-blank checks.
//   Their default mask leaves out layer 2 (see Layers.h), and a layer changed since the last sync
//   counts at once. A maxDistance of infinity (the default) reaches every collider in the world.
// - Rays and line casts meet box colliders exactly: a ray that passes outside a box misses it however
//   close, and one that enters it reports the face it enters by, at its exact distance. Of two
//   colliders hit at the same distance, Raycast reports the older one (lower instance id).
// - RaycastAll reports each collider once, nearest first. OverlapSphere reports each collider
//   touching the sphere once, in the order the colliders were created (ascending instance id), which
//   is stable from run to run; it includes triggers unless asked not to, and its default mask is
//   every layer.
// - Trigger events arise between a trigger and a collider that belongs to a rigid body (kinematic
//   included) or a character controller, never between two colliders without either. The world
//   confirms every broad-phase overlap with an exact contact before it reports one, so a shape whose
//   bounding box merely touches a trigger is not inside it. Each fixed step delivers, in this order,
//   the exits, then the enters, then the stays of that step; within each kind pairs go in order of
//   their colliders' instance ids. Each event reaches every component of the trigger's object first,
//   then of the other collider's object, then of their bodies' objects when those differ. A collider
//   that leaves the world while in a trigger (disabled, its object deactivated) causes the exit at
//   once, to both sides; objects being destroyed get no exit of their own. A collider switched from
//   trigger to solid ends its overlaps with an exit in the next fixed step.
// - Collision enters (OnCollisionEnter) arise between solid colliders when one belongs to a dynamic
//   body, in the fixed step in which the contact began, after the trigger events.
// - Colliders are taken out of the Bullet world before they are destroyed; the world outlives every
//   object of its engine.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Engine;
}

namespace physics {

class Collider;
namespace detail {
class WorldImpl;
}

enum class QueryTriggers { Ignore, Collide };

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of `engine`, created and hooked into its frame on first use.
  static PhysicsWorld& Of(engine::Engine& engine);
  // The world of the current thread's engine.
  static PhysicsWorld& Current();

  // ---- queries -------------------------------------------------------------------------------------
  // Nearest hit along the ray; `direction` need not be unit length. False for a zero or non-finite
  // direction, a negative or NaN distance.
  bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hit,
               float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers);
  bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance = kInfinity,
               LayerMask mask = kDefaultRaycastLayers);
  std::vector<RaycastHit> RaycastAll(const engine::Vec3& origin, const engine::Vec3& direction,
                                     float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers);
  // A sphere of `radius` swept from `origin`; colliders it overlaps at the start are not reported.
  bool SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& direction, RaycastHit& hit,
                  float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers);
  // A ray from `start` that stops at `end`.
  bool Linecast(const engine::Vec3& start, const engine::Vec3& end, RaycastHit& hit,
                LayerMask mask = kDefaultRaycastLayers);
  bool Linecast(const engine::Vec3& start, const engine::Vec3& end, LayerMask mask = kDefaultRaycastLayers);
  std::vector<Collider*> OverlapSphere(const engine::Vec3& center, float radius, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
  bool CheckSphere(const engine::Vec3& center, float radius, LayerMask mask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);

  // ---- settings ------------------------------------------------------------------------------------
  engine::Vec3 gravity() const;
  void setGravity(const engine::Vec3& g);
  // Colliders on these two layers neither collide nor report triggers (controllers included).
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  // Re-places every collider that is not static where its object stands now.
  void SyncTransforms();

  std::size_t colliderCount() const;
  std::size_t bodyCount() const;

  detail::WorldImpl& impl() { return *impl_; }

 private:
  void Attach(engine::Engine& engine);

  std::unique_ptr<detail::WorldImpl> impl_;
  engine::Engine* engine_ = nullptr;
};

}  // namespace physics
