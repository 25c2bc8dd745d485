// The look component of a camera: touch look, recoil, and the welcome camera's orbit around a target.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Transform;
}

class FPSMouseLook : public engine::Component {
 public:
  // Starts orbiting `t1`, or stops orbiting when it is none.
  void AssignTarget(engine::Transform* t1);
  // The view's kick of one shot.
  void Recoil();
};
