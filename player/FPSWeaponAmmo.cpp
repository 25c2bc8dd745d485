// FPSWeapon: the deploy with its one-time set-up, the take-in, the reload and its remote echo, and the
// respawn's ammunition reset, the refills, and the billboard ray.
#include <algorithm>

#include "core/settings/GameSettings.h"
#include "match/Nuvio_Control.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/MeshRenderer.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"

namespace {

// Writes through the reference into the weapon's record itself, so the corrected time is also what
// any other gun sharing that record sees.
void AtLeastMinimum(float& seconds) {
  if (seconds <= 0.f) seconds = FPSWeapon::kMinRecordTime;
}

// An empty name, or one the clip player has no state for, is skipped, so a gun may lack some of
// its clips.
void SetWrap(anim::ClipPlayer& clips, const std::string& name, anim::WrapMode mode) {
  if (anim::ClipState* clip = name.empty() ? nullptr : clips.state(name)) clip->setWrapMode(mode);
}

}  // namespace

// Does nothing without a record. The set-up block runs once; everything after it runs on each
// deploy and puts the gun back into a known state.
void FPSWeapon::Deploy() {
  if (!wSettings) return;
  if (!setupDone) {
    // The record holds the full sizes only at this moment, because WriteRecord later stores what
    // is left in it. Reading it again after 10 shots from a magazine of 30 would make 20 the
    // magazine size.
    startBulletsPerClip = defaultBulletsPerClip = bulletsLeft = wSettings->bulletsPerClip;
    startReserveBulelts = defaultReserveBulelts = reserveBulletsLeft = wSettings->reserveBullets;
    animationController = GetComponent<anim::ClipPlayer>();
    if (anim::ClipPlayer* clips = animationController.get()) {
      clips->setPlayAutomatically(false);
      SetWrap(*clips, fpsAnimations.idle, anim::WrapMode::Once);
      SetWrap(*clips, fpsAnimations.fire, anim::WrapMode::Once);
      SetWrap(*clips, fpsAnimations.reload, anim::WrapMode::Once);
      SetWrap(*clips, fpsAnimations.deploy, anim::WrapMode::ClampForever);
    } else if (!isThirdPerson) {
      engine::Debug::LogError(kNoAnimationError);
    }
    AtLeastMinimum(wSettings->fireRate);
    AtLeastMinimum(wSettings->timeToDeploy);
    AtLeastMinimum(wSettings->reloadTime);
    thisT = &transform();
    defaultPosition = thisT->localPosition();
    if (ui::MeshRenderer* flash = muzzleFlash.get()) muzzleFlashTransform = &flash->gameObject();
    // The sight's offset is scaled by the gun and negated, keeping the gun's own depth: a sight at
    // x 0.1, y 0.05 on a gun of scale 2 gives x -0.2, y -0.1.
    if (const engine::Transform* sight = wSettings->aimObject) {
      const engine::Vec3 scale = thisT->localScale();
      aimOffset = engine::Vec3(-sight->localPosition().x * scale.x, -sight->localPosition().y * scale.y,
                               defaultPosition.z);
    }
    setupDone = true;
  }

  if (ui::MeshRenderer* flash = muzzleFlash.get()) flash->setEnabled(false);
  if (ui::MeshRenderer* line = bulletLine.get()) line->setEnabled(false);
  // Must come before the routines started below, which it would otherwise stop too. A reload cut
  // off here never reaches its last line, so isReloading has to be cleared by hand.
  StopAllRoutines();
  isReloading = false;

  if (isThirdPerson) {
    doneTaking = true;
  } else if (gameObject().activeInHierarchy()) {
    StartRoutine(TakeInAnimation());
    const Nuvio_Control* hud = Nuvio_Control::Static();
    if (hud && hud->autoFire) StartRoutine(AutoFire());
    StartRoutine(ReklamRaycast());
  }
  PlaySound(wSettings->takeInSound);
  thisT->setLocalPosition(defaultPosition);
  bulletSpread = 0.f;
}

engine::Routine FPSWeapon::TakeInAnimation() {
  if (const Nuvio_Control* hud = Nuvio_Control::Static()) {
    if (engine::GameObject* aim = hud->aimButtonGO.get()) {
      // A weapon that cannot aim hides the button even during the tutorial; one that can aim shows
      // it only outside the tutorial.
      if (wSettings->aimType == PlayerWeapons::AimType::None) {
        aim->SetActive(false);
      } else if (!hud->tutorActive) {
        aim->SetActive(true);
      }
    }
  }
  doneTaking = false;
  PlayClip(fpsAnimations.deploy, wSettings->timeToDeploy);
  co_await engine::WaitSeconds(wSettings->timeToDeploy);
  doneTaking = true;
  DamageBelirle();
}

// The loop has no end of its own; the StopAllRoutines of the next deploy ends it. The HUD is
// looked up anew on each pass, so it may appear or vanish meanwhile.
engine::Routine FPSWeapon::ReklamRaycast() {
  for (;;) {
    Nuvio_Control* hud = Nuvio_Control::Static();
    if (engine::GameObject* button = hud ? hud->screenShotGo.get() : nullptr) {
      engine::Vec3 origin, direction;
      RayGeometry(origin, direction);
      physics::RaycastHit hit;
      const engine::GameObject* seen =
          CastRay(origin, direction, kBillboardRayLength, hit) ? hit.gameObject() : nullptr;
      button->SetActive(seen && seen->CompareTag("Reklam"));
    }
    co_await engine::WaitSeconds(kBillboardRayStep);
  }
}

// ---- ammunition -----------------------------------------------------------------------------------------

void FPSWeapon::AmmoReset() {
  // Before the first deploy the record still holds the start values and the gun has none to put back.
  if (!setupDone || !wSettings) return;
  // Record and gun are reset together, sizes included, so the two agree without a new deploy.
  wSettings->reserveBullets = startReserveBulelts;
  wSettings->bulletsPerClip = startBulletsPerClip;
  defaultBulletsPerClip = bulletsLeft = startBulletsPerClip;
  defaultReserveBulelts = reserveBulletsLeft = startReserveBulelts;
}

bool FPSWeapon::RefillAmmo() {
  if (reserveBulletsLeft >= defaultReserveBulelts) return false;
  // With a magazine of 30 and a full reserve of 90, a reserve of 75 becomes 90, not 105.
  reserveBulletsLeft = std::min(defaultReserveBulelts, reserveBulletsLeft + defaultBulletsPerClip);
  if (wSettings) WriteRecord();
  return true;
}

void FPSWeapon::ReloadRemote() {
  if (isThirdPerson || bulletsLeft >= defaultBulletsPerClip || reserveBulletsLeft <= 0) return;
  // Without this stop, a call during a running reload would leave two routines that each move
  // rounds; instead the reload time starts over.
  StopRoutine(reloadRoutine_);
  StartReload(false);
}

void FPSWeapon::StartReload(bool extraDelay) {
  reloadRoutine_ = StartRoutine(Reload(extraDelay));
}

// Rounds move only after the last wait, so a reload stopped earlier leaves magazine, reserve and
// record unchanged. isReloading is set ahead of the optional delay, so the gun counts as reloading
// during it as well.
engine::Routine FPSWeapon::Reload(bool extraDelay) {
  isReloading = true;
  if (extraDelay) co_await engine::WaitSeconds(kReloadDelay);
  PlayClip(fpsAnimations.reload, wSettings->reloadTime);
  if (!isThirdPerson) {
    if (PlayerNetwork* soldier = playerNetwork.get()) soldier->DoReload();
  }
  if (playPlayerWeaponSound) PlaySound(wSettings->reloadSound);
  co_await engine::WaitSeconds(wSettings->reloadTime);
  MoveRounds();
  WriteRecord();
  isReloading = false;
}

// The sum of both counts stays the same. For a size of 30: 10 with 90 in reserve gives 30 and 70,
// 10 with 5 gives 15 and 0, and 0 with 40 gives 30 and 10.
void FPSWeapon::MoveRounds() {
  const int m = bulletsLeft, r = reserveBulletsLeft, s = defaultBulletsPerClip;
  if (m <= 0) {
    bulletsLeft = r > s ? s : r;
    reserveBulletsLeft = r > s ? r - s : 0;
  } else if (s - m <= r) {
    bulletsLeft = s;
    reserveBulletsLeft = r - (s - m);
  } else {
    bulletsLeft = m + r;
    reserveBulletsLeft = 0;
  }
}

// Needs wSettings to be set. In the record, bulletsPerClip then means the rounds left in the
// magazine; the size lives on in defaultBulletsPerClip.
void FPSWeapon::WriteRecord() {
  wSettings->bulletsPerClip = bulletsLeft;
  wSettings->reserveBullets = reserveBulletsLeft;
}

void FPSWeapon::ReloadNetworkSync() {
  if (!wSettings) return;
  if (SoldierAnimation* body = soldierAnimation.get()) body->PlayReloadAnimation(wSettings->reloadTime);
  PlaySound(wSettings->reloadSound);
}
