/*
 * Poses and animates a soldier's body from state that other classes write into it. Setup prepares
 * the clips and starts two timed calls, one that records the spine once and one that keeps
 * sampling the speed. The samples feed forwardSpeed and strafeSpeed, which LateUpdate hands to the
 * animator before it turns the chest and spine bones itself. A hit runs a routine that changes
 * only currentHitPosition, and LateUpdate applies that to the bone. Death sets isKilled, which
 * stops LateUpdate so that the ragdoll can have the bones, and AnimationReset reverses this.
 */
#include "player/SoldierAnimation.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/PlayerWeapons.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// The fraction is clamped, so a very long frame lands on the goal instead of overshooting it.
Vec2 Toward(Vec2 current, Vec2 goal, float t) {
  return current + (goal - current) * engine::Clamp01(t);
}

// States are looked up by clip name, so a clip shared by several sets is added once and an absent
// clip is skipped.
void AddClip(anim::ClipPlayer& player, const SoldierAnimation::Clip& clip) {
  if (clip && !player.state(clip->name())) player.AddClip(clip);
}

}  // namespace

// Position and facing come from the networked soldier's object; the body's own transform stands in
// when there is none.
engine::Transform& SoldierAnimation::Soldier() const {
  const PlayerNetwork* soldier = playerNetwork.get();
  return soldier ? soldier->transform() : transform();
}

// ---- set-up ----------------------------------------------------------------------------------------------

void SoldierAnimation::PrepareClips() {
  anim::ClipPlayer* player = soldierAnimationComponent.get();
  if (!player) return;
  for (const WeaponAnimationSet* set : {&normalSet, &pistolSet, &knifeSet}) {
    AddClip(*player, set->idle);
    AddClip(*player, set->fire);
  }
  for (const AnimationSet* set : {&standingSet, &crouchSet}) {
    for (const Clip& clip : {set->idle, set->walk_front, set->walk_front_left, set->walk_front_right})
      AddClip(*player, clip);
  }
  if (reload) {
    AddClip(*player, reload);
    // The state is used without a null check because the clip was added just above.
    anim::ClipState* s = player->state(reload->name());
    s->setWrapMode(anim::WrapMode::Once);
    s->setLayer(kReloadLayer);
    if (engine::GameObject* bone = spine2.get()) s->AddMixingTransform(bone->transform(), true);
  }
  if (jumpPose) {
    AddClip(*player, jumpPose);
    player->state(jumpPose->name())->setWrapMode(anim::WrapMode::Loop);
  }
  for (const Clip& fall : killedFalls) {
    if (!fall) continue;
    AddClip(*player, fall);
    player->state(fall->name())->setWrapMode(anim::WrapMode::Once);
  }
}

// The clip player must be found before PrepareClips, which does nothing without it.
void SoldierAnimation::Setup() {
  if (anim::Animator* animator = playerAnimator.get()) {
    // If the animator or the bone is missing, chest stays empty and LateUpdate skips the aim turn.
    if (engine::Transform* bone = animator->GetBoneTransform("Chest")) chest = &bone->gameObject();
  }
  soldierAnimationComponent = GetComponent<anim::ClipPlayer>();
  if (anim::ClipPlayer* player = soldierAnimationComponent.get()) player->setPlayAutomatically(false);
  PrepareClips();

  movementState = 1;
  anim::ClipPlayer* player = soldierAnimationComponent.get();
  if (player && standingSet.idle) {
    anim::ClipState* idle = player->state(standingSet.idle->name());
    // Enabling the state at full weight, sampling once and disabling it again puts the bones in
    // the idle pose without leaving a clip running.
    idle->setTime(0.f);
    idle->setWeight(1.f);
    idle->setEnabled(true);
    player->Sample();
    idle->setEnabled(false);
  }

  // The strings must match the names registered in the class's ENGINE_NAMED_METHODS block, so
  // renaming a method means changing both places.
  Invoke("RecalculateBoneRotations", kSampleSeconds);
  InvokeRepeating("CalculatePlayerSpeed", kSampleSeconds, kSampleSeconds);
  doneSetup = true;
}

// Leaves boneRotationsRecorded false when the body is inactive or a part is missing, and until it
// is true the chest is not turned toward the aim target.
void SoldierAnimation::RecalculateBoneRotations() {
  if (!gameObject().activeInHierarchy() || !playerWeapons) return;
  const engine::GameObject* cam = playerWeapons->playerCamera.get();
  engine::GameObject* s1 = spine1.get();
  engine::GameObject* s2 = spine2.get();
  if (!cam || !s1 || !s2) return;
  // The point starts at the camera's position but lies along the soldier's forward, so the
  // camera's pitch does not affect the recorded rotations.
  const Vec3 p = cam->transform().position() + Soldier().forward() * kAimDistance;
  const Vec3 a = s1->transform().position();
  const Vec3 b = s2->transform().position();
  // Both bones look at the same point and share one up direction, the line from spine2 to spine1.
  startParentRotationQ = engine::LookRotation(p - a, a - b);
  startParentRotation = s1->transform().rotation();
  startChildRotationQ = engine::LookRotation(p - b, a - b);
  startChildRotation = s2->transform().rotation();
  boneRotationsRecorded = true;
}

// ---- speed samples ---------------------------------------------------------------------------------------

void SoldierAnimation::CalculatePlayerSpeed() {
  if (!doneSetup) return;
  // Zeroing the values brings the blend back to standing; otherwise the last walking sample would
  // keep feeding the animator.
  if (!isMoving) {
    speed = 0.f;
    velocity = Vec3(0.f);
    forwardSpeed = strafeSpeed = 0.f;
    return;
  }
  const float dt = engine::Time::deltaTime();
  if (dt <= 0.f) return;
  engine::Transform& soldier = Soldier();
  const Vec3 d = soldier.position() - lastPosition;
  velocity = d / dt;
  speed = glm::length(d) / dt;
  lastPosition = soldier.position();
  if (speed <= 0.f) return;
  // The world-space step is turned into the soldier's own axes, so walking north while facing east
  // counts as strafing.
  const Vec3 local = soldier.InverseTransformDirection(d);
  forwardSpeed = kSpeedScale * local.z;
  // The sign makes left positive, which ApplyWalk relies on when it picks a side clip. A step of
  // 0.5 straight to the right gives -0.305; that passes the 0.3 threshold below, so forwardSpeed
  // becomes 0.305.
  strafeSpeed = -kSpeedScale * local.x;
  // Pure strafing still plays a walk.
  if (std::abs(strafeSpeed) > 0.3f && std::abs(forwardSpeed) < 0.2f) forwardSpeed = std::abs(strafeSpeed);
}

// ---- per frame -------------------------------------------------------------------------------------------

void SoldierAnimation::ApplyWeaponPose(const FPSWeapon& gun) {
  // A gun without a record gets the zero value, MachineGun, and so the rifle pose.
  const PlayerWeapons::FireType type = gun.wSettings ? gun.wSettings->fireType : PlayerWeapons::FireType{};
  bool pistol = false, knife = false;
  const WeaponAnimationSet* set = &normalSet;
  if (type == PlayerWeapons::FireType::Pistol) {
    pistol = true;
    set = &pistolSet;
  } else if (type == PlayerWeapons::FireType::Knife) {
    knife = true;
    set = &knifeSet;
  }
  // The flags are reset together with the set, so the animator and currentWeaponAnimationSet agree
  // on the rifle.
  if (!set->idle) {
    pistol = knife = false;
    set = &normalSet;
  }
  if (anim::Animator* animator = playerAnimator.get()) {
    animator->SetBool("Pistol", pistol);
    animator->SetBool("Rifle", !pistol && !knife);
    animator->SetBool("Knife", knife);
  }
  currentWeaponAnimationSet = set;
}

void SoldierAnimation::ApplyWalk() {
  if (movementState == 3) return;  // airborne: the blend keeps its last values
  if (anim::Animator* animator = playerAnimator.get()) {
    animator->SetFloat("Vertical", forwardSpeed);
    animator->SetFloat("Horizontal", strafeSpeed);
  }
  // On a ladder neither branch applies and the set chosen last stays in use.
  if (movementState == 0 || movementState == 1) {
    currentAnimationSet = &standingSet;
  } else if (movementState == 2) {
    currentAnimationSet = &crouchSet;
  }
  const AnimationSet* set = currentAnimationSet;
  // At a forward speed of 0.1 or less the previous walk clip is kept. Pure strafing gets past this
  // check because the sample copied its speed into forwardSpeed.
  if (!set || !isMoving || std::abs(forwardSpeed) <= 0.1f) return;
  // A side clip is used only if both exist; a body with just one walks straight in both
  // directions.
  const bool sides = set->walk_front_left && set->walk_front_right;
  if (sides && strafeSpeed > 0.2f) {
    currentWalkAnimation = set->walk_front_left;
  } else if (sides && strafeSpeed < -0.2f) {
    currentWalkAnimation = set->walk_front_right;
  } else {
    currentWalkAnimation = set->walk_front;
  }
  anim::ClipPlayer* player = soldierAnimationComponent.get();
  anim::ClipState* walk =
      player && currentWalkAnimation ? player->state(currentWalkAnimation->name()) : nullptr;
  if (walk && walk->speed() != forwardSpeed) walk->setSpeed(forwardSpeed * 2.f);
}

void SoldierAnimation::LateUpdate() {
  if (isKilled || !playerWeapons || !doneSetup) return;
  // Compared with the gun seen last, so the animator's flags are written on a change of weapon and
  // not every frame.
  if (FPSWeapon* gun = playerWeapons->currentSelectedWeapon.get(); gun && previousSelectedWeapon != gun) {
    ApplyWeaponPose(*gun);
    previousSelectedWeapon = gun;
  }
  ApplyWalk();
  if (boneRotationsRecorded) {
    engine::GameObject* bone = chest.get();
    const engine::GameObject* aim = aimTarget.get();
    if (bone && aim) {
      bone->transform().LookAt(aim->transform().position());
      // LookAt replaces the bone's whole rotation, so the offset has to follow it, and it turns
      // about the bone's own axes.
      bone->transform().Rotate(offsetAim, engine::Space::Self);
    }
  }
  // Added to the rotation the bone has at this point in the frame, after the chest turn.
  if (engine::GameObject* bone = spine2.get(); bone && currentHitPosition != Vec2(0.f)) {
    engine::Transform& t = bone->transform();
    t.setEulerAngles(t.eulerAngles() + Vec3(currentHitPosition.x, currentHitPosition.y, 0.f));
  }
}

// ---- calls of the soldier ----------------------------------------------------------------------------------

void SoldierAnimation::PlayFireAnimation() {
  if (anim::Animator* animator = playerAnimator.get()) animator->SetTrigger("Shot");
}

void SoldierAnimation::PlayReloadAnimation(float /*duration*/) {
  if (anim::Animator* animator = playerAnimator.get()) animator->SetTrigger("Reload");
}

void SoldierAnimation::DoHitMovement() {
  const int x = engine::Random::Range(-15, 15);  // drawn in this order: across, then up
  const int y = engine::Random::Range(-15, 15);
  hitPosition = Vec2(static_cast<float>(x), static_cast<float>(y));
  // An inactive body still stores the new target but starts no routine.
  if (!gameObject().activeInHierarchy()) return;
  // Two running routines would both pull currentHitPosition. The new one continues from the value
  // the old one reached, so repeated hits do not snap the spine back.
  StopRoutine(flinch_);
  flinch_ = StartRoutine(HitMovement());
}

engine::Routine SoldierAnimation::HitMovement() {
  // Compares lengths, not directions. A target of (3, 4) has length 5, so from rest the loop ends
  // once the current length reaches 4.75, seven steps at a frame time of 0.02; the second loop
  // then returns more slowly.
  while (std::abs(glm::length(hitPosition) - glm::length(currentHitPosition)) > 0.25f) {
    currentHitPosition = Toward(currentHitPosition, hitPosition, engine::Time::deltaTime() * 19.f);
    co_await engine::NextFrame();
  }
  hitPosition = Vec2(0.f);
  while (glm::length(currentHitPosition) > 0.01f) {
    currentHitPosition = Toward(currentHitPosition, Vec2(0.f), engine::Time::deltaTime() * 7.f);
    co_await engine::NextFrame();
  }
}

void SoldierAnimation::SetRagdoll(bool falling) {
  for (const engine::Ref<physics::RigidBody>& ref : ragdollObjeleri) {
    if (physics::RigidBody* body = ref.get()) {
      body->setUseGravity(falling);
      body->setKinematic(!falling);
      // A standing body's pieces are out of the physics world: the hit boxes take the shots, and
      // pieces that follow the bones would only load every step with their overlaps.
      body->setEnabled(falling);
      // The collider follows the body's state, and a piece without one is still switched.
      if (physics::Collider* shape = body->GetComponent<physics::Collider>()) shape->setEnabled(falling);
    }
  }
}

void SoldierAnimation::PlayKillAnimation() {
  // A running animator would go on posing the bones the ragdoll has to move.
  if (anim::Animator* animator = playerAnimator.get()) animator->setEnabled(false);
  // A soldier can die before Setup has run, so the clip player is fetched and the clips are added
  // here.
  if (!doneSetup) {
    soldierAnimationComponent = GetComponent<anim::ClipPlayer>();
    PrepareClips();
    SetRagdoll(true);
  }
  isKilled = true;
  if (anim::ClipPlayer* player = soldierAnimationComponent.get()) player->Stop();
  if (!killedFalls.empty()) SetRagdoll(true);
}

void SoldierAnimation::AnimationReset() {
  if (anim::Animator* animator = playerAnimator.get()) animator->setEnabled(true);
  isKilled = false;
  // Bodies go back to kinematic with gravity off, so the animator, enabled above, drives the bones
  // again.
  SetRagdoll(false);
}
