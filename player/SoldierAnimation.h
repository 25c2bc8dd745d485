// The third-person body of a soldier as the other clients see it: the weapon pose and the walk blend on
// its state-machine animator, the chest turned toward an aim target, a short flinch when hit, and a
// ragdoll at death. It runs on remote copies; the owner's client hides the body.
//
// Callers may rely on:
// - playerWeapons and playerNetwork are given by the soldier before it calls Setup. Setup keeps the
//   body's clip player with automatic play off, makes the reload clip play once on layer 4 mixed into
//   spine2 and its children, jumpPose loop and each death clip play once, poses the body with the
//   standing set's idle clip at time 0, records the spine's rotations 0.15 s later and samples the
//   speed every 0.15 s from then on.
// - movementState is what the soldier's stream last received (0 normal, 1 slow, 2 crouched,
//   3 airborne, 4 on a ladder; the stream clamps it); isMoving is set by the copy's interpolation.
// - The speed sample divides the distance moved since the last sample by the frame time (the game's
//   own measure); the animator's "Vertical" is 0.61 x the forward part of that distance and
//   "Horizontal" -0.61 x its part to the right, pure strafing above 0.3 playing a walk forward.
// - Every LateUpdate after set-up, while alive and with a weapon manager: a new gun in hand sets
//   exactly one of "Pistol", "Rifle", "Knife" (a set without an idle clip falls back to the rifle); the
//   blend floats follow the samples except while airborne; the chest looks at aimTarget turned by
//   offsetAim once the spine is recorded; spine2 takes the flinch.
// - DoHitMovement draws a new flinch target of whole degrees in -15..14 on two axes and restarts the
//   flinch; PlayKillAnimation stops the animator and the clip player and, when the body has death
//   clips, drops the ragdoll (gravity on, kinematic off); AnimationReset brings the animator back and
//   makes every ragdoll body kinematic without gravity.
#pragma once

#include <memory>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class FPSWeapon;
class PlayerNetwork;
class PlayerWeapons;

namespace anim {
class Animator;
class ClipPlayer;
}  // namespace anim

namespace engine {
class GameObject;
}

namespace physics {
class RigidBody;
}

class SoldierAnimation : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(SoldierAnimation, engine::Component) {
    t.Add("CalculatePlayerSpeed", &SoldierAnimation::CalculatePlayerSpeed);
    t.Add("RecalculateBoneRotations", &SoldierAnimation::RecalculateBoneRotations);
  }

  using Clip = std::shared_ptr<const anim::AnimationClip>;
  struct WeaponAnimationSet {
    Clip idle, fire;
  };
  struct AnimationSet {
    Clip idle, walk_front, walk_front_left, walk_front_right;  // the two side clips may be absent
  };

  static constexpr float kSampleSeconds = 0.15f;
  static constexpr int kReloadLayer = 4;
  static constexpr float kSpeedScale = 0.61f;
  static constexpr float kAimDistance = 2.5f;  // the spine is recorded looking this far ahead of the eye

  // ---- editor settings --------------------------------------------------------------------------------
  engine::Vec3 offsetAim{0.f};  // degrees
  engine::Ref<engine::GameObject> aimTarget;
  std::vector<engine::Ref<physics::RigidBody>> ragdollObjeleri;
  engine::Ref<anim::Animator> playerAnimator;
  engine::Ref<engine::GameObject> spine1, spine2;
  WeaponAnimationSet normalSet, pistolSet, knifeSet;
  AnimationSet standingSet, crouchSet;
  Clip reload, jumpPose;
  std::vector<Clip> killedFalls;

  // ---- state ------------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> chest;
  const WeaponAnimationSet* currentWeaponAnimationSet = nullptr;
  const AnimationSet* currentAnimationSet = nullptr;
  Clip currentWalkAnimation;
  engine::Ref<FPSWeapon> previousSelectedWeapon;
  float forwardSpeed = 0.f, strafeSpeed = 0.f;
  engine::Vec3 velocity{0.f};
  float speed = 0.f;
  engine::Vec3 lastPosition{0.f};
  engine::Ref<anim::ClipPlayer> soldierAnimationComponent;
  engine::Ref<PlayerWeapons> playerWeapons;
  engine::Ref<PlayerNetwork> playerNetwork;
  int movementState = 0;
  bool isMoving = false;
  bool isKilled = false;
  engine::Vec2 hitPosition{0.f}, currentHitPosition{0.f};      // degrees
  engine::Quat startParentRotationQ = engine::IdentityQuat();  // spine1 looking ahead of the eye
  engine::Quat startParentRotation = engine::IdentityQuat();   // spine1 as it stood
  engine::Quat startChildRotationQ = engine::IdentityQuat();   // spine2 looking ahead of the eye
  engine::Quat startChildRotation = engine::IdentityQuat();    // spine2 as it stood
  bool boneRotationsRecorded = false;
  bool doneSetup = false;

  // Binds the body to its clips and starts the samples (remote copies).
  void Setup();
  void PlayFireAnimation();
  // The duration is not used: the reload clip keeps its own length.
  void PlayReloadAnimation(float duration);
  void DoHitMovement();
  void PlayKillAnimation();
  void AnimationReset();
  void CalculatePlayerSpeed();
  void RecalculateBoneRotations();

  void LateUpdate() override;

 private:
  engine::Transform& Soldier() const;
  void ApplyWeaponPose(const FPSWeapon& gun);
  void ApplyWalk();
  void SetRagdoll(bool falling);
  void PrepareClips();
  engine::Routine HitMovement();

  engine::RoutineHandle flinch_;
};
