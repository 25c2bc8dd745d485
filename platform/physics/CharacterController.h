// A capsule moved by collision-aware displacement, for characters that walk.
//
// Our own collide-and-slide on the world's sweeps. The capsule stands upright (world Y) whatever the
// object's rotation; its middle is the object's position plus `center` (rotated and scaled with the
// object). Move is meant to be called from the frame step (Update), once per frame. Callers may rely
// on:
// - Move(motion) moves the object as far as the world allows: it climbs ledges up to stepOffset
//   while grounded (unless rising would lift it into something overhead), slides along walls and
//   walkable slopes, does not climb slopes steeper than slopeLimit (degrees; judged by the surface
//   under the contact, so the edge of a flat ledge is ground), slides down ground too steep to stand
//   on, and stops against ceilings. It returns, and collisionFlags() keeps, where the capsule
//   touched: Below (ground, including steep ground), Sides, Above.
// - Like any such controller it only follows the ground down as far as the motion goes down: walking
//   down a slope stays grounded when the motion pushes down at least as steeply as the slope falls
//   (a small downward push in every move does this).
// - isGrounded() is whether the last Move touched something below; velocity() is that move divided by
//   the frame time.
// - Each surface touched during a Move reaches OnControllerColliderHit of every component of this
//   object, after the move, in the order touched.
// - The capsule passes through triggers (which report it), ignores colliders of its own object and
//   its descendants (child colliders and the bodies below it), and is pushed out of geometry it starts
//   in.
// - A controller that is disabled or out of the world does not move; Move returns no flags.
#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

namespace physics {

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
  return a = a | b;
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

class CharacterController : public Collider {
 public:
  CollisionFlags Move(const engine::Vec3& motion);

  bool isGrounded() const { return isGrounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  const engine::Vec3& velocity() const { return velocity_; }

  // End to end; never less than twice the radius.
  float height() const { return height_; }
  void setHeight(float h);
  float radius() const { return radius_; }
  void setRadius(float r);
  float slopeLimit() const { return slopeLimit_; }
  void setSlopeLimit(float degrees);  // clamped to 0..90
  float stepOffset() const { return stepOffset_; }
  void setStepOffset(float units);  // not negative
  // Gap kept between the capsule and what it touches.
  float contactOffset() const { return contactOffset_; }
  void setContactOffset(float units);  // clamped to 0.0001..0.1

  ShapeDesc Describe() const override;

 private:
  float height_ = 2.f;
  float radius_ = 0.5f;
  float slopeLimit_ = 45.f;
  float stepOffset_ = 0.3f;
  float contactOffset_ = 0.01f;
  bool isGrounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  engine::Vec3 velocity_{0.f};
};

}  // namespace physics
