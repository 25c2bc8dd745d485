// One gun of a soldier: the first-person gun of the owner's view (isThirdPerson false) or the
// third-person gun on the body that other clients see (isThirdPerson true). Both guns of a weapon point
// at the same record in the soldier's lists (PlayerWeapons wires them).
//
// Definitions: FPSWeapon.cpp (the shot loop, the rays and what they hit, damage, auto-fire),
// FPSWeaponAmmo.cpp (deploy, take-in, reload, ammunition).
//
// Callers may rely on:
// - wSettings is the weapon's record (its kill-feed icon gunID among it), nullptr until the weapon
//   manager's set-up; the gun writes its live magazine and reserve into it after every change.
// - Fire: nothing before the take-in has finished (doneTaking), while reloading, or with an empty
//   magazine (first-person); each of those clears the manager's isFiring. Otherwise as many shots as
//   the fire rate allows since the last one (a gun at rest fires at once, a fire rate shorter than a
//   frame gives several shots in one frame); the shots of one frame stop at an empty magazine, and the
//   shot that empties it starts a reload 0.5 s later when the reserve holds rounds.
// - Only the owner's first-person gun deals damage; a third-person gun fires the same rays for effects
//   (impacts, quest objects) and spends no ammunition. A ray never hits a collider of the soldier that
//   fires it: it goes on past them. Rays use the default mask (triggers and layer 2 are never hit).
// - A first-person hit on a soldier's collider tagged "Body" bleeds and, when the collider carries a
//   HitBox, sends its damage request (HitBox::Damage: {damage, body part, 0, 1, or 2 for a critical or
//   head-hunter hit}, from this gun's transform), counts the base damage for the quests and refreshes
//   the target bars from the victim's streamed health and armour for 0.15 s. A hit on a bot's collider
//   tagged "HitBox" sends it "ProcessDamage" {damage (x2 critical, x its multiplier), our team}.
//   HUD_Damage holds the floating number of the last soldier hit.
// - Random draws, in order per shot: the muzzle flash's turn (an int, when the gun has a flash), then
//   per ray its three spread offsets (floats; none while aiming), then for a hit on a soldier or a bot
//   the critical-chance draw (an int in 0..9) while that skill is on.
// - damage and silahLevel are set at the end of every take-in: the saved "SilahSeviye" + weapon index,
//   taken as 0 when negative and as the table's length beyond it, adds that many upgrade entries to the
//   catalogue's damage; a weapon index outside RoomController::weapons gives 1000.
// - Deploy stops every routine of the gun and any reload (without moving rounds); the first deploy
//   takes magazine and reserve from the record and replaces record times of 0 or less by 0.01 s.
//   AmmoReset puts back what the first deploy took (nothing before it). RefillAmmo leaves the magazine
//   alone; before the first deploy the gun has no reserve size and refills nothing.
// - While a first-person gun is deployed, every 0.1 s a ray from the view camera along its forward
//   (past the soldier's own colliders) shows the HUD's screenShotGo exactly when its nearest hit is
//   tagged "Reklam" (a billboard advert), and hides it otherwise.
// - ReloadNetworkSync plays a reload that another client started on this copy's gun (the third-person
//   reload); it sends nothing.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "player/PlayerWeapons.h"

class HitBox;
class PlayerNetwork;
class SoldierAnimation;

namespace anim {
class ClipPlayer;
}
namespace audio {
class AudioSource;
class ParticleSystem;
}  // namespace audio
namespace physics {
struct RaycastHit;
}
namespace ui {
class MeshRenderer;
}

class FPSWeapon : public engine::Component {
  ENGINE_NAMED_METHODS(FPSWeapon, engine::Component) { t.Add("AteseHazirla", &FPSWeapon::AteseHazirla); }

 public:
  // The first-person clips, by name in the gun's clip player.
  struct FpsAnimations {
    std::string idle, fire, reload, deploy;
  };

  static constexpr int kPellets = 7;
  static constexpr float kAimDistance = 100.f;  // the base direction's length: spread is in units at 100
  static constexpr float kCrosshairSpread = 15.5f;
  static constexpr int kOutsideCatalogueDamage = 1000;
  static constexpr float kMinRecordTime = 0.01f;
  static constexpr float kReloadDelay = 0.5f;
  static constexpr float kTakeInAimDelay = 0.4f;  // AteseHazirla: the critical-bullet count starts then
  static constexpr float kMuzzleFlashSeconds = 0.05f;
  static constexpr float kAutoFireStep = 0.05f;
  static constexpr float kAutoFireHold = 0.7f;
  static constexpr float kImpactSeconds = 2.f;        // an impact effect's object lives this long
  static constexpr float kBarRefreshSeconds = 0.15f;  // a soldier's target bars follow its values this long
  static constexpr float kBarRefreshStep = 0.01f;
  // The billboard ray looks again this often, as far as the physics world reaches (it has no endless ray).
  static constexpr float kBillboardRayStep = 0.1f;
  static constexpr float kBillboardRayLength = std::numeric_limits<float>::max();
  static constexpr const char* kNoAnimationError =
      "First person weapon require Animation component to be assigned near FPSWeapon";

  // ---- fields of firing, in declaration order (the template sets the first ones) -------------------------
  engine::Ref<ui::MeshRenderer> muzzleFlash, bulletLine;  // may be absent
  bool firstPerson = false;                               // drives the target bars and muzzle particles
  engine::Ref<audio::ParticleSystem> muzzleIsiParticle, smokeIsiParticle;
  PlayerWeapons::WeaponSet* wSettings = nullptr;
  bool isThirdPerson = false;
  engine::Ref<audio::AudioSource> audioSource;
  bool isReloading = false;
  engine::Ref<PlayerWeapons> playerWeapons;
  engine::Ref<SoldierAnimation> soldierAnimation;
  engine::Ref<PlayerNetwork> playerNetwork;
  int weaponIndex = -1;  // unset on a remote copy's third-person gun
  FpsAnimations fpsAnimations;
  int bulletRange = 500;
  int knifeRange = 3;
  float nextFireTime = 0.f;
  engine::Ref<anim::ClipPlayer> animationController;
  bool doneTaking = false;
  int bulletsLeft = 0, reserveBulletsLeft = 0, defaultBulletsPerClip = 0;
  engine::Ref<engine::GameObject> muzzleFlashTransform;  // the muzzle flash's object
  engine::Transform* thisT = nullptr;                    // the gun's own transform, once set up
  float highestBulletSpread = 4.5f;
  float bulletSpread = 0.f;
  float timeToSpreadCooldown = 1.f;
  float botDamage = 0.f;
  std::vector<float> ghostMessage{0.f, 0.f};  // "ProcessDamage": damage, the shooter's team
  std::string HUD_Damage;
  std::string criticalString = "Critical !";
  engine::Ref<HitBox> tmp;  // the hit box of the last soldier hit
  int criticalChanceRandom = 0;
  int bulletCount = 0;
  bool criticalBulletReady = false;
  float sniperTimer = 0.f, fireTimer = 0.f;
  int damage = 0;
  int silahLevel = 0;
  bool redText = false;
  float timerHPbar = 0.f;
  bool ateseHazir = false;

  // ---- fields of ammunition and deploy --------------------------------------------------------------------
  bool setupDone = false;
  int defaultReserveBulelts = 0;
  int startBulletsPerClip = 0, startReserveBulelts = 0;
  bool playPlayerWeaponSound = false;
  engine::Vec3 aimOffset{0.f};
  engine::Vec3 defaultPosition{0.f};

  // ---- firing ------------------------------------------------------------------------------------------------
  void Start() override;
  void Fire();
  void FireOneShot();
  void ShootBullet(const engine::Vec3& firePoint, const engine::Vec3& fireDirection);
  void DamageBelirle();
  void BarDataUpdateAI(int health);
  // Sets ateseHazir; called by name 0.4 s after the gun starts.
  void AteseHazirla();

  // ---- ammunition and deploy --------------------------------------------------------------------------------
  void Deploy();
  void AmmoReset();
  // One magazine more in reserve, up to the full reserve; false (and nothing changed) when it was full.
  bool RefillAmmo();
  void ReloadRemote();
  void ReloadNetworkSync();

  // The nearest hit of a ray that goes on past every collider of the soldier firing it; false without one.
  bool CastRay(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
               physics::RaycastHit& hit) const;

 private:
  engine::Routine DoMuzzleFlash();
  engine::Routine ReduceSpreadOverTime();
  engine::Routine AutoFire();
  engine::Routine TakeInAnimation();
  engine::Routine Reload(bool extraDelay);
  engine::Routine ReklamRaycast();
  // Refreshes the target bars from the hit soldier's replicated health and armour, 16 times 0.01 s apart.
  engine::Routine BarDataUpdate(engine::Ref<HitBox> box);

  // The ray geometry of the soldier's camera: origin and a base direction of length 100.
  void RayGeometry(engine::Vec3& origin, engine::Vec3& direction) const;
  // A hit on a soldier ("Body") or a bot's hit collider ("HitBox") of the first-person gun.
  void SoldierHit(const physics::RaycastHit& hit);
  void EnemyHit(const physics::RaycastHit& hit);
  // Critical or not, with redText and criticalString set accordingly.
  bool CriticalHit();
  void SpawnImpact(const std::string& templateName, const physics::RaycastHit& hit) const;
  void PlayClip(const std::string& clipName, float seconds);
  void PlaySound(const std::string& clipName);
  void StartReload(bool extraDelay);
  void MoveRounds();
  void WriteRecord();

  engine::RoutineHandle muzzleFlashRoutine_;
  engine::RoutineHandle reloadRoutine_;
};
