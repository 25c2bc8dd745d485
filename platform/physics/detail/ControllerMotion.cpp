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

struct Attempt {
  engine::Vec3 end{0.f};
  CollisionFlags flags = CollisionFlags::None;
  std::vector<ControllerTouch> touches;
  bool landedWalkable = false;
};

}  // namespace

ControllerMoveResult WorldImpl::MoveController(ColliderProxy& self, const engine::Vec3& motion,
                                               const ControllerSettings& s) {
  ControllerMoveResult result;
  engine::Transform& t = self.owner->transform();
  engine::Vec3 pos, scale;
  engine::Quat rot;
  ReadPose(t, pos, rot, scale);
  if (scale != self.scale) {
    self.scale = scale;
    ColliderChanged(*self.owner);
  }
  const engine::Vec3 start = ControllerMiddle(self, pos, rot);
  const engine::Vec3 origin = RecoverController(self, start);
  const float cosLimit = std::cos(std::clamp(s.slopeLimit, 0.f, 90.f) * engine::kDeg2Rad);
  const float off = s.contactOffset;
  const engine::Vec3 up = engine::vec3::up;
  const engine::Vec3 horizontal(motion.x, 0.f, motion.z);

  auto walkable = [&](const engine::Vec3& n) { return n.y >= cosLimit - 1e-4f; };
  auto touch = [](Attempt& a, const SweepHit& h, const engine::Vec3& dir, float moved) {
    a.touches.push_back({h.proxy ? engine::Ref<Collider>(h.proxy->owner) : engine::Ref<Collider>(), h.point, h.normal,
                         dir, moved});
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
      a.flags |= walkable(n) ? CollisionFlags::Below : (n.y < -0.1f ? CollisionFlags::Above : CollisionFlags::Sides);
      touch(a, h, dir, moved);
      engine::Vec3 rest = remaining - dir * moved;
      if (walkable(n)) {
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
      if (walkable(n)) {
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

  const bool stepping = s.wasGrounded && motion.y <= 0.f && glm::length(horizontal) > kTiny && s.stepOffset > 0.f;
  Attempt a = run(stepping ? s.stepOffset : 0.f);
  // A step that lands on ground too steep to stand on is no step: walk without it.
  if (stepping && !a.landedWalkable && a.end.y > origin.y + 1e-4f) a = run(0.f);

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
