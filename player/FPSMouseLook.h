// A look component that turns its transform by the touch look (GameSettings::lookDirection). One type
// serves three uses, chosen by `axes`: the soldier's body turns its yaw (MouseX), the soldier's view
// camera its pitch and takes the recoil of shots (MouseY), the match's welcome and death camera orbits
// a target after flying to it (MouseOrbit).
//
// Callers may rely on:
// - The look step runs in LateUpdate, after movement and weapons, and does nothing while
//   GameSettings::menuOpened. The look is a per-frame movement, so it is not scaled by frame time; its
//   speed is the player's mouseSensitivity x currentFOV / defaultFOV (aiming at half the field of view
//   halves it). Yaw and pitch are applied on top of the local rotation the object had when it started;
//   a positive pitch (rotationY) looks up.
// - ClampAngle adds 360 to an angle below -360, then subtracts 360 from a result above 360, once each,
//   then clamps to [min, max].
// - Recoil() raises the pitch by about 0.29 degrees over four frames at 60 frames per second (with
//   recoilAmount 0.15); the kick is never taken back. A shot during a running kick restarts its steps.
// - AssignTarget(t1): with a target the camera turns at once to 25 degrees above the target's yaw and,
//   from the next frame on, flies straight to `distance` behind it at 79 units per second (a newer
//   fly-in stops an older one),
//   then orbits it by touch look; a target that goes away during the flight ends the flight where the
//   camera is. With none it keeps its place, takes its own yaw and stops orbiting.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FPSMouseLook : public engine::Component {
 public:
  enum class RotationAxes { MouseX = 0, MouseY = 1, MouseOrbit = 2 };

  static constexpr float kOrbitPitch = 25.f;  // degrees above the target when a fly-in starts
  static constexpr float kFlySpeed = 79.f;    // units per second
  static constexpr float kArrived = 0.1f;     // the fly-in ends this close to its goal

  RotationAxes axes = RotationAxes::MouseX;
  engine::Ref<engine::GameObject> target;  // the orbit target's object (its transform), or none
  float currentSensitivityX = 1.5f, currentSensitivityY = 1.5f;
  float sensitivityX = 1.5f, sensitivityY = 1.5f;
  float minimumX = -360.f, maximumX = 360.f;
  float minimumY = -60.f, maximumY = 60.f;
  float rotationX = 0.f, rotationY = 0.f;
  engine::Quat originalRotation = engine::IdentityQuat();
  bool doingRecoil = false;
  float recoilAmount = 0.15f;
  float tempRecoil = 0.f;
  float distance = 5.f;
  bool reachedTarget = true;

  void Start() override;
  void LateUpdate() override;

  // One shot's kick.
  void Recoil();
  // Starts orbiting `t1`, or stops orbiting when it is none.
  void AssignTarget(engine::Transform* t1);
  static float ClampAngle(float angle, float min, float max);

  engine::Routine SmoothRecoil();
  engine::Routine MoveToTarget();

 private:
  engine::Quat OrbitRotation() const;
  engine::RoutineHandle recoilRoutine_, flyRoutine_;
};
