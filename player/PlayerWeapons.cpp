/*
 * Wires a soldier's guns to their records and then drives whichever gun is in hand. QuickSetup has
 * to run first, because the weapon index used on both the owner's and the remote side is a
 * position in the list it builds. On the owner's client Update turns touch flags from GameSettings
 * into switches, reloads, shots and aiming, while FixedUpdate moves the gun holder. On a remote
 * copy globalWeaponIndex is the input, and SwitchWeaponRemote and FireRemote act on the
 * third-person gun. Both sides meet in SwitchWeapon, which replaces the gun in hand.
 */
#include "player/PlayerWeapons.h"

#include <cmath>
#include <memory>

#include "core/settings/GameSettings.h"
#include "match/Nuvio_Control.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Texture.h"
#include "player/FPSController.h"
#include "player/FPSWeapon.h"

namespace {

using FireType = PlayerWeapons::FireType;

// The first-person gun of entry `index` of `list`; nullptr outside the list.
FPSWeapon* EntryGun(const std::vector<PlayerWeapons::WeaponSet>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].firstPersonWeapon.get();
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------------

void PlayerWeapons::QuickSetup(bool isLocal) {
  if (audio::AudioSource* source = firstPersonAudioSource.get()) firstPersonWeapons = &source->gameObject();
  // Cleared first so that a second set-up does not list each entry twice. The order of the three
  // calls below defines the weapon indices: with two secondary and three primary weapons, primary
  // entry 1 has index 3.
  totalWeapons.clear();
  PrepareList(secondaryWeapons);
  PrepareList(primaryWeapons);
  PrepareList(specialWeapons);
  // The rest is for the owner's view only; a remote copy needs no sway position or view camera.
  if (!isLocal) return;
  // The holder's position at this moment becomes the rest position the bob swings around and eases
  // back to.
  if (engine::GameObject* holder = firstPersonWeapons.get())
    defaultSwayPosition = holder->transform().localPosition();
  if (engine::GameObject* cam = playerCamera.get()) {
    mainPlayerCamera = cam->GetComponent<engine::Camera>();
    if (engine::Camera* view = mainPlayerCamera.get()) view->fieldOfView = GameSettings::defaultFOV;
  }
}

// Both guns of an entry share one record but differ in audio source, and only the third-person gun
// is given the body animation. All guns start hidden until SwitchWeapon shows one.
void PlayerWeapons::PrepareList(std::vector<WeaponSet>& list) {
  for (WeaponSet& entry : list) {
    if (FPSWeapon* gun = entry.firstPersonWeapon.get()) {
      gun->playerWeapons = this;
      gun->wSettings = &entry;
      gun->audioSource = firstPersonAudioSource;
      gun->playerNetwork = playerNetwork;
      gun->isThirdPerson = false;
      gun->gameObject().SetActive(false);
    }
    if (FPSWeapon* gun = entry.thirdPersonWeapon.get()) {
      gun->playerWeapons = this;
      gun->wSettings = &entry;
      gun->audioSource = thirdPersonAudioSource;
      gun->soldierAnimation = soldierAnimation;
      gun->playerNetwork = playerNetwork;
      gun->isThirdPerson = true;
      gun->gameObject().SetActive(false);
    }
    // Stores the address of the vector's element, so adding or removing entries later would leave
    // this pointer and the guns' wSettings dangling.
    totalWeapons.push_back(&entry);
  }
}

// ---- switching ---------------------------------------------------------------------------------------

void PlayerWeapons::GetWeaponToSelect(int type) {
  // Stays null when the selected index lies outside its list, and SwitchWeapon ignores a null gun.
  FPSWeapon* gun = nullptr;
  switch (type) {
    case 1: gun = EntryGun(primaryWeapons, selectedPrimary); break;
    case 2: gun = EntryGun(secondaryWeapons, selectedSecondary); break;
    case 3: gun = EntryGun(specialWeapons, selectedSpecial); break;
    default: return;
  }
  SwitchWeapon(gun, true);
}

void PlayerWeapons::GetWeaponOnTheFloor(int weaponID) {
  SwitchWeapon(EntryGun(primaryWeapons, weaponID), true);
}

void PlayerWeapons::SwitchWeapon(FPSWeapon* tmpWeapon, bool firstPerson) {
  // Asking again for the gun in hand must not deploy it again, so repeated calls cost nothing.
  if (!tmpWeapon || tmpWeapon == currentSelectedWeapon.get()) return;
  if (FPSWeapon* old = currentSelectedWeapon.get()) old->gameObject().SetActive(false);
  isAimed = false;
  currentSelectedWeapon = tmpWeapon;
  tmpWeapon->gameObject().SetActive(true);
  // The index is known before the deploy, whose automatic fire takes its first look at once.
  for (std::size_t i = 0; firstPerson && i < totalWeapons.size(); ++i) {
    // Only a first-person switch writes the index. In a remote switch globalWeaponIndex is what
    // chose the gun, so it is left as it is.
    if (totalWeapons[i]->firstPersonWeapon.get() == tmpWeapon) {
      globalWeaponIndex = static_cast<int>(i);
      tmpWeapon->weaponIndex = globalWeaponIndex;
      break;
    }
  }
  tmpWeapon->Deploy();
}

void PlayerWeapons::SwitchWeaponRemote() {
  // Covers the starting value -1 and the time before totalWeapons is filled.
  if (globalWeaponIndex < 0 || static_cast<std::size_t>(globalWeaponIndex) >= totalWeapons.size()) return;
  SwitchWeapon(totalWeapons[static_cast<std::size_t>(globalWeaponIndex)]->thirdPersonWeapon.get(), false);
}

void PlayerWeapons::FireRemote() {
  if (FPSWeapon* gun = currentSelectedWeapon.get()) gun->Fire();
}

// ---- the owner's frame and fixed steps -------------------------------------------------------------

void PlayerWeapons::Update() {
  if (GameSettings::menuOpened) {
    isFiring = false;
    return;
  }
  // previousWeaponIndex starts at 0, so the first slot from 1 to 3 counts as a change. A slot of 5
  // is written back as 1, which keeps the two values equal in the next frame.
  if (GameSettings::switchWeaponIndex != previousWeaponIndex) {
    if (GameSettings::switchWeaponIndex > 3 || GameSettings::switchWeaponIndex <= 0)
      GameSettings::switchWeaponIndex = 1;
    previousWeaponIndex = GameSettings::switchWeaponIndex;
    GetWeaponToSelect(previousWeaponIndex);
  }
  // Read after the slot switch, so a gun just taken in hand handles this frame's reload and
  // trigger.
  FPSWeapon* gun = currentSelectedWeapon.get();
  if (!gun || !gun->wSettings) return;

  // A request made during a reload stays set and is passed on once the gun has finished.
  if (GameSettings::mobileReloading && !gun->isReloading) {
    gun->ReloadRemote();
    GameSettings::mobileReloading = false;
  }
  if (GameSettings::mobileFiring) {
    gun->Fire();
    // Clearing the flag here is what limits the other types to one shot per press; a MachineGun
    // leaves it set and fires again next frame.
    if (gun->wSettings->fireType != FireType::MachineGun) {
      GameSettings::mobileFiring = false;
      isFiring = false;
    }
  } else {
    // A released trigger ends the automatic fire the other clients replay.
    isFiring = false;
  }
  Aim();
}

// Uses the gun and its record unchecked, relying on Update having returned already when either is
// missing.
void PlayerWeapons::Aim() {
  FPSWeapon* gun = currentSelectedWeapon.get();
  const WeaponSet& record = *gun->wSettings;
  if (GameSettings::mobileAiming) {
    if (record.aimType != AimType::None) {
      isAimed = !isAimed;
      // Evaluated after the flip, so it is true only when this press turned the aim on.
      const bool scope = isAimed && record.aimType == AimType::CameraOnly && !record.scopeTexture.empty();
      GameSettings::currentScopeTexture =
          scope ? std::make_shared<ui::Texture>(record.scopeTexture) : nullptr;
      ShowScope(scope);
    }
    // Cleared even for a gun that cannot aim; otherwise the press would wait and act on the next
    // gun.
    GameSettings::mobileAiming = false;
  }
  // Comes after the toggle, so a reload wins over an aim press in the same frame. The scope
  // texture itself is dropped in the unaimed branch below.
  if (gun->isReloading) {
    isAimed = false;
    ShowScope(false);
  }

  // At a frame time of 0.02 the factor is 0.38, so a view at 60 heading for 30 goes to 48.6 and
  // then to about 41.5: fast at first, then slowing.
  const float ease = engine::Time::deltaTime() * kAimEase;
  // A zero aimOffset means the gun has no sight position, so its own transform is left alone.
  const bool hasSight = gun->aimOffset != engine::Vec3(0.f);
  if (isAimed) {
    if (engine::Camera* view = mainPlayerCamera.get())
      view->fieldOfView = engine::Lerp(view->fieldOfView, record.aimFOV, ease);
    if (hasSight && gun->thisT)
      gun->thisT->setLocalPosition(engine::Lerp(gun->thisT->localPosition(), gun->aimOffset, ease));
  } else {
    if (engine::Camera* view = mainPlayerCamera.get())
      view->fieldOfView = engine::Lerp(view->fieldOfView, GameSettings::defaultFOV, ease);
    if (hasSight && gun->thisT)
      gun->thisT->setLocalPosition(engine::Lerp(gun->thisT->localPosition(), gun->defaultPosition, ease));
    // Catches an aim ended by something other than the toggle: SwitchWeapon only clears isAimed,
    // and the scope picture and gun camera are put right here.
    if (GameSettings::currentScopeTexture) {
      GameSettings::currentScopeTexture = nullptr;
      ShowScope(false);
    }
  }
  GameSettings::currentFOV = isAimed ? record.aimFOV : GameSettings::defaultFOV;
}

// The gun camera and the HUD picture always change in opposite directions, and either one may be
// missing.
void PlayerWeapons::ShowScope(bool scope) {
  if (engine::Camera* guns = gunCamera.get()) guns->setEnabled(!scope);
  Nuvio_Control* hud = Nuvio_Control::Static();
  if (engine::GameObject* picture = hud ? hud->sniperScope.get() : nullptr) picture->SetActive(scope);
}

void PlayerWeapons::FixedUpdate() {
  engine::GameObject* holder = firstPersonWeapons.get();
  const FPSController* move = fpsController.get();
  // The bob runs only while walking on the ground; standing, jumping or having no movement
  // component leads to the easing below.
  if (move && move->isMoving && move->isGrounded) {
    currentBobbingSpeed = bobbingSpeed * move->speed;
    // The sine is taken before the phase advances, so the first step after a stop gives 0 and
    // leaves the holder in place. At a move speed of 4 and the default bobbingSpeed the phase
    // grows by 0.054 a step, about 116 steps for a full swing.
    const float w = std::sin(timer);
    timer += currentBobbingSpeed;
    if (timer > kTwoPi) timer -= kTwoPi;
    if (w != 0.f && holder) {
      holder->transform().setLocalPosition(engine::Vec3(defaultSwayPosition.x, defaultSwayPosition.y,
                                                        defaultSwayPosition.z - w * bobbingAmount));
    }
    return;
  }
  // Restarting the phase makes the next walk begin at the middle of the swing instead of jumping
  // to an old offset.
  timer = 0.f;
  if (holder) {
    holder->transform().setLocalPosition(engine::Lerp(
        holder->transform().localPosition(), defaultSwayPosition, engine::Time::fixedDeltaTime() * 5.f));
  }
}
