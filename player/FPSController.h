// The first-person movement of the local soldier on its character controller: walking with a slow
// mode, jumping, gravity, slopes, ladders, fall damage and the view kick.
//
// Callers may rely on:
// - Input comes from GameSettings: moveDirection (x sideways, y forward, each -1..1) every frame,
//   mobileJumping (consumed on the next grounded frame, cleared there, also while a menu is open) and
//   menuOpened (stick and jump frozen; gravity, slides and the view kick go on). The keyboard's Space
//   jumps off a ladder.
// - Each Update, in this order: the input and speed (slow mode when the stick is pushed fully
//   diagonally, or below 0.5 forward when runSpeed is set under walkSpeed), smoothing at rate 19,
//   the view kick easing back at rate 5; then one of ladder (currentLadder set), ground (isGrounded
//   from the last move) or air; then one Move of the capsule by velocity x frame time. A dead soldier
//   (pn's playerKilled) only comes to rest: it slows down on the ground and falls in the air.
// - movementState is what the soldier streams: 0 normal, 1 slow, 3 airborne, 4 on a ladder (2, the
//   crouch, is shown only by the third-person body).
// - The fixed step casts a ray of rayDistance straight down from the soldier's position while grounded
//   and sets sliding when the ground is steeper than the capsule's slope limit - 0.1 degrees; a slide
//   on ground without a down-slope direction (a normal straight up) is zero.
// - A landing more than fallingDamageThreshold below the take-off height (strictly) calls
//   FallingDamageAlert with the whole drop: the soldier slows to 35 % and recovers, the view rolls 7
//   degrees and eases back, and pn's ApplyDamage gets {-10 x the drop truncated, -35, -1, 1}.
// - AssignLadder and RemoveLadder may be called at any time; RemoveLadder of another ladder than the
//   current one changes nothing.
// - Written for others: firstPersonViewRotation (the shot kick adds to it), isMoving, isGrounded, speed,
//   movementState, isCrouching, isSprintingSlowly.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"
#include "player/DamageValues.h"

class PlayerNetwork;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace physics {
class CharacterController;
}

class FPSController : public engine::Component {
 public:
  static constexpr float kLadderSideFactor = 1.75f;  // sideways and inward climbing is this much slower
  static constexpr float kLadderJumpBack = 3.5f;     // the push away from the ladder of a Space jump
  static constexpr float kLandingSlowDown = 0.35f;
  static constexpr float kLandingRoll = 7.f;    // degrees
  static constexpr int kFallBodyPart = -35;     // marks a fall in the damage record
  static constexpr float kCrouchFactor = 1.5f;  // height and eye height are divided by it
  static constexpr float kHeadRoom = 2.3f;      // CanGetUp needs this much free space overhead
  static constexpr float kMovingSpeed = 0.15f;  // isMoving above this speed

  // ---- editor settings --------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> firstPersonView;  // the view holder: view kick and crouch height
  engine::Ref<engine::GameObject> playerCamera;     // its forward decides the ladder direction
  float walkSpeed = 9.f;
  float runSpeed = 11.f;
  float crouchSpeed = 5.f;
  float jumpSpeed = 8.f;
  float ladderSpeed = 6.5f;
  float gravity = 20.f;
  float fallingDamageThreshold = 10.f;
  bool slideWhenOverSlopeLimit = true;
  float slideSpeed = 12.f;
  bool airControl = false;
  bool limitDiagonalSpeed = true;
  float antiBumpFactor = 0.75f;
  float climbDownThreshold = -0.4f;
  physics::LayerMask layerMask = physics::kDefaultRaycastLayers;

  // ---- state ------------------------------------------------------------------------------------------
  int movementState = 0;
  bool isMoving = false;
  bool isGrounded = false;
  bool isCrouching = false;
  bool isSprintingSlowly = false;
  float speed = 0.f;
  engine::Ref<PlayerNetwork> pn;  // the soldier, set by the soldier when it starts
  float fallSlowDown = 1.f;
  engine::Vec3 firstPersonViewRotation{0.f};  // degrees
  engine::Vec3 moveDirection{0.f};            // the velocity of the current frame
  engine::Ref<physics::CharacterController> controller;
  engine::Transform* myTransform = nullptr;  // this object's, once started
  physics::RaycastHit hit;                   // ground of the last fixed step (its normal; no collider kept)
  float fallStartLevel = 0.f;
  bool falling = false;
  float slideLimit = 0.f;
  float rayDistance = 0.f;
  bool sliding = false;
  float inputX = 0.f, inputY = 0.f;
  float inputXSet = 0.f, inputYSet = 0.f;
  float inputModifyFactor = 1.f;
  engine::Vec3 defaultCamPos{0.f};
  float defaultControllerHeight = 0.f;
  float camHeight = 0.f;
  engine::Ref<engine::GameObject> currentLadder;
  engine::Vec3 climbingDirection{0.f};
  float ladderAngle = 0.f;
  engine::Vec3 slidingDirection{0.f};
  float slidingSpeedTmp = 0.f;
  float slopeAngle = 0.f;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void AssignLadder(engine::Transform* ladder);
  void RemoveLadder(engine::Transform* ladder);
  void FallingDamageAlert(float fallDistance);
  // The damage record of a fall of `fallDistance` units.
  static DamageValues FallDamage(float fallDistance);
  bool CanGetUp() const;
  engine::Routine MoveCameraCrouch();

 private:
  void ReadInput(float dt);
  void Climb(float dt);
  void Walk(float dt);
  void Fly(float dt);
  void MoveCapsule(float dt);
  void RestartCrouch();

  engine::RoutineHandle crouchRoutine_;
};
