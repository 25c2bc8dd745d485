// Rays (Raycast, RaycastAll, and through them Linecast): a depth-first walk of Bullet's broad-phase
// trees, the nearer child first, with an exact slab test for boxes and Bullet's own ray tests for every
// other shape.
//
// Bullet tests a ray against a box as a convex cast against the box with its collision margin, which
// rounds the box's edges and costs more than the rest of the query; the slab test gives the exact
// answer. Walking the trees ourselves lets a nearest-hit query skip every node beyond the nearest hit
// found so far, which Bullet's own walk does not.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics::detail {

namespace {

// Bullet's stand-in for 1/0 along an axis the ray does not move on: finite, so no 0 * inf.
constexpr float kLargeInverse = 1e18f;

struct RaySetup {
  btVector3 from;
  btVector3 dir;  // unit length
  btVector3 inverse;
};

// Where the ray enters an axis-aligned box, or infinity when it does not within `reach`. Written out
// axis by axis without branches: this runs for every node the walk visits.
inline float EntryOfBounds(const RaySetup& r, const btDbvtVolume& v, float reach) {
  const btVector3& lo = v.Mins();
  const btVector3& hi = v.Maxs();
  const float x1 = (lo.x() - r.from.x()) * r.inverse.x(), x2 = (hi.x() - r.from.x()) * r.inverse.x();
  const float y1 = (lo.y() - r.from.y()) * r.inverse.y(), y2 = (hi.y() - r.from.y()) * r.inverse.y();
  const float z1 = (lo.z() - r.from.z()) * r.inverse.z(), z2 = (hi.z() - r.from.z()) * r.inverse.z();
  const float enter = std::max(std::max(std::min(x1, x2), std::min(y1, y2)), std::max(std::min(z1, z2), 0.f));
  const float exit =
      std::min(std::min(std::max(x1, x2), std::max(y1, y2)), std::min(std::max(z1, z2), reach));
  return enter <= exit ? enter : std::numeric_limits<float>::infinity();
}

// The slab test in the box's own frame. A box that holds the ray's origin is not hit; a ray that starts
// on its surface and goes in hits it at distance 0.
bool RayMeetsBox(const RaySetup& r, const btTransform& xf, const btVector3& half, float reach,
                 float& distance, btVector3& normal) {
  const btMatrix3x3& basis = xf.getBasis();
  const btVector3 o = (r.from - xf.getOrigin()) * basis;  // transposed basis: into the box's frame
  const btVector3 d = r.dir * basis;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0.f) {
      if (std::fabs(o[axis]) > half[axis]) return false;
      continue;
    }
    const float inv = 1.f / d[axis];
    float t1 = (-half[axis] - o[axis]) * inv;
    float t2 = (half[axis] - o[axis]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterAxis = axis;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  if (enterAxis < 0 || enter < 0.f || enter > reach) return false;
  btVector3 local(0.f, 0.f, 0.f);
  local[enterAxis] = d[enterAxis] > 0.f ? -1.f : 1.f;
  distance = enter;
  normal = basis * local;
  return true;
}

// Bullet's ray test against one object, keeping its nearest hit.
struct OneObjectRay : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    triangle = r.m_localShapeInfo && r.m_localShapeInfo->m_triangleIndex >= 0
                   ? r.m_localShapeInfo->m_triangleIndex
                   : -1;
    return r.m_hitFraction;
  }
  btVector3 normal{0.f, 0.f, 0.f};
  int triangle = -1;
};

}  // namespace

void WorldImpl::CastRay(const btVector3& from, const btVector3& dir, float length, LayerMask mask,
                        bool nearestOnly, std::vector<RayHitAt>& hits) {
  hits.clear();
  RaySetup r{from, dir, btVector3(0.f, 0.f, 0.f)};
  for (int axis = 0; axis < 3; ++axis) r.inverse[axis] = dir[axis] == 0.f ? kLargeInverse : 1.f / dir[axis];
  const btVector3 to = from + dir * length;
  float reach = length;  // a nearest-hit query shrinks it to the nearest hit so far

  // Tests one broad-phase leaf; true when it adds or replaces a hit.
  auto testLeaf = [&](const btBroadphaseProxy* leaf) {
    auto* object = static_cast<btCollisionObject*>(leaf->m_clientObject);
    const ColliderProxy* p = ProxyOf(object);
    // Rays never hit triggers. The layer kept with the proxy lags a change made since the last sync,
    // so it only picks what to test, and a hit counts only if its object's layer is in the mask now.
    if (!p || !p->owner || p->trigger) return;
    if (!MaskHasLayer(mask, p->layer) && !MaskHasLayer(mask, p->owner->gameObject().layer())) return;
    const btCollisionShape* shape = object->getCollisionShape();
    RayHitAt hit{0.f, btVector3(0.f, 0.f, 0.f), object, p->id, -1};
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      const auto* box = static_cast<const btBoxShape*>(shape);
      if (!RayMeetsBox(r, object->getWorldTransform(), box->getHalfExtentsWithMargin(), reach, hit.distance,
                       hit.normal))
        return;
    } else {
      OneObjectRay cb;
      cb.m_closestHitFraction = std::min(1.f, reach / length);
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), object, shape,
                                      object->getWorldTransform(), cb);
      if (!cb.hasHit()) return;
      hit.distance = cb.m_closestHitFraction * length;
      hit.normal = cb.normal;
      hit.triangle = cb.triangle;
    }
    if (!MaskHasLayer(mask, p->owner->gameObject().layer())) return;
    if (!nearestOnly) {
      hits.push_back(hit);
      return;
    }
    // Equal distances go to the older collider, so the answer does not depend on the trees' shape.
    if (!hits.empty() &&
        (hit.distance > hits[0].distance || (hit.distance == hits[0].distance && hit.id > hits[0].id)))
      return;
    hits.assign(1, hit);
    reach = hit.distance;
  };

  // Depth first, the nearer child first, so the nearest hit is found early and prunes the rest.
  std::vector<std::pair<const btDbvtNode*, float>>& stack = rayStack_;
  stack.clear();
  for (const btDbvt& tree : broadphase_->m_sets) {
    if (!tree.m_root) continue;
    const float t = EntryOfBounds(r, tree.m_root->volume, reach);
    if (t <= reach) stack.emplace_back(tree.m_root, t);
  }
  while (!stack.empty()) {
    const auto [node, entry] = stack.back();
    stack.pop_back();
    if (entry > reach) continue;
    if (node->isleaf()) {
      testLeaf(static_cast<const btBroadphaseProxy*>(node->data));
      continue;
    }
    const btDbvtNode* a = node->childs[0];
    const btDbvtNode* b = node->childs[1];
    float ta = EntryOfBounds(r, a->volume, reach);
    float tb = EntryOfBounds(r, b->volume, reach);
    if (tb < ta) {
      std::swap(a, b);
      std::swap(ta, tb);
    }
    if (tb <= reach) stack.emplace_back(b, tb);
    if (ta <= reach) stack.emplace_back(a, ta);
  }
}

bool WorldImpl::Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
                        LayerMask mask, RaycastHit* hit) {
  btVector3 from, dir;
  float length = 0.f;
  if (!PrepareRay(origin, direction, maxDistance, 0.f, from, dir, length)) return false;
  CastRay(from, dir, length, mask, true, rayHits_);
  if (rayHits_.empty()) return false;
  const RayHitAt& h = rayHits_[0];
  if (hit) *hit = MakeHit(from + dir * h.distance, h.normal, h.distance, dir, h.object, h.triangle);
  return true;
}

std::vector<RaycastHit> WorldImpl::RaycastAll(const engine::Vec3& origin, const engine::Vec3& direction,
                                              float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> out;
  btVector3 from, dir;
  float length = 0.f;
  if (!PrepareRay(origin, direction, maxDistance, 0.f, from, dir, length)) return out;
  CastRay(from, dir, length, mask, false, rayHits_);
  // Each collider is one leaf, and a mesh reports its nearest triangle, so every collider comes once.
  out.reserve(rayHits_.size());
  for (const RayHitAt& h : rayHits_)
    out.push_back(MakeHit(from + dir * h.distance, h.normal, h.distance, dir, h.object, h.triangle));
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->instanceId() < b.collider->instanceId();
  });
  return out;
}

}  // namespace physics::detail
