// The first-person movement of the local soldier on its character controller: walking with a slow
// mode, jumping, gravity, slopes, ladders and water, and the view kick.
//
// Callers may rely on: walkSpeed, runSpeed, crouchSpeed and ladderSpeed are the template's speeds (units
// per second), which also pace the footsteps; isMoving is set while the soldier moves;
// movementState is the state the soldier streams (0 normal, 1 slow, 2 crouched, which only the
// third-person animation shows, 3 airborne, 4 on a ladder); pn is the soldier, set by the soldier when
// it starts. The soldier switches the component off on remote copies. Read by the guns and the weapon
// bob: isMoving, isGrounded, speed, isCrouching, isSprintingSlowly; firstPersonViewRotation is the view
// kick each shot sets (degrees).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class PlayerNetwork;

class FPSController : public engine::Component {
 public:
  float walkSpeed = 9.f;
  float runSpeed = 11.f;
  float crouchSpeed = 5.f;
  float ladderSpeed = 6.5f;
  int movementState = 0;
  bool isMoving = false;
  bool isGrounded = false;
  bool isCrouching = false;
  bool isSprintingSlowly = false;
  float speed = 0.f;
  engine::Vec3 firstPersonViewRotation{0.f};  // degrees
  engine::Ref<PlayerNetwork> pn;
};
