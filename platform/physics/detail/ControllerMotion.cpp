// The character controller's collide-and-slide: an up pass (the rise of a jump plus the step offset),
// a side pass that slides along what it meets, and a down pass that settles on the ground or slides
// down ground too steep to stand on.
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics::detail {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;

// Finds the surface normal under a contact: a rounded capsule meets edges with slanted contact
// normals, but the edge of a flat ledge is flat ground to stand on.
struct OnlyObject : btCollisionWorld::ClosestRayResultCallback {
  OnlyObject(const btCollisionObject* o, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), only(o) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject == only; }
  const btCollisionObject* only;
};

struct Attempt {
  engine::Vec3 end{0.f};
  CollisionFlags flags = CollisionFlags::None;
  std::vector<ControllerTouch> touches;
  bool landedWalkable = false;
  bool sideBlocked = false;
};

}  // namespace

ControllerMoveResult WorldImpl::MoveController(ColliderProxy& self, const engine::Vec3& motion,
                                               const ControllerSettings& s) {
  ControllerMoveResult result;
  engine::Transform& t = self.owner->transform();
  engine::Vec3 pos, scale;
  engine::Quat rot;
  ReadPose(t, pos, rot, scale);
  if (ScaleChanged(scale, self.scale)) {
    self.scale = scale;
    ColliderChanged(*self.owner);
  }
  const engine::Vec3 start = ControllerMiddle(self, pos, rot);
  const engine::Vec3 origin = RecoverController(self, start);
  const float cosLimit = std::cos(std::clamp(s.slopeLimit, 0.f, 90.f) * engine::kDeg2Rad);
  const float off = s.contactOffset;
  const engine::Vec3 up = engine::vec3::up;
  const engine::Vec3 horizontal(motion.x, 0.f, motion.z);
  const auto* capsule = static_cast<const btCapsuleShape*>(self.shape.get());
  const float originBottom = origin.y - capsule->getHalfHeight() - capsule->getRadius();

  auto walkable = [&](const engine::Vec3& n) { return n.y >= cosLimit - 1e-4f; };
  auto surfaceNormal = [&](const SweepHit& h, const engine::Vec3& middle) {
    if (!h.proxy || !h.proxy->bt()) return h.normal;
    engine::Vec3 toward(h.point.x - middle.x, 0.f, h.point.z - middle.z);
    const float len = glm::length(toward);
    toward = len > kTiny ? toward / len : engine::Vec3(0.f);
    const engine::Vec3 probe = h.point + toward * 0.02f;
    const btVector3 from = ToBt(probe + up * 0.1f);
    const btVector3 to = ToBt(probe - up * 0.1f);
    OnlyObject cb(h.proxy->bt(), from, to);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return h.normal;
    const engine::Vec3 n = ToVec(cb.m_hitNormalWorld);
    const float nl = glm::length(n);
    return nl > kTiny ? n / nl : h.normal;
  };
  auto touch = [](Attempt& a, const SweepHit& h, const engine::Vec3& dir, float moved) {
    a.touches.push_back({h.proxy ? engine::Ref<Collider>(h.proxy->owner) : engine::Ref<Collider>(), h.point,
                         h.normal, dir, moved});
  };
  // Sweeps `delta` plus the contact offset; returns how far to go along delta's direction.
  auto sweep = [&](const engine::Vec3& from, const engine::Vec3& delta, SweepHit& hit) {
    const float len = glm::length(delta);
    const engine::Vec3 dir = delta / len;
    hit = SweepController(self, from, dir * (len + off));
    if (!hit.hit || hit.distance >= len + off) {
      hit.hit = false;
      return len;
    }
    return std::max(hit.distance - off, 0.f);
  };

  auto run = [&](float step) {
    Attempt a;
    engine::Vec3 p = origin;

    // Up: the rise of a jump, plus the step offset when walking on the ground.
    const float rise = std::max(motion.y, 0.f);
    float risen = 0.f;
    if (rise + step > kTiny) {
      SweepHit h;
      risen = sweep(p, up * (rise + step), h);
      if (h.hit && motion.y > 0.f && risen < rise) {
        a.flags |= CollisionFlags::Above;
        touch(a, h, up, risen);
      }
      p += up * risen;
    }
    const float stepRise = step > 0.f ? risen : 0.f;

    // Side: slide along walls; climb walkable slopes, never steep ones.
    engine::Vec3 remaining = horizontal;
    for (int i = 0; i < kSlideIterations; ++i) {
      const float len = glm::length(remaining);
      if (len < kTiny) break;
      const engine::Vec3 dir = remaining / len;
      SweepHit h;
      const float moved = sweep(p, remaining, h);
      p += dir * moved;
      if (!h.hit) break;
      const engine::Vec3 n = h.normal;
      const bool slope = walkable(n) && walkable(surfaceNormal(h, p));
      a.flags |=
          slope ? CollisionFlags::Below : (n.y < -0.1f ? CollisionFlags::Above : CollisionFlags::Sides);
      touch(a, h, dir, moved);
      engine::Vec3 rest = remaining - dir * moved;
      if (slope) {
        rest -= n * glm::dot(rest, n);
      } else {
        // A wall or a steep slope: slide sideways along it without rising.
        engine::Vec3 across(n.x, 0.f, n.z);
        const float acrossLen = glm::length(across);
        if (acrossLen < kTiny) break;
        across /= acrossLen;
        rest -= across * glm::dot(rest, across);
        rest.y = std::min(rest.y, 0.f);
      }
      a.sideBlocked = true;
      if (glm::dot(rest, horizontal) <= kTiny) break;  // never turn back
      remaining = rest;
    }

    // Down: the fall, plus the step offset taken on the way up.
    const float fall = std::max(-motion.y, 0.f) + stepRise;
    engine::Vec3 down = -up * fall;
    for (int i = 0; i < kSlideIterations; ++i) {
      const float len = glm::length(down);
      if (len < kTiny) break;
      const engine::Vec3 dir = down / len;
      SweepHit h;
      const float moved = sweep(p, down, h);
      p += dir * moved;
      if (!h.hit) break;
      const engine::Vec3 n = h.normal;
      a.flags |= n.y > 1e-3f ? CollisionFlags::Below : CollisionFlags::Sides;
      touch(a, h, dir, moved);
      // Ground to stand on; while stepping, only as high as the step offset reaches.
      if (walkable(surfaceNormal(h, p)) && (step <= 0.f || h.point.y - originBottom <= step + 1e-3f)) {
        a.landedWalkable = true;
        break;
      }
      engine::Vec3 rest = down - dir * moved;
      rest -= n * glm::dot(rest, n);  // slide down ground too steep to stand on
      if (rest.y > -kTiny) break;
      down = rest;
    }
    a.end = p;
    return a;
  };

  const bool stepping =
      s.wasGrounded && motion.y <= 0.f && glm::length(horizontal) > kTiny && s.stepOffset > 0.f;
  Attempt a = run(stepping ? s.stepOffset : 0.f);
  if (stepping && !a.landedWalkable && a.end.y > origin.y + 1e-4f) {
    // A step that lands on ground too steep to stand on is no step: walk without it.
    a = run(0.f);
  } else if (stepping && a.sideBlocked) {
    // Rising by the step offset can also lift the capsule into something (a low bar over a crouched
    // soldier); keep whichever way gets further along the motion, the stepped one on a tie.
    Attempt flat = run(0.f);
    const engine::Vec3 along = horizontal / glm::length(horizontal);
    if (glm::dot(flat.end - origin, along) > glm::dot(a.end - origin, along) + 1e-4f) a = std::move(flat);
  }

  t.setPosition(a.end - rot * self.scaledCenter);
  engine::Vec3 newPos, newScale;
  engine::Quat newRot;
  ReadPose(t, newPos, newRot, newScale);
  PlaceObject(self, newPos, newRot);
  result.flags = a.flags;
  result.displacement = a.end - start;
  result.touches = std::move(a.touches);
  return result;
}

}  // namespace physics::detail
