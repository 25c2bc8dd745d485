// The soldier's weapon manager and its weapon record `PlayerWeapons::WeaponSet` with its enumerations
// (the catalogue fills one per weapon, see WeaponCatalogue).
//
// Callers may rely on: the three lists hold the soldier's weapons (the soldier template fills them from
// the catalogue), so a weapon index is valid for the soldier when it is below their total length;
// playerCamera is the view camera's object, whose forward is the aim; the soldier gives the manager
// itself, its animation and its movement component before it calls QuickSetup.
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

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PlayerWeapons : public engine::Component {
 public:
  enum class FireType { MachineGun = 0, Pistol = 1, Shotgun = 2, SniperRifle = 3, Knife = 4 };
  enum class AimType { None = 0, CameraOnly = 1, CameraAndIronsights = 2 };

  // The settings' default field of view; it never changes at run time.
  static constexpr float kDefaultFOV = 60.f;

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
  engine::Ref<FPSWeapon> currentSelectedWeapon;
  int globalWeaponIndex = -1;
  bool isFiring = false;
  bool isAimed = false;
  int previousWeaponIndex = 0;
  engine::Ref<engine::GameObject> playerCamera;  // the view camera's object (its transform)
  engine::Ref<SoldierAnimation> soldierAnimation;
  engine::Ref<PlayerNetwork> playerNetwork;
  engine::Ref<FPSController> fpsController;

  // The number of weapon indices the soldier holds: secondary, primary and special entries together.
  int weaponCount() const {
    return static_cast<int>(secondaryWeapons.size() + primaryWeapons.size() + specialWeapons.size());
  }

  // Wires the guns to their records and selects the first ones; isLocal on the owner's client.
  void QuickSetup(bool isLocal);
  // A remote copy: switches to the third-person gun of totalWeapons[globalWeaponIndex].
  void SwitchWeaponRemote();
  // A remote copy: fires the gun in hand as far as its fire rate allows.
  void FireRemote();
};
