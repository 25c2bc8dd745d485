// A ball-and-socket joint with swing and twist limits, as ragdoll bones use.
//
// Ties the RigidBody on this object to `connectedBody` (to the world when there is none) at the point
// `anchor` of this object's local space. The joint's frame is taken from the bodies' poses when both
// are in the world at the next fixed step, so the pose of that moment is the rest pose of the limits;
// it is built again whenever one of the bodies re-enters the world (a kinematic switch included).
// Bodies tied by a joint do not collide with each other. Limits are in degrees: `swingLimit` about the
// two axes across the local X axis, `twistLimit` about local X.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace physics {

class RigidBody;
class PhysicsWorld;
namespace detail {
class WorldImpl;
struct JointProxy;
}  // namespace detail

class Joint : public engine::Component {
 public:
  ~Joint() override;

  RigidBody* connectedBody() const { return connected_.get(); }
  void setConnectedBody(RigidBody* body);
  const engine::Vec3& anchor() const { return anchor_; }
  void setAnchor(const engine::Vec3& a);
  float swingLimit() const { return swingLimit_; }
  void setSwingLimit(float degrees);
  float twistLimit() const { return twistLimit_; }
  void setTwistLimit(float degrees);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::WorldImpl;
  void Changed();

  engine::Ref<RigidBody> connected_;
  engine::Vec3 anchor_{0.f};
  float swingLimit_ = 45.f;
  float twistLimit_ = 30.f;
  detail::JointProxy* proxy_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace physics
