/*
 * Turns touch look into rotation, with the accumulated angles rotationX and rotationY as the
 * shared state that the look step, the recoil and the orbit work on. LateUpdate adds the look to
 * them and rebuilds the rotation from scratch, so a recoil kick shows once the look step next
 * runs. AssignTarget sets both angles before it starts MoveToTarget, which owns the camera until
 * reachedTarget turns true; from then on the orbit branch places it.
 */
#include "player/FPSMouseLook.h"

#include "core/settings/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody.h"

using engine::Vec3;

void FPSMouseLook::Start() {
  if (auto* body = GetComponent<physics::RigidBody>()) body->setFreezeRotation(true);
  originalRotation = transform().localRotation();
}

// Passing a full turn keeps the heading: with limits of -360 and 360, 359 + 3 = 362 becomes 2, so
// yaw does not stick at its limit. A pitch of 75 with a maximum of 60 just stops at 60.
float FPSMouseLook::ClampAngle(float angle, float min, float max) {
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  return std::clamp(angle, min, max);
}

engine::Quat FPSMouseLook::OrbitRotation() const {
  return engine::Euler(rotationY, rotationX, 0.f);
}

// ---- look step -------------------------------------------------------------------------------------------

void FPSMouseLook::LateUpdate() {
  if (GameSettings::menuOpened) return;
  const float sensitivity = GameSettings::mouseSensitivity;
  if (currentSensitivityX != sensitivity || currentSensitivityY != sensitivity) {
    currentSensitivityX = sensitivity;
    currentSensitivityY = sensitivity;
  }
  const float fovScale = GameSettings::currentFOV / GameSettings::defaultFOV;
  sensitivityX = currentSensitivityX * fovScale;
  sensitivityY = currentSensitivityY * fovScale;
  const engine::Vec2 look = GameSettings::lookDirection;
  engine::Transform& t = transform();

  switch (axes) {
    case RotationAxes::MouseX:
      rotationX = ClampAngle(rotationX + look.x * sensitivityX, minimumX, maximumX);
      t.setLocalRotation(originalRotation * engine::AngleAxis(rotationX, engine::vec3::up));
      break;
    case RotationAxes::MouseY:
      rotationY = ClampAngle(rotationY + look.y * sensitivityY, minimumY, maximumY);
      // A positive turn about the right axis tips the view down, hence the minus sign.
      t.setLocalRotation(originalRotation * engine::AngleAxis(-rotationY, engine::vec3::right));
      break;
    case RotationAxes::MouseOrbit: {
      engine::GameObject* orbited = target.get();
      // Orbiting during the flight would snap the camera to its goal.
      if (!reachedTarget || !orbited) break;
      rotationX = ClampAngle(rotationX + look.x * sensitivityX, minimumX, maximumX);
      rotationY = ClampAngle(rotationY + look.y * sensitivityY, minimumY, maximumY);
      const engine::Quat r = OrbitRotation();
      t.setRotation(r);
      t.setPosition(orbited->transform().position() + r * Vec3(0.f, 0.f, -distance));
      break;
    }
  }
}

// ---- recoil ----------------------------------------------------------------------------------------------

void FPSMouseLook::Recoil() {
  // The running kick reads this field each frame, so zeroing it restarts the kick without a second
  // routine.
  tempRecoil = 0.f;
  // A kick cut short by the object going inactive (a death) left the flag set; it is not running.
  if (recoilRoutine_.done()) doingRecoil = false;
  if (!doingRecoil) recoilRoutine_ = StartRoutine(SmoothRecoil());
}

engine::Routine FPSMouseLook::SmoothRecoil() {
  doingRecoil = true;
  while (tempRecoil < recoilAmount - 0.05f) {
    const float rate = tempRecoil < recoilAmount / 1.5f ? 15.f : 9.f;
    tempRecoil = engine::Lerp(tempRecoil, recoilAmount, engine::Time::deltaTime() * rate);
    // Adds the whole eased value, not its increase: 0.0375, 0.066, 0.087 and 0.103 sum to about
    // 0.29.
    rotationY += tempRecoil;
    co_await engine::NextFrame();
  }
  doingRecoil = false;
}

// ---- orbit target ----------------------------------------------------------------------------------------

void FPSMouseLook::AssignTarget(engine::Transform* t1) {
  StopRoutine(flyRoutine_);
  if (t1) {
    rotationX = t1->eulerAngles().y;
    rotationY = kOrbitPitch;
    target = &t1->gameObject();
    reachedTarget = false;
    flyRoutine_ = StartRoutine(MoveToTarget());
    return;
  }
  rotationX = transform().eulerAngles().y;
  rotationY = 0.f;
  target.reset();
  // A flight stopped above no longer sets this flag itself.
  reachedTarget = true;
}

engine::Routine FPSMouseLook::MoveToTarget() {
  // Taken once, so the flight keeps its angle while the goal follows a moving target.
  const engine::Quat r = OrbitRotation();
  engine::Transform& t = transform();
  t.setRotation(r);
  // The flight starts in the next frame: the caller's placement of the camera holds for this one.
  co_await engine::NextFrame();
  while (engine::GameObject* orbited = target.get()) {
    const Vec3 goal = orbited->transform().position() + r * Vec3(0.f, 0.f, -distance);
    if (engine::Distance(t.position(), goal) <= kArrived) break;
    t.setPosition(engine::MoveTowards(t.position(), goal, engine::Time::deltaTime() * kFlySpeed));
    co_await engine::NextFrame();
  }
  reachedTarget = true;
}
