// The character controller's collide-and-slide: an up pass (the rise of a jump plus the step offset),
// a side pass that slides along what it meets, and a down pass that settles on the ground or slides
// down ground too steep to stand on. A move on the ground is tried with the step offset and, where
// that does worse, without it.
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/detail/WorldImpl.h"

namespace physics::detail {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;
constexpr engine::Vec3 kUp = engine::vec3::up;

// A ray test that sees one collision object only.
struct OnlyObject : btCollisionWorld::ClosestRayResultCallback {
  OnlyObject(const btCollisionObject* o, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), only(o) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject == only; }
  const btCollisionObject* only;
};

// One try at the whole motion.
struct Attempt {
  engine::Vec3 end{0.f};  // the capsule middle, moved pass by pass
  CollisionFlags flags = CollisionFlags::None;
  std::vector<ControllerTouch> touches;
  bool landedWalkable = false;
  bool sideBlocked = false;
};

// The passes of one Move of the capsule `self` from its (recovered) middle `origin`.
class MovePasses {
 public:
  MovePasses(WorldImpl& world, ColliderProxy& self, const engine::Vec3& motion, const ControllerSettings& s,
             const engine::Vec3& origin)
      : world_(world),
        self_(self),
        s_(s),
        motion_(motion),
        horizontal_(motion.x, 0.f, motion.z),
        origin_(origin),
        cosLimit_(std::cos(std::clamp(s.slopeLimit, 0.f, 90.f) * engine::kDeg2Rad)) {
    const auto* capsule = static_cast<const btCapsuleShape*>(self.shape.get());
    originBottom_ = origin.y - capsule->getHalfHeight() - capsule->getRadius();
  }

  // The attempt the move keeps: on the ground, the one with the step offset unless going without it
  // does better.
  Attempt Best() {
    const bool stepping =
        s_.wasGrounded && motion_.y <= 0.f && glm::length(horizontal_) > kTiny && s_.stepOffset > 0.f;
    Attempt a = Run(stepping ? s_.stepOffset : 0.f);
    if (stepping && !a.landedWalkable && a.end.y > origin_.y + 1e-4f) {
      // A step that lands on ground too steep to stand on is no step: walk without it.
      a = Run(0.f);
    } else if (stepping && a.sideBlocked) {
      // Rising by the step offset can also lift the capsule into something (a low bar just above it);
      // keep whichever way gets further along the motion, the stepped one on a tie.
      Attempt flat = Run(0.f);
      const engine::Vec3 along = horizontal_ / glm::length(horizontal_);
      if (glm::dot(flat.end - origin_, along) > glm::dot(a.end - origin_, along) + 1e-4f) a = std::move(flat);
    }
    return a;
  }

 private:
  // The whole motion, rising first by `step` (the step offset, or 0) and settling back down by it.
  Attempt Run(float step) {
    Attempt a;
    a.end = origin_;
    const float stepRise = Rise(a, step);
    Side(a);
    Down(a, std::max(-motion_.y, 0.f) + stepRise, step);
    return a;
  }

  // Up: the rise of a jump, plus `step`. Returns how much of the rise was the step's to take back.
  float Rise(Attempt& a, float step) {
    const float rise = std::max(motion_.y, 0.f);
    float risen = 0.f;
    if (rise + step > kTiny) {
      SweepHit h;
      risen = Sweep(a.end, kUp * (rise + step), h);
      if (h.hit && motion_.y > 0.f && risen < rise) {
        a.flags |= CollisionFlags::Above;
        Touch(a, h, kUp, risen);
      }
      a.end += kUp * risen;
    }
    return step > 0.f ? risen : 0.f;
  }

  // Side: slide along walls; climb walkable slopes, never steep ones.
  void Side(Attempt& a) {
    Slide(a, horizontal_, [&](const SweepHit& h, engine::Vec3& rest) {
      const engine::Vec3 n = h.normal;
      const bool slope = Walkable(n) && Walkable(world_.SurfaceUnder(h, a.end));
      a.flags |=
          slope ? CollisionFlags::Below : (n.y < -0.1f ? CollisionFlags::Above : CollisionFlags::Sides);
      if (slope) {
        rest -= n * glm::dot(rest, n);
      } else {
        // A wall or a steep slope: slide sideways along it without rising.
        engine::Vec3 across(n.x, 0.f, n.z);
        const float acrossLen = glm::length(across);
        if (acrossLen < kTiny) return false;
        across /= acrossLen;
        rest -= across * glm::dot(rest, across);
        rest.y = std::min(rest.y, 0.f);
      }
      a.sideBlocked = true;
      return glm::dot(rest, horizontal_) > kTiny;  // never turn back
    });
  }

  // Down: the fall, plus the step offset taken on the way up.
  void Down(Attempt& a, float fall, float step) {
    Slide(a, -kUp * fall, [&](const SweepHit& h, engine::Vec3& rest) {
      const engine::Vec3 n = h.normal;
      a.flags |= n.y > 1e-3f ? CollisionFlags::Below : CollisionFlags::Sides;
      // Ground to stand on; while stepping, only as high as the step offset reaches.
      if (Walkable(world_.SurfaceUnder(h, a.end)) &&
          (step <= 0.f || h.point.y - originBottom_ <= step + 1e-3f)) {
        a.landedWalkable = true;
        return false;
      }
      rest -= n * glm::dot(rest, n);  // slide down ground too steep to stand on
      return rest.y <= -kTiny;
    });
  }

  // Moves a.end along `delta` in up to kSlideIterations sweeps. Each hit is recorded as a touch; then
  // `next(hit, rest)` turns what is left of that sweep into the next one, or returns false to stop.
  template <class Next>
  void Slide(Attempt& a, engine::Vec3 delta, Next&& next) {
    for (int i = 0; i < kSlideIterations; ++i) {
      const float len = glm::length(delta);
      if (len < kTiny) break;
      const engine::Vec3 dir = delta / len;
      SweepHit h;
      const float moved = Sweep(a.end, delta, h);
      a.end += dir * moved;
      if (!h.hit) break;
      Touch(a, h, dir, moved);
      engine::Vec3 rest = delta - dir * moved;
      if (!next(h, rest)) break;
      delta = rest;
    }
  }

  // Sweeps `delta` plus the contact offset; returns how far to go along delta's direction.
  float Sweep(const engine::Vec3& from, const engine::Vec3& delta, SweepHit& hit) {
    const float len = glm::length(delta);
    const engine::Vec3 dir = delta / len;
    hit = world_.SweepController(self_, from, dir * (len + s_.contactOffset));
    if (!hit.hit || hit.distance >= len + s_.contactOffset) {
      hit.hit = false;
      return len;
    }
    return std::max(hit.distance - s_.contactOffset, 0.f);
  }

  bool Walkable(const engine::Vec3& n) const { return n.y >= cosLimit_ - 1e-4f; }

  static void Touch(Attempt& a, const SweepHit& h, const engine::Vec3& dir, float moved) {
    a.touches.push_back({h.proxy ? engine::Ref<Collider>(h.proxy->owner) : engine::Ref<Collider>(), h.point,
                         h.normal, dir, moved});
  }

  WorldImpl& world_;
  ColliderProxy& self_;
  const ControllerSettings& s_;
  const engine::Vec3 motion_;
  const engine::Vec3 horizontal_;
  const engine::Vec3 origin_;
  const float cosLimit_;
  float originBottom_ = 0.f;
};

}  // namespace

engine::Vec3 WorldImpl::SurfaceUnder(const SweepHit& h, const engine::Vec3& middle) const {
  if (!h.proxy || !h.proxy->bt()) return h.normal;
  engine::Vec3 toward(h.point.x - middle.x, 0.f, h.point.z - middle.z);
  const float len = glm::length(toward);
  toward = len > kTiny ? toward / len : engine::Vec3(0.f);
  const engine::Vec3 probe = h.point + toward * 0.02f;
  const btVector3 from = ToBt(probe + kUp * 0.1f);
  const btVector3 to = ToBt(probe - kUp * 0.1f);
  OnlyObject cb(h.proxy->bt(), from, to);
  world_->rayTest(from, to, cb);
  if (!cb.hasHit()) return h.normal;
  const engine::Vec3 n = ToVec(cb.m_hitNormalWorld);
  const float nl = glm::length(n);
  return nl > kTiny ? n / nl : h.normal;
}

ControllerMoveResult WorldImpl::MoveController(ColliderProxy& self, const engine::Vec3& motion,
                                               const ControllerSettings& s) {
  engine::Transform& t = self.owner->transform();
  const ObjectPose pose = ReadPose(t);
  TakeScale(self, pose.scale);
  const engine::Vec3 start = ShapeMiddle(self, pose.pos, pose.rot);
  Attempt a = MovePasses(*this, self, motion, s, RecoverController(self, start)).Best();

  t.setPosition(a.end - pose.rot * self.scaledCenter);
  const ObjectPose moved = ReadPose(t);
  PlaceObject(self, moved.pos, moved.rot);
  ControllerMoveResult result;
  result.flags = a.flags;
  result.displacement = a.end - start;
  result.touches = std::move(a.touches);
  return result;
}

}  // namespace physics::detail
