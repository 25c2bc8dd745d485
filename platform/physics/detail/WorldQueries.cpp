// Scene queries other than rays (sphere casts, overlaps; see WorldRays.cpp for rays) and the capsule
// sweeps of character controllers.
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics::detail {

namespace {

// Answers sphere casts and overlap tests, and sweeps and frees the capsules of character
// controllers. Each query hands Bullet a short-lived callback: needsCollision rejects candidates
// by the game's rules and addSingleResult keeps or drops what Bullet finds. Casts go through
// PrepareRay and ClipRay first, which check the input and cut an endless query to the bounds of
// the world. Controller sweeps and recovery share one filter, ControllerTouches, so they agree on
// what is solid.
struct QueryRules {
  LayerMask mask = kAllLayers;
  bool triggers = false;
};

// Objects without a collider record are refused here, and MakeHit relies on that when it reads the
// owner of a hit. Trigger state and layer are read live from the collider.
bool Accepts(const btBroadphaseProxy* proxy, const QueryRules& rules) {
  const ColliderProxy* p = WorldImpl::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!p || !p->owner) return false;
  if (!rules.triggers && p->owner->isTrigger()) return false;
  return MaskHasLayer(rules.mask, p->owner->gameObject().layer());
}

int TriangleOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info && info->m_triangleIndex >= 0 ? info->m_triangleIndex : -1;
}

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, QueryRules r)
      : ClosestConvexResultCallback(from, to), rules(r) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, rules); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Returning the present closest fraction leaves the search range as it was, so the sweep goes
    // on to look for a hit farther along.
    if (r.m_hitFraction <= 0.f) return m_closestHitFraction;  // overlapping at the start
    // Bullet reports only hits no farther than the one kept so far, so this index always belongs
    // to the hit the base class stores next.
    triangle = TriangleOf(r.m_localShapeInfo);
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  QueryRules rules;
  int triangle = -1;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* q, QueryRules r) : query(q), rules(r) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, rules); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Closest-point algorithms report points at any distance; only touching ones count.
    if (cp.getDistance() > 1e-4f) return 0.f;
    // Bullet may hand over the two objects in either order, so the other one is found by comparing
    // with the query.
    const btCollisionObject* other =
        w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
    // A collider is added once for each touching point; OverlapSphere removes the repeats.
    if (const ColliderProxy* p = WorldImpl::ProxyOf(other); p && p->owner) found.push_back(p->owner);
    return 0.f;
  }
  const btCollisionObject* query;
  QueryRules rules;
  std::vector<Collider*> found;
};

// What a character controller's capsule may touch: solid colliders outside its own object tree on
// layers its layer collides with.
bool ControllerTouches(const WorldImpl& w, const ColliderProxy& self, const btBroadphaseProxy* proxy) {
  const ColliderProxy* p = WorldImpl::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!p || p == &self || !p->owner || p->owner->isTrigger()) return false;
  // These queries do not go through the broad-phase pairs, so the layer rule of NeedsPair has to
  // be applied again.
  if (w.LayersIgnored(self.owner->gameObject().layer(), p->owner->gameObject().layer())) return false;
  return !WorldImpl::InTreeOf(p->owner->gameObject(), self.owner->gameObject());
}

struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
  // `from` and `to` must differ, or the direction cannot be normalized; SweepController returns
  // early for moves too short.
  ControllerSweep(const WorldImpl& w, const ColliderProxy& s, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), world(w), self(s), dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ControllerTouches(world, self, proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // The test below needs the normal in world space. Walking along (1, 0, 0) on a floor with
    // normal (0, 1, 0) gives a dot product of 0 and is not stopped; falling along (0, -1, 0) gives
    // -1 and is.
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces the capsule moves away from or along do not stop it; it may start touching them.
    if (n.dot(dir) >= -1e-4f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  const WorldImpl& world;
  const ColliderProxy& self;
  btVector3 dir;
};

struct ControllerPenetration : btCollisionWorld::ContactResultCallback {
  ControllerPenetration(const WorldImpl& w, const ColliderProxy& s) : world(w), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ControllerTouches(world, self, proxy);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float d = cp.getDistance();
    // Distances are negative inside another shape. Starting from 0 means mere closeness does not
    // count, and only the deepest contact decides the push.
    if (d < deepest) {
      deepest = d;
      // The normal on B points from B towards A; push the capsule away from the other shape.
      push = w0->getCollisionObject() == self.bt() ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    }
    return 0.f;
  }
  const WorldImpl& world;
  const ColliderProxy& self;
  float deepest = 0.f;
  btVector3 push{0.f, 0.f, 0.f};
};

// Sweeps `shape`, unturned, from `from` to `to`.
void SweepUpright(const btCollisionWorld& world, const btConvexShape& shape, const btVector3& from,
                  const btVector3& to, btCollisionWorld::ConvexResultCallback& cb) {
  world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), from),
                        btTransform(btQuaternion::getIdentity(), to), cb, 0.f);
}

engine::Vec3 UnitOr(const btVector3& v, const engine::Vec3& fallback) {
  const float len = v.length();
  return len > 1e-12f ? ToVec(v / len) : fallback;
}

}  // namespace

bool WorldImpl::ClipRay(const btVector3& from, const btVector3& dir, float maxDistance, float pad,
                        float& length) const {
  // Without colliders the broad phase has no meaningful bounds to clip against.
  if (colliders_.empty()) return false;
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  // The extra unit keeps surfaces right at the edge of the bounds within reach, and `pad` makes
  // room for the radius of a swept sphere.
  lo -= btVector3(1.f + pad, 1.f + pad, 1.f + pad);
  hi += btVector3(1.f + pad, 1.f + pad, 1.f + pad);
  // Clip the far end to the world's bounds: an endless ray stays exact, and a ray that never meets
  // them hits nothing.
  float enter = 0.f;
  float exit = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = from[axis];
    const float d = dir[axis];
    // A ray parallel to this pair of planes never crosses them, and dividing by its direction
    // would give infinity or NaN. It misses if it starts outside them and is not limited by them
    // otherwise.
    if (std::fabs(d) < 1e-12f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o) / d;
    float t2 = (hi[axis] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
  }
  // The length runs from the origin, not from the entry point. Starting at x = -10 towards +x with
  // padded bounds from -5 to 5, `enter` is 5 and `exit` 15, so an endless ray becomes 15 long.
  if (!(exit > enter) || !std::isfinite(exit)) return false;
  length = exit;
  return length > 0.f;
}

// A query's hit as the game reads it: a normal facing back along the query when Bullet gives none.
RaycastHit WorldImpl::MakeHit(const btVector3& point, const btVector3& normal, float distance,
                              const btVector3& dir, const btCollisionObject* object, int triangle) {
  RaycastHit h;
  h.point = ToVec(point);
  // Bullet can leave the normal at zero length, which cannot be normalized.
  h.normal = UnitOr(normal, -ToVec(dir));
  h.distance = distance;
  h.collider = ProxyOf(object)->owner;
  h.triangleIndex = triangle;
  return h;
}

bool WorldImpl::PrepareRay(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
                           float pad, btVector3& from, btVector3& dir, float& length) const {
  // An infinite distance is allowed, as ClipRay cuts it; NaN and negative distances count as a
  // miss.
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0.f) return false;
  const float dirLength = glm::length(direction);
  if (!(dirLength > 1e-12f)) return false;
  from = ToBt(origin);
  // The direction may come in any length. Normalizing it makes the clipped length and the hit
  // distance world units.
  dir = ToBt(direction / dirLength);
  return ClipRay(from, dir, maxDistance, pad, length);
}

bool WorldImpl::SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& direction,
                           float maxDistance, LayerMask mask, RaycastHit* hit) {
  if (!std::isfinite(radius) || radius < 0.f) return false;
  // A sphere without size is a ray, so the ray query answers it.
  if (radius == 0.f) return Raycast(origin, direction, maxDistance, mask, hit);
  btVector3 from, dir;
  float length = 0.f;
  if (!PrepareRay(origin, direction, maxDistance, radius, from, dir, length)) return false;
  length += radius;  // the sphere reaches past the bounds its centre is clipped to
  // The added radius must not carry the sphere past the distance the caller asked for.
  if (std::isfinite(maxDistance)) length = std::min(length, maxDistance);
  const btVector3 to = from + dir * length;
  btSphereShape sphere(radius);
  ClosestSweep cb(from, to, QueryRules{mask, false});
  SweepUpright(*world_, sphere, from, to, cb);
  if (!cb.hasHit()) return false;
  // Callers may pass null to learn only whether something is hit. The distance is how far the
  // centre travels: a fraction of 0.25 on a length of 20 gives 5.
  if (hit)
    *hit = MakeHit(cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * length, dir,
                   cb.m_hitCollisionObject, cb.triangle);
  return true;
}

std::vector<Collider*> WorldImpl::OverlapSphere(const engine::Vec3& center, float radius, LayerMask mask,
                                                bool triggers) {
  std::vector<Collider*> out;
  if (!Finite(center) || !std::isfinite(radius) || radius < 0.f || colliders_.empty()) return out;
  // A radius of zero asks about a point, which gets a tiny sphere so that Bullet has a shape to
  // test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject query;
  // The query object lives on the stack and is never added to the world, so it cannot show up in
  // the results.
  query.setCollisionShape(&sphere);
  query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps cb(&query, QueryRules{mask, triggers});
  world_->contactTest(&query, cb);
  out = std::move(cb.found);
  // Sorting brings repeats of a collider together, which std::unique needs, and gives the caller
  // an order that does not depend on Bullet's.
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// ---- character controllers --------------------------------------------------------------------------

void WorldImpl::PlaceController(ColliderProxy& self, const engine::Vec3& at) {
  // `at` is the middle of the capsule. Only the Bullet object moves; the pose in the collider's
  // record stays as it was.
  MoveObject(*self.bt(), btTransform(btQuaternion::getIdentity(), ToBt(at)));
}

SweepHit WorldImpl::SweepController(ColliderProxy& self, const engine::Vec3& from,
                                    const engine::Vec3& delta) {
  SweepHit out;
  const float length = glm::length(delta);
  // Also catches a NaN length. The default result reports no hit, so a tiny move counts as free.
  if (!(length > 1e-7f)) return out;
  const btVector3 a = ToBt(from);
  const btVector3 b = ToBt(from + delta);
  ControllerSweep cb(*this, self, a, b);
  // Bullet sweeps convex shapes only, so the cast requires `self` to carry a convex shape such as
  // a capsule.
  SweepUpright(*world_, static_cast<const btConvexShape&>(*self.shape), a, b, cb);
  if (!cb.hasHit()) return out;
  out.hit = true;
  out.distance = cb.m_closestHitFraction * length;
  out.point = ToVec(cb.m_hitPointWorld);
  out.normal = UnitOr(cb.m_hitNormalWorld, -delta / length);
  // ControllerTouches let through only objects with a record, so a hit always names its collider.
  out.proxy = ProxyOf(cb.m_hitCollisionObject);
  return out;
}

engine::Vec3 WorldImpl::RecoverController(ColliderProxy& self, const engine::Vec3& at) {
  engine::Vec3 pos = at;
  // Leaving one shape can press the capsule into another, as in a corner, so the push is repeated,
  // but at most four times so that a tight gap cannot loop for ever.
  for (int i = 0; i < 4; ++i) {
    // The contact test reads the pose of the Bullet object, so it has to be moved to the new
    // position first.
    PlaceController(self, pos);
    ControllerPenetration cb(*this, self);
    world_->contactTest(self.bt(), cb);
    if (cb.deepest >= -1e-3f) break;
    // Pushes out by the depth and a little more: 0.05 deep moves the capsule by 0.051. Up is the
    // way out when the contact gives no direction.
    pos += UnitOr(cb.push, engine::vec3::up) * (-cb.deepest + 1e-3f);
  }
  return pos;
}

}  // namespace physics::detail
