// Replicates the pose of an object that needs nothing else (props, room objects moved by the master): the
// controller's copy streams its world position and rotation; the other copies follow.
//
// Add it to an object with a NetView and observe it there (view->AddObserved(sync)). Callers may rely
// on:
// - The writer sends position then rotation (each only when its flag is set), at the service's send rate.
// - A reader moves towards the newest received pose by the fraction clamp01(frame time x smoothing)
//   each frame; with smoothing 0, or when the pose is more than teleportDistance away, it jumps there.
#pragma once

#include "platform/engine/Math.h"
#include "platform/net/NetBehaviour.h"

namespace net {

class NetTransformSync : public NetBehaviour {
 public:
  bool syncPosition = true;
  bool syncRotation = true;
  float smoothing = 15.f;        // per second; 0 jumps
  float teleportDistance = 4.f;  // metres

  void OnSerializeView(NetStream& stream, const StreamInfo& info) override;
  void Update() override;

  bool hasTarget() const { return hasTarget_; }
  const engine::Vec3& targetPosition() const { return targetPosition_; }

 private:
  bool hasTarget_ = false;
  engine::Vec3 targetPosition_{0.f};
  engine::Quat targetRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace net
