// The soldier's weapon manager and its weapon record `PlayerWeapons::WeaponSet` with its enumerations
// (the catalogue fills one per weapon, see WeaponCatalogue): the three weapon lists, the gun in hand,
// the slot switch on touch input, the owner's frame step (reload request, trigger), the weapon bob,
// and the remote mirror of another client's gun.
//
// Callers may rely on:
// - The three lists hold the soldier's weapons (the soldier template fills them from the catalogue),
//   so a weapon index is valid for the soldier when it is below weaponCount(); playerCamera is the view
//   camera's object, whose forward is the aim; the soldier gives the manager itself, its animation and
//   its movement component before it calls QuickSetup.
// - QuickSetup wires both guns of every entry to that entry (the lists own the records; totalWeapons
//   and the guns point into them, so the lists keep their size from then on) and fills totalWeapons
//   secondary, primary, special: an entry's position there is its weapon index.
// - The gun in hand changes only through SwitchWeapon, which ignores a missing gun and the gun already
//   in hand, hides the old gun, ends aiming, shows and deploys the new one, and (first-person) writes its
//   weapon index into globalWeaponIndex and the gun.
// - GetWeaponToSelect(1|2|3) switches to the selected entry of the primary, secondary or special list;
//   another type, a selected index outside its list or an empty list switches nothing, so the gun in
//   hand stays. GetWeaponOnTheFloor(i) switches to primary entry i under the same rule.
// - The owner's frame step, in order: while GameSettings::menuOpened only isFiring = false; the slot
//   switch (a slot outside 1..3 in GameSettings::switchWeaponIndex becomes 1 first); without a gun in
//   hand nothing more; the reload request (GameSettings::mobileReloading, sent while the gun is not
//   reloading, then cleared); the trigger (GameSettings::mobileFiring: a MachineGun fires every frame
//   it is held, any other type once per press, the flag and isFiring cleared after it; isFiring is
//   cleared in every frame the trigger is not held); then the aim: GameSettings::mobileAiming flips
//   isAimed for a gun whose aimType is not None and is cleared in any case; turning on a CameraOnly aim
//   with a scopeTexture sets GameSettings::currentScopeTexture, switches gunCamera off and shows the
//   HUD's sniperScope, any other toggle undoes all three; a reloading gun ends the aim (gun camera on,
//   scope hidden). The view camera's field of view eases toward aimFOV (aimed) or
//   GameSettings::defaultFOV, a gun with a sight offset eases toward it or back, and
//   GameSettings::currentFOV is the target, not the eased value. The bob runs in the fixed step.
// - Every call runs on the client's main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class FPSController;
class FPSWeapon;
class PlayerNetwork;
class SoldierAnimation;

namespace audio {
class AudioSource;
}

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class PlayerWeapons : public engine::Component {
 public:
  enum class FireType { MachineGun = 0, Pistol = 1, Shotgun = 2, SniperRifle = 3, Knife = 4 };
  enum class AimType { None = 0, CameraOnly = 1, CameraAndIronsights = 2 };

  // The settings' default field of view; it never changes at run time.
  static constexpr float kDefaultFOV = 60.f;
  // The field of view and the gun ease toward their aim targets by this many times the frame time.
  static constexpr float kAimEase = 19.f;
  // The bob's phase wraps after a full turn.
  static constexpr float kTwoPi = 6.28318530718f;

  // One weapon of a soldier. The guns write their live magazine and reserve counts back into it.
  struct WeaponSet {
    engine::Ref<FPSWeapon> firstPersonWeapon;
    engine::Ref<FPSWeapon> thirdPersonWeapon;  // may be absent
    int gunID = 0;                             // kill-feed weapon icon number
    int weaponCost = 0;                        // in-match price
    int sniper = 0;                            // non-zero: auto-fire uses the sniper slider
    FireType fireType = FireType::MachineGun;
    float timeToDeploy = 1.f;
    float reloadTime = 1.f;
    float fireRate = 0.05f;  // seconds between shots
    int bulletsPerClip = 30;
    int reserveBullets = 150;
    int headDamage = 0;  // shown by the buy menu
    int torsoDamage = 0;
    int limbsDamage = 0;
    std::string fireSound;  // clip names
    std::string reloadSound;
    std::string takeInSound;
    AimType aimType = AimType::None;
    float aimFOV = kDefaultFOV;
    engine::Transform* aimObject = nullptr;  // marks the sight
    std::string scopeTexture;                // sprite name; with CameraOnly the aim is a sniper scope
  };

  // ---- fields (template-set ones first) ----------------------------------------------------------------
  engine::Ref<engine::GameObject> playerCamera;  // the view camera's object (its transform)
  engine::Ref<engine::Camera> gunCamera;         // draws the first-person guns
  std::string metalParticles;                    // impact effect templates
  std::string woodParticles;
  engine::Ref<audio::AudioSource> firstPersonAudioSource;  // on the holder of the first-person guns
  engine::Ref<audio::AudioSource> thirdPersonAudioSource;
  std::vector<WeaponSet> primaryWeapons;
  std::vector<WeaponSet> secondaryWeapons;
  std::vector<WeaponSet> specialWeapons;
  // All entries in weapon-index order: secondary, then primary, then special (filled by the set-up).
  std::vector<WeaponSet*> totalWeapons;
  int selectedPrimary = 0;
  int selectedSecondary = 0;
  int selectedSpecial = 0;
  engine::Vec3 defaultSwayPosition{0.f};
  float bobbingSpeed = 0.0135f;
  float bobbingAmount = 0.0175f;
  float timer = 0.f;
  float currentBobbingSpeed = 0.f;
  engine::Ref<engine::GameObject> firstPersonWeapons;  // the holder (firstPersonAudioSource's object)
  engine::Ref<FPSWeapon> currentSelectedWeapon;
  int globalWeaponIndex = -1;
  bool isFiring = false;
  engine::Ref<SoldierAnimation> soldierAnimation;
  engine::Ref<PlayerNetwork> playerNetwork;
  engine::Ref<FPSController> fpsController;
  engine::Ref<engine::Camera> mainPlayerCamera;
  bool isAimed = false;
  int previousWeaponIndex = 0;

  // The number of weapon indices the soldier holds: secondary, primary and special entries together.
  int weaponCount() const {
    return static_cast<int>(secondaryWeapons.size() + primaryWeapons.size() + specialWeapons.size());
  }

  // Wires the guns to their records and fills totalWeapons; isLocal on the owner's client.
  void QuickSetup(bool isLocal);
  // type 1 primary, 2 secondary, 3 special.
  void GetWeaponToSelect(int type);
  void SwitchWeapon(FPSWeapon* tmpWeapon, bool firstPerson);
  // A remote copy: switches to the third-person gun of totalWeapons[globalWeaponIndex].
  void SwitchWeaponRemote();
  // A remote copy: fires the gun in hand as far as its fire rate allows.
  void FireRemote();
  // The floor weapon's button: switches to primary entry weaponID.
  void GetWeaponOnTheFloor(int weaponID);

  void Update() override;
  void FixedUpdate() override;

 private:
  void PrepareList(std::vector<WeaponSet>& list);
  // Aim toggle, field of view and sight offset.
  void Aim();
  // The sniper scope's picture on the HUD with the gun camera off, or the gun camera back on.
  void ShowScope(bool scope);
};
