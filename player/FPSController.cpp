/*
 * Moves a soldier's capsule from player input. Each frame smooths the input, lets one of Climb,
 * Walk or Fly set moveDirection, and ends in a single Move, whose collision flags decide the
 * branch of the next frame. The fixed step probes the ground and leaves the normal and the sliding
 * flag for Walk. Climb and Fly record the height a fall starts from, and Walk turns it into damage
 * on landing.
 */
#include "player/FPSController.h"

#include <cmath>

#include "core/settings/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "player/PlayerNetwork.h"

using engine::Lerp;
using engine::Vec3;

namespace {

// Below this length a vector has no direction worth following.
constexpr float kNoDirection = 1e-5f;

}  // namespace

void FPSController::Start() {
  controller = GetComponent<physics::CharacterController>();
  myTransform = &transform();
  speed = walkSpeed;
  if (physics::CharacterController* cc = controller.get()) {
    // Taken once from the starting height and not changed by crouching: a capsule 2 high with
    // radius 0.5 gives 1.5. Both the ground probe and the head-room test use it as their reach.
    rayDistance = cc->height() * 0.5f + cc->radius();
    slideLimit = cc->slopeLimit() - 0.1f;
    defaultControllerHeight = cc->height();
  }
  if (engine::GameObject* view = firstPersonView.get()) defaultCamPos = view->transform().localPosition();
  camHeight = defaultCamPos.y;
  isMoving = false;
  firstPersonViewRotation = Vec3(0.f);
  // Comes last because the crouch heights derive from the defaults stored above.
  if (isCrouching) RestartCrouch();
}

// ---- frame step ------------------------------------------------------------------------------------------

void FPSController::Update() {
  if (!controller || !myTransform) return;
  const float dt = engine::Time::deltaTime();
  // A dead soldier ignores input and ladders but still moves, easing to a stop on the ground or
  // falling on.
  if (const PlayerNetwork* soldier = pn.get(); soldier && soldier->playerKilled) {
    if (isGrounded) {
      moveDirection = Lerp(moveDirection, Vec3(0.f), dt * 1.5f);
    } else {
      moveDirection.y -= gravity * dt;
    }
    MoveCapsule(dt);
    return;
  }

  ReadInput(dt);
  if (currentLadder) {
    Climb(dt);
  } else if (isGrounded) {
    Walk(dt);
  } else {
    Fly(dt);
  }
  MoveCapsule(dt);
}

void FPSController::ReadInput(float dt) {
  if (GameSettings::menuOpened) {
    // An open menu clears only the targets; the smoothed values below still ease to zero, so the
    // soldier does not stop dead.
    inputXSet = inputYSet = 0.f;
  } else {
    inputXSet = GameSettings::moveDirection.x;
    inputYSet = GameSettings::moveDirection.y;
    const bool slowByRunSpeed = inputYSet < 0.5f && runSpeed < walkSpeed;
    const bool fullDiagonal = std::abs(inputXSet) > 0.97f && inputYSet > 0.9f;
    isSprintingSlowly = slowByRunSpeed || fullDiagonal;
    movementState = isSprintingSlowly ? 1 : 0;
    // Slow movement runs at two thirds of the walking speed, for example 4 instead of 6.
    speed = isSprintingSlowly ? 2.f * walkSpeed / 3.f : walkSpeed;
  }
  inputY = Lerp(inputY, inputYSet, dt * 19.f);
  inputX = Lerp(inputX, inputXSet, dt * 19.f);

  const float diagonal = inputXSet != 0.f && inputYSet != 0.f && limitDiagonalSpeed ? 0.75f : 1.f;
  inputModifyFactor = Lerp(inputModifyFactor, diagonal, dt * 19.f);
  fallSlowDown = Lerp(fallSlowDown, 1.f, dt * 5.f);
  // The product is stored back, so after a landing the slow-down compounds over frames until
  // fallSlowDown is near 1 again.
  inputModifyFactor *= fallSlowDown;

  firstPersonViewRotation = Lerp(firstPersonViewRotation, Vec3(0.f), dt * 5.f);
  if (engine::GameObject* view = firstPersonView.get())
    view->transform().setLocalEulerAngles(firstPersonViewRotation);
}

void FPSController::Climb(float /*dt*/) {
  // A ladder never starts a fall: the measure starts again where the soldier leaves it.
  falling = true;
  // Refreshed on every frame on the ladder, so height climbed earlier does not count as part of a
  // later fall.
  fallStartLevel = myTransform->position().y;
  engine::Transform& ladder = currentLadder->transform();

  if (!GameSettings::menuOpened) {
    const engine::GameObject* cam = playerCamera.get();
    const float lookY = cam ? cam->transform().forward().y : myTransform->forward().y;
    // Looking below the threshold reverses the vertical part, so pushing forward then climbs down.
    const float s = lookY > climbDownThreshold ? 1.f : -1.f;
    const float f = inputModifyFactor;
    const Vec3 local(f * inputX * ladderSpeed / kLadderSideFactor,
                     f * ladderSpeed * inputY * climbingDirection.y * s,
                     f * ladderSpeed * inputY / kLadderSideFactor);
    moveDirection = ladder.rotation() * local;
  }

  // The first vector points from the ladder to the soldier, so facing the ladder gives an angle
  // near 180 degrees.
  ladderAngle = engine::AngleBetween(myTransform->position() - ladder.position(), myTransform->forward());
  const engine::Quat ladderRotation = ladder.rotation();
  if (ladderAngle < 90.f) currentLadder.reset();  // facing away: off the ladder
  if (input::Input::GetKeyDown(input::KeyCode::Space)) {
    moveDirection = ladderRotation * Vec3(moveDirection.x, jumpSpeed, -kLadderJumpBack);
    currentLadder.reset();
  }
  movementState = 4;
}

void FPSController::Walk(float dt) {
  if (falling) {
    // Cleared at once so that one landing reports one fall. With a threshold of 3, a fall from 10
    // to 4 passes the test and reports 6.
    falling = false;
    const float y = myTransform->position().y;
    if (y < fallStartLevel - fallingDamageThreshold) FallingDamageAlert(fallStartLevel - y);
  }

  if (sliding && slideWhenOverSlopeLimit) {
    const Vec3 n = hit.normal;
    // The down-slope direction: (n.x, -n.y, n.z) made orthogonal to the normal and of unit length.
    const Vec3 across = engine::ProjectOnPlane(Vec3(n.x, -n.y, n.z), n);
    // For the normal (0.6, 0.8, 0) the result is (0.8, -0.6, 0). On level ground the projection is
    // zero, and normalizing it would give NaN, hence the length test.
    slidingDirection = glm::length(across) > kNoDirection ? glm::normalize(across) : Vec3(0.f);
    moveDirection = slidingDirection * slideSpeed;
    // Sliding speed builds up faster on steeper ground: at 40 degrees the factor is 0.6 per
    // second.
    slidingSpeedTmp = Lerp(slidingSpeedTmp, slideSpeed, dt * slopeAngle * 0.015f);
    moveDirection *= slidingSpeedTmp;
  } else {
    // The downward part presses the capsule onto the ground so that Move keeps reporting contact
    // below. What remains of a slide is added on the next line and fades out after it.
    const Vec3 local(inputX * inputModifyFactor, -antiBumpFactor, inputModifyFactor * inputY);
    moveDirection = myTransform->rotation() * local * speed + slidingDirection * slidingSpeedTmp;
    slidingDirection = Lerp(slidingDirection, Vec3(0.f), dt * 1.5f);
    slidingSpeedTmp = Lerp(slidingSpeedTmp, 0.f, dt * 1.5f);
  }

  if (GameSettings::mobileJumping && !GameSettings::menuOpened) {
    if (!isCrouching) {
      // Replaces the downward press with the jump speed. A crouched soldier uses the request to
      // stand up instead, and only with room overhead.
      moveDirection.y = jumpSpeed;
    } else if (CanGetUp()) {
      isCrouching = false;
      RestartCrouch();
    }
  }
  // Dropped whether or not it had an effect, so a request refused under a low ceiling does not
  // fire later.
  GameSettings::mobileJumping = false;
  moveDirection.y -= gravity * dt;
}

void FPSController::Fly(float dt) {
  if (!falling) {
    falling = true;
    // Taken on the first airborne frame, not at the top of the arc, so a jump that lands at its
    // starting height counts as no fall.
    fallStartLevel = myTransform->position().y;
  }
  if (airControl) {
    const Vec3 steer = myTransform->rotation() *
                       Vec3(inputX * speed * inputModifyFactor, 0.f, inputModifyFactor * speed * inputY);
    // Only the horizontal parts are replaced; the vertical speed carries over so that gravity adds
    // up from frame to frame. Without air control the horizontal speed from before the fall stays.
    moveDirection.x = steer.x;
    moveDirection.z = steer.z;
  }
  movementState = 3;
  moveDirection.y -= gravity * dt;
}

void FPSController::MoveCapsule(float dt) {
  physics::CharacterController& cc = *controller;
  // moveDirection is a velocity, turned into this frame's displacement here.
  const physics::CollisionFlags flags = cc.Move(moveDirection * dt);
  isGrounded = physics::HasFlag(flags, physics::CollisionFlags::Below);
  isMoving = glm::length(cc.velocity()) > kMovingSpeed;
}

// ---- fixed step ------------------------------------------------------------------------------------------

void FPSController::FixedUpdate() {
  // In the air the last slope result stays as it was.
  if (!isGrounded || !myTransform) return;
  physics::RaycastHit ground;
  if (physics::Physics::Raycast(myTransform->position(), engine::vec3::down, ground, rayDistance,
                                layerMask)) {
    hit = ground;
    hit.collider = nullptr;  // valid for this step only; the normal is what the frame step reads
    slopeAngle = engine::AngleBetween(hit.normal, engine::vec3::up);
    sliding = slopeAngle > slideLimit;
  } else {
    sliding = false;
  }
}

// ---- ladders, falls, crouch --------------------------------------------------------------------------------

void FPSController::AssignLadder(engine::Transform* ladder) {
  if (!ladder) return;
  currentLadder = &ladder->gameObject();
  climbingDirection = ladder->up();
}

void FPSController::RemoveLadder(engine::Transform* ladder) {
  // Only the ladder in use is released, so leaving one ladder after taking hold of another does
  // not drop the soldier.
  if (ladder && currentLadder.get() == &ladder->gameObject()) currentLadder.reset();
}

DamageValues FPSController::FallDamage(float fallDistance) {
  // The distance is cut to whole units before the multiplication: 6.8 gives -60, and anything
  // below 1 gives 0.
  return {-10 * static_cast<std::int32_t>(fallDistance), kFallBodyPart, -1, 1};
}

void FPSController::FallingDamageAlert(float fallDistance) {
  // ReadInput eases both the slow-down and the view roll back over the following frames.
  fallSlowDown = kLandingSlowDown;
  firstPersonViewRotation.z = kLandingRoll;
  if (PlayerNetwork* soldier = pn.get())
    soldier->ApplyDamage(FallDamage(fallDistance), transform().position());
}

bool FPSController::CanGetUp() const {
  const physics::CharacterController* cc = controller.get();
  if (!cc || !myTransform) return true;
  physics::RaycastHit above;
  const Vec3 origin = myTransform->position();
  // The sphere is slightly wider than the capsule, so a near miss at the side also counts. An
  // obstacle blocks standing up only when its contact point is closer than kHeadRoom.
  if (!physics::Physics::SphereCast(origin, cc->radius() + 0.05f, engine::vec3::up, above, rayDistance,
                                    layerMask))
    return true;
  return engine::Distance(above.point, origin) >= kHeadRoom;
}

void FPSController::RestartCrouch() {
  // Stops the earlier routine so that two of them cannot pull the camera toward different heights.
  // Callers set isCrouching first, since the new routine reads it.
  StopRoutine(crouchRoutine_);
  crouchRoutine_ = StartRoutine(MoveCameraCrouch());
}

engine::Routine FPSController::MoveCameraCrouch() {
  if (physics::CharacterController* cc = controller.get()) {
    const float height = isCrouching ? defaultControllerHeight / kCrouchFactor : defaultControllerHeight;
    cc->setHeight(height);
    // A center at half the height keeps the capsule's lower end at the object's origin in both
    // poses. The capsule changes at once; only the camera is eased.
    cc->setCenter(Vec3(0.f, height * 0.5f, 0.f));
  }
  camHeight = isCrouching ? defaultCamPos.y / kCrouchFactor : defaultCamPos.y;
  // The view is fetched again after every wait, so the routine ends if the object is gone.
  while (engine::GameObject* view = firstPersonView.get()) {
    engine::Transform& holder = view->transform();
    // The easing covers a fraction of the remaining distance each frame, so a tolerance ends the
    // loop rather than an exact match.
    if (std::abs(holder.localPosition().y - camHeight) <= 0.01f) break;
    const Vec3 goal(defaultCamPos.x, camHeight, defaultCamPos.z);
    holder.setLocalPosition(Lerp(holder.localPosition(), goal, engine::Time::deltaTime() * 11.f));
    co_await engine::NextFrame();
  }
}
