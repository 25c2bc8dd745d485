// FPSWeapon: the shot loop, one shot, the rays and what their hits do, the gun's damage, the muzzle
// flash, the spread's recovery and the automatic fire.
#include "player/FPSWeapon.h"

#include <algorithm>
#include <cstdio>

#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_TakeDamage.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "core/sound/ParticleManager.h"
#include "core/sound/SoundController.h"
#include "economy/QuestController.h"
#include "match/Nuvio_Control.h"
#include "match/RoomController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/HitBox.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"

using FireType = PlayerWeapons::FireType;
using engine::Vec3;

namespace {

// A ray that meets a collider of its own soldier goes on this far past the meeting point, inside that
// collider, so the next cast does not see it again (a ray never hits a collider holding its origin).
constexpr float kPastOwnCollider = 0.001f;
// The most of its own soldier's colliders one ray goes through before it gives up.
constexpr int kMaxOwnColliders = 32;

// A float as the HUD writes it: as short as it reads exactly ("120", "22.5").
std::string GeneralText(float value) {
  // The format keeps up to six significant digits and drops trailing zeros; from a million on it
  // switches to exponent form.
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// The two tags on which ShootBullet deals damage; AutoFire pulls the trigger for these, so both
// places have to agree.
bool IsTarget(const engine::GameObject& go) {
  return go.CompareTag("Body") || go.CompareTag("HitBox");
}

}  // namespace

void FPSWeapon::Start() {
  // A delayed call, not a routine: a deploy stops the gun's routines and a hidden gun loses them, while
  // the readiness is meant to last the gun's lifetime once 0.4 s have passed.
  Invoke("AteseHazirla", kTakeInAimDelay);
}

void FPSWeapon::AteseHazirla() {
  // Opens the counting of critical bullets in ShootBullet. Fire does not look at it; its own gate
  // is doneTaking.
  ateseHazir = true;
}

// ---- the shot loop --------------------------------------------------------------------------------------

void FPSWeapon::Fire() {
  PlayerWeapons* manager = playerWeapons.get();
  if (!wSettings) return;
  // The ammunition test applies to first person only, because a third-person gun never counts its
  // shots down in FireOneShot.
  if (!doneTaking || (!isThirdPerson && bulletsLeft <= 0) || isReloading) {
    if (manager) manager->isFiring = false;
    return;
  }
  if (wSettings->fireType == FireType::MachineGun && manager) manager->isFiring = true;
  const float now = engine::Time::time();
  // Without a lower bound, a fire rate of 0 would leave nextFireTime in place and the loop below
  // would not end.
  const float rate = std::max(wSettings->fireRate, kMinRecordTime);
  // After a pause the missed shots are dropped. With a rate of 0.1, now = 10 and a frame of 0.016,
  // an old time of 5 becomes 9.984: one shot is fired and the next is due at 10.084. A long frame
  // of 0.25 starts at 9.75 instead and fires three shots, at 9.75, 9.85 and 9.95.
  if (nextFireTime < now - rate) nextFireTime = now - engine::Time::deltaTime();
  while (nextFireTime < now) {
    FireOneShot();
    nextFireTime += rate;
    // Several shots in one frame stop at the one that empties the magazine.
    if (!isThirdPerson && bulletsLeft <= 0) break;
  }
}

void FPSWeapon::FireOneShot() {
  const FireType type = wSettings->fireType;
  PlayerWeapons* manager = playerWeapons.get();
  if (!isThirdPerson) {
    PlayerNetwork* soldier = playerNetwork.get();
    // Single shots are announced one by one; a machine gun is shown through the manager's
    // isFiring, which Fire raises.
    if (type != FireType::MachineGun && soldier) soldier->FireSingleRemote();
    PlayClip(fpsAnimations.fire, 0.f);
    if (RoomController* rc = GameSettings::rc.get()) rc->distance = kCrosshairSpread;
    if (FPSMouseLook* look = soldier ? soldier->cameraMouseLook.get() : nullptr) look->Recoil();
    if (FPSController* move = manager ? manager->fpsController.get() : nullptr) {
      // The view kicks by 1.95 degrees for shotguns and sniper rifles and 0.41 for the rest,
      // halved to 0.975 and 0.205 when crouching or moving slowly. It is assigned rather than
      // added, so quick shots do not pile up, and the controller eases it back.
      float k = type == FireType::Shotgun || type == FireType::SniperRifle ? 1.95f : 0.41f;
      if (move->isCrouching || move->isSprintingSlowly) k *= 0.5f;
      move->firstPersonViewRotation = Vec3(-k, k, 0.f);
    }
  } else if (SoldierAnimation* body = soldierAnimation.get()) {
    body->PlayFireAnimation();
  }
  PlaySound(wSettings->fireSound);
  // The knife uses no ammunition. The count is mirrored into the weapon's settings so that both
  // stay equal.
  if (!isThirdPerson && type != FireType::Knife) {
    bulletsLeft -= 1;
    wSettings->bulletsPerClip = bulletsLeft;
  }
  if (muzzleFlash) {
    // An older flash still waiting would otherwise switch this new one off too early.
    StopRoutine(muzzleFlashRoutine_);
    muzzleFlashRoutine_ = StartRoutine(DoMuzzleFlash());
  }

  Vec3 origin{0.f}, direction{0.f};
  RayGeometry(origin, direction);
  // Each pellet draws its own offset. The direction is not a unit vector but about kAimDistance
  // long, so an offset of s turns the ray by roughly s / kAimDistance radians; normalizing it
  // first would widen the spread greatly.
  if (type == FireType::Shotgun) {
    for (int i = 0; i < kPellets; ++i) {
      const float x = engine::Random::Range(-highestBulletSpread, highestBulletSpread);
      const float y = engine::Random::Range(-highestBulletSpread, highestBulletSpread);
      const float z = engine::Random::Range(-highestBulletSpread, highestBulletSpread);
      ShootBullet(origin, direction + Vec3(x, y, z));
    }
  } else {
    Vec3 offset{0.f};
    // The random offset applies only at the default field of view; a zoomed shot goes exactly
    // along the aim, though it still builds up spread below.
    if (GameSettings::currentFOV == GameSettings::defaultFOV) {
      offset.x = engine::Random::Range(-bulletSpread, bulletSpread);
      offset.y = engine::Random::Range(-bulletSpread, bulletSpread);
      offset.z = engine::Random::Range(-bulletSpread, bulletSpread);
    }
    ShootBullet(origin, direction + offset);
    // With a fire rate of 0.1 and a highest spread of 2, each shot adds 0.2, so about ten quick
    // shots reach the limit. The limit is tested before the addition, so the last step may end
    // slightly above it.
    if (bulletSpread < highestBulletSpread) {
      // An exact 0 means that no recovery is running, which keeps it to one routine at a time. The
      // test must come before the addition.
      if (bulletSpread == 0.f) StartRoutine(ReduceSpreadOverTime());
      bulletSpread += wSettings->fireRate * highestBulletSpread;
    }
  }
  // The shot that empties the magazine starts the reload itself, provided there is at least one
  // bullet in reserve.
  if (!isThirdPerson && bulletsLeft <= 0 && reserveBulletsLeft >= 1) StartReload(true);
}

void FPSWeapon::RayGeometry(Vec3& origin, Vec3& direction) const {
  // In first person the ray leaves the camera along its view. In third person it leaves the gun,
  // aimed at the point kAimDistance ahead of the camera, so both meet at the same far point; the
  // origin is moved a thousandth of the way forward. Without a camera the gun's own transform
  // stands in.
  const PlayerWeapons* manager = playerWeapons.get();
  const engine::GameObject* cam = manager ? manager->playerCamera.get() : nullptr;
  const engine::Transform& c = cam ? cam->transform() : transform();
  if (!isThirdPerson) {
    origin = c.position();
    direction = c.forward() * kAimDistance;
    return;
  }
  const Vec3 gun = transform().position();
  direction = (c.position() + c.forward() * kAimDistance) - gun;
  origin = gun + direction * 0.001f;
}

// ---- one ray ------------------------------------------------------------------------------------------------

bool FPSWeapon::CastRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                        physics::RaycastHit& hit) const {
  // Repeats the cast until it meets something outside the soldier's own hierarchy, and reports the
  // distance from the first origin. With a range of 100 and an own collider at 0.4, the second
  // cast starts at 0.401 with 99.599 left, and a hit 20 further on is reported as 20.401. When the
  // result is false, hit may still hold an own collider and must not be read.
  const PlayerNetwork* soldier = playerNetwork.get();
  const engine::Transform* own = soldier ? &soldier->transform() : nullptr;
  // The direction can be many units long, so stepping along it by a distance needs the unit
  // vector.
  const Vec3 unit = engine::Normalized(direction);
  Vec3 from = origin;
  float travelled = 0.f;
  for (int i = 0; i < kMaxOwnColliders; ++i) {
    if (!physics::Physics::Raycast(from, direction, hit, maxDistance - travelled)) return false;
    const engine::Transform* t = hit.transform();
    if (!own || !t || !t->IsChildOf(*own)) {
      hit.distance += travelled;
      return true;
    }
    const float step = hit.distance + kPastOwnCollider;
    from += unit * step;
    travelled += step;
    if (travelled >= maxDistance) return false;
  }
  return false;
}

void FPSWeapon::ShootBullet(const Vec3& firePoint, const Vec3& fireDirection) {
  Nuvio_Control* hud = Nuvio_Control::Static();
  if (ateseHazir && hud && hud->criticalBulletActive) {
    // Counts rays before the cast, so misses count as well and every pellet of a shotgun counts
    // for itself. The 5th, 10th and 15th are critical.
    bulletCount += 1;
    criticalBulletReady = bulletCount % 5 == 0;
    if (criticalBulletReady) engine::Debug::Log("Critical Bullet");
  }
  const bool knife = wSettings->fireType == FireType::Knife;
  physics::RaycastHit hit;
  if (!CastRay(firePoint, fireDirection, static_cast<float>(knife ? knifeRange : bulletRange), hit)) return;
  engine::GameObject* target = hit.gameObject();
  if (!target) return;

  // Only the first-person gun resolves hits on soldiers and fighters, so a shot replayed on a
  // third-person gun does no second damage. The surface effects further down run for both.
  if (target->CompareTag("Body")) {
    if (!isThirdPerson) SoldierHit(hit);
  } else if (target->CompareTag("HitBox")) {
    if (!isThirdPerson) EnemyHit(hit);
  } else if (target->CompareTag("Gorev")) {
    if (SoundController* sounds = SoundController::Static()) sounds->PlayLvlUp();
    engine::Destroy(target);
    if (const PlayerWeapons* manager = playerWeapons.get()) SpawnImpact(manager->metalParticles, hit);
    engine::Debug::Log("gorev vurdu");
  } else if (target->CompareTag("Metal")) {
    if (const PlayerWeapons* manager = playerWeapons.get()) SpawnImpact(manager->metalParticles, hit);
  } else if (target->CompareTag("Wood")) {
    if (const PlayerWeapons* manager = playerWeapons.get()) SpawnImpact(manager->woodParticles, hit);
  } else if (target->CompareTag("Tas")) {
    if (ParticleManager* effects = ParticleManager::Static())
      effects->ConcreteParticle(hit.point, hit.normal);
  }
}

bool FPSWeapon::CriticalHit() {
  // Decides whether this hit is critical and prepares the colour and suffix of the floating text,
  // so it has to run before that text is built. While the chance mode is on, a draw of 0 decides
  // alone and the fifth-bullet flag is ignored.
  const Nuvio_Control* hud = Nuvio_Control::Static();
  bool critical = criticalBulletReady;
  if (hud && hud->criticalChanceModeActive) {
    criticalChanceRandom = engine::Random::Range(0, 10);
    critical = criticalChanceRandom == 0;
  }
  redText = critical;
  criticalString = critical ? " Critical !" : "";
  return critical;
}

void FPSWeapon::SoldierHit(const physics::RaycastHit& hit) {
  if (ParticleManager* effects = ParticleManager::Static()) effects->BloodParticle(hit.point, hit.normal);
  HitBox* box = hit.gameObject()->GetComponent<HitBox>();
  tmp = box;
  // The blood is already spawned here; a body collider without a HitBox gets no damage and no HUD
  // reaction.
  if (!box) return;
  Nuvio_Control* hud = Nuvio_Control::Static();
  // The record carries the unmultiplied damage, the body part and, in the last place, a factor of
  // 1, or 2 for a critical hit.
  DamageValues values{damage, static_cast<std::int32_t>(box->bodyPart), 0, 1};
  if (CriticalHit()) values[3] = 2;
  // The number floated is the shooter's estimate; the master resolves the real damage.
  long long shown = 0;
  std::string suffix = criticalString;
  switch (box->bodyPart) {
    case HitBox::BodyPart::Head:
      if (hud) hud->StartAimHitEffect(true);
      // Head Hunter fixes the factor at 2 whether or not the hit was critical. With a damage of 30
      // it shows 120, the same as a critical head shot; a plain head shot shows 30 x 1 x 2 = 60.
      if (hud && hud->headHunterSkillActive) {
        values[3] = 2;
        shown = static_cast<long long>(damage) * 4;
        suffix = " Head Hunter !";
      } else {
        shown = static_cast<long long>(damage) * values[3] * 2;
      }
      redText = true;
      break;
    case HitBox::BodyPart::Torso:
      if (hud) hud->StartAimHitEffect(false);
      // A torso hit has no bonus of its own: 30 shows as 30, or 60 when critical.
      shown = static_cast<long long>(damage) * values[3];
      break;
    default:
      if (hud) hud->StartAimHitEffect(false);
      // The division drops the remainder before doubling: a damage of 31 gives 10 and shows 20, or
      // 40 when critical.
      shown = static_cast<long long>(damage / 3) * values[3] * 2;
      break;
  }
  HUD_Damage = std::to_string(shown) + suffix;
  if (hud) hud->Hud_Text_Goster(HUD_Damage, redText);
  if (hud && hud->vampireMode) hud->Vampire(25);
  if (hud && hud->armorHitSkillActive) hud->VampireArmor(25);
  // The quest is credited with the gun's plain damage, without the body part or critical factor.
  if (QuestController* quests = QuestController::instance()) quests->DamageEkle(damage);
  // Comes after the switch because Head Hunter may still have changed the factor in the record.
  box->Damage(values, hit.point, transform());
  if (!firstPerson || !hud) return;
  hud->EnergyBarAc();
  if (const PlayerNetwork* victim = box->playerNetwork.get())
    hud->targetBarFollower.target = victim->nameLabelTransform;
  // The routine keeps its own reference to the box, so a later hit that replaces tmp does not
  // redirect it.
  StartRoutine(BarDataUpdate(tmp));
}

engine::Routine FPSWeapon::BarDataUpdate(engine::Ref<HitBox> box) {
  // Reads the victim's health and armour again at each step, so changes arriving after the hit
  // still reach the bars. It ends early when the victim or the HUD is gone. The timer belongs to
  // the gun, so a new hit sets it back for a refresh already running.
  timerHPbar = 0.f;
  while (timerHPbar < kBarRefreshSeconds) {
    timerHPbar += kBarRefreshStep;
    const HitBox* target = box.get();
    const PlayerNetwork* victim = target ? target->playerNetwork.get() : nullptr;
    Nuvio_Control* hud = Nuvio_Control::Static();
    if (!victim || !hud) co_return;
    hud->energyBarScript.valueCurrent = victim->currentHP_remote;
    hud->armorBarScript.valueCurrent = victim->currentArmor_remote;
    co_await engine::WaitSeconds(kBarRefreshStep);
  }
}

void FPSWeapon::EnemyHit(const physics::RaycastHit& hit) {
  Nuvio_Control* hud = Nuvio_Control::Static();
  engine::GameObject& target = *hit.gameObject();
  const bool critical = CriticalHit();
  // The critical doubling comes first, then the part's multiplier: a damage of 40 becomes 80, and
  // with a multiplier of 3 it becomes 240.
  botDamage = static_cast<float>(critical ? damage * 2 : damage);
  // A collider without this component counts as an ordinary part with a multiplier of 1. Any other
  // value gets the stronger aim effect and red text.
  const Enemy_TakeDamage* intake = target.GetComponent<Enemy_TakeDamage>();
  const int multiplier = intake ? intake->damageMultiplier : 1;
  if (multiplier == 1) {
    if (hud) hud->StartAimHitEffect(false);
  } else {
    if (hud) hud->StartAimHitEffect(true);
    redText = true;
    botDamage *= static_cast<float>(multiplier);
  }
  ghostMessage = {botDamage, static_cast<float>(GameSettings::ourTeam)};
  // Sent before the health is read below, so the bar can show what the hit left.
  target.SendMessage("ProcessDamage", ghostMessage);
  if (hud) hud->Hud_Text_Goster(GeneralText(botDamage) + criticalString, redText);
  if (ParticleManager* effects = ParticleManager::Static()) effects->BloodParticle(hit.point, hit.normal);
  if (hud && hud->vampireMode) hud->Vampire(25);
  if (hud && hud->armorHitSkillActive) hud->VampireArmor(25);
  if (!firstPerson || !hud) return;
  hud->EnergyBarAc();
  // The hit may have ended the fighter's life; its hub and health stay on the object.
  if (Enemy_Master* hub = target.GetComponentInParent<Enemy_Master>()) {
    hud->targetBarFollower.target = hub->barTransform;
    if (const Enemy_Health* health = hub->GetComponent<Enemy_Health>()) {
      // Fighters can differ in full health, so the bar's maximum is set before its value.
      hud->energyBarScript.valueMax = health->maxHealth;
      BarDataUpdateAI(health->enemyHealth);
    }
  }
}

void FPSWeapon::BarDataUpdateAI(int health) {
  Nuvio_Control* hud = Nuvio_Control::Static();
  if (!hud) return;
  hud->energyBarScript.valueCurrent = health;
  // Clears the armour left on the bar by a soldier hit earlier.
  hud->armorBarScript.valueCurrent = 0;
}

void FPSWeapon::SpawnImpact(const std::string& templateName, const physics::RaycastHit& hit) const {
  // An empty name means that this surface has no effect. Otherwise the effect faces along the
  // surface normal and is removed after kImpactSeconds, even when it has no particle system to
  // play.
  if (templateName.empty()) return;
  engine::GameObject* effect = engine::Instantiate(templateName, hit.point, engine::LookRotation(hit.normal));
  if (!effect) return;
  if (audio::ParticleSystem* particles = effect->GetComponent<audio::ParticleSystem>()) particles->Play();
  engine::Destroy(effect, kImpactSeconds);
}

// ---- damage ---------------------------------------------------------------------------------------------

void FPSWeapon::DamageBelirle() {
  // The damage is the base value plus the upgrades up to the saved level, which is 0 when nothing
  // is saved. A missing room controller or an index outside its table falls back to a fixed
  // damage.
  const int saved = SaveManager::GetInt("SilahSeviye" + std::to_string(weaponIndex), 0);
  const RoomController* rc = GameSettings::rc.get();
  const WeaponStats* stats =
      rc && weaponIndex >= 0 && static_cast<std::size_t>(weaponIndex) < rc->weapons.size()
          ? &rc->weapons[static_cast<std::size_t>(weaponIndex)]
          : nullptr;
  if (stats) {
    // A saved level the table does not reach counts as the whole table.
    silahLevel = std::clamp(saved, 0, static_cast<int>(stats->upgradeDamage.size()));
    // The base and each upgrade are truncated separately: 20.5 with upgrades of 2.6 and 3.4 gives
    // 20 + 2 + 3 = 25, not 26. Summing first would change the damage.
    damage = static_cast<int>(stats->damage);
    for (int i = 0; i < silahLevel; ++i)
      damage += static_cast<int>(stats->upgradeDamage[static_cast<std::size_t>(i)]);
  } else {
    // With no table there is no upper limit to hold the level to; only negative values are raised
    // to 0.
    silahLevel = std::max(saved, 0);
    damage = kOutsideCatalogueDamage;
  }
  botDamage = static_cast<float>(damage);
  // Called last, once the level and both damage values are set.
  if (Nuvio_Control* hud = Nuvio_Control::Static()) hud->Start_Gun_SetCustomProperties();
}

// ---- routines -------------------------------------------------------------------------------------------

engine::Routine FPSWeapon::DoMuzzleFlash() {
  if (ui::MeshRenderer* flash = muzzleFlash.get()) flash->setEnabled(true);
  if (ui::MeshRenderer* line = bulletLine.get()) line->setEnabled(true);
  if (firstPerson) {
    if (audio::ParticleSystem* glow = muzzleIsiParticle.get()) glow->Play();
    if (audio::ParticleSystem* smoke = smokeIsiParticle.get()) smoke->Play();
  }
  // A random turn about the flash's own axis keeps successive flashes from looking alike.
  const int turn = engine::Random::Range(-360, 360);
  if (engine::GameObject* t = muzzleFlashTransform.get())
    t->transform().Rotate(engine::vec3::up, static_cast<float>(turn), engine::Space::Self);
  co_await engine::WaitSeconds(kMuzzleFlashSeconds);
  // The references are fetched again because the renderers may have gone during the wait.
  if (ui::MeshRenderer* flash = muzzleFlash.get()) flash->setEnabled(false);
  if (ui::MeshRenderer* line = bulletLine.get()) line->setEnabled(false);
}

engine::Routine FPSWeapon::ReduceSpreadOverTime() {
  // FireOneShot starts this routine before adding the shot's spread; the wait puts the first check
  // after that addition.
  co_await engine::EndOfFrame{};
  while (bulletSpread > 0.001f) {
    // Removes a share of what is left each frame: with a cooldown of 0.2 and a frame of 0.016 that
    // is 8 %. The spread therefore only approaches zero, and the loop stops at 0.001.
    bulletSpread = engine::Lerp(bulletSpread, 0.f, engine::Time::deltaTime() / timeToSpreadCooldown);
    co_await engine::NextFrame{};
  }
  // It must be exactly 0, since FireOneShot starts the next recovery only from that value.
  bulletSpread = 0.f;
}

engine::Routine FPSWeapon::AutoFire() {
  // One routine looping rather than one started per step: a stop of its handle ends the auto-fire.
  for (;;) {
    // Each round casts along the aim without a range limit and works the trigger through
    // GameSettings::mobileFiring; the shots themselves are not fired here.
    Vec3 origin{0.f}, direction{0.f};
    RayGeometry(origin, direction);
    physics::RaycastHit hit;
    bool hold = false;
    if (wSettings && CastRay(origin, direction, physics::kInfinity, hit) && hit.gameObject()) {
      const bool target = IsTarget(*hit.gameObject());
      const PlayerWeapons* manager = playerWeapons.get();
      const PlayerWeapons::WeaponSet* entry =
          manager && weaponIndex >= 0 && static_cast<std::size_t>(weaponIndex) < manager->totalWeapons.size()
              ? manager->totalWeapons[static_cast<std::size_t>(weaponIndex)]
              : nullptr;
      // A sniper has to charge on the target before it fires. An index outside the manager's list
      // gives no entry and is handled like an ordinary gun.
      if (entry && entry->sniper != 0) {
        ui::Slider* slider = nullptr;
        if (Nuvio_Control* hud = Nuvio_Control::Static()) slider = hud->fireSlider.get();
        // Grows in each round whose ray hits something, on target or not, so time spent off target
        // also counts towards the fire rate.
        fireTimer += 0.1f;
        // During a reload the charge, the slider and the trigger stay as they are.
        if (!isReloading) {
          if (target) {
            bool fired = false;
            if (fireTimer >= wSettings->fireRate) {
              // Five rounds on target fill the charge: 0.2, 0.4, 0.6, 0.8, 1. The trigger is then
              // pulled and both timers start again from 0.
              sniperTimer += 0.2f;
              if (slider) slider->setValue(sniperTimer);
              if (sniperTimer >= 1.f) {
                GameSettings::mobileFiring = true;
                if (slider) slider->setValue(0.f);
                sniperTimer = 0.f;
                fireTimer = 0.f;
                fired = true;
              }
            }
            // Releases the trigger in the rounds that did not fire; without the flag, the pull
            // made just above would be undone at once.
            if (!fired) GameSettings::mobileFiring = false;
          } else {
            // Off target the charge drains twenty times slower than it fills, so a brief slip
            // costs little: from 0.8, ten rounds leave about 0.7.
            sniperTimer = std::max(0.f, sniperTimer - 0.01f);
            if (slider) slider->setValue(sniperTimer);
            GameSettings::mobileFiring = false;
          }
        }
      } else if (target) {
        GameSettings::mobileFiring = true;
        hold = true;
      } else {
        GameSettings::mobileFiring = false;
      }
    }
    // An ordinary gun on target keeps the trigger down for this extra time before the aim is
    // checked again.
    if (hold) co_await engine::WaitSeconds(kAutoFireHold);
    co_await engine::WaitSeconds(kAutoFireStep);
  }
}

// ---- sounds and clips ------------------------------------------------------------------------------------

void FPSWeapon::PlayClip(const std::string& clipName, float seconds) {
  // Plays a clip from its start, stretched or squeezed to the given seconds: a clip of 1.5 s asked
  // to last 3 s runs at speed 0.5. With 0 seconds it runs at normal speed. An empty or unknown
  // name leaves the current animation alone.
  anim::ClipPlayer* clips = animationController.get();
  anim::ClipState* clip = clips && !clipName.empty() ? clips->state(clipName) : nullptr;
  if (!clip) return;
  // Without the rewind, a shot fired while the clip still runs would not restart it.
  clips->Rewind(clipName);
  clip->setSpeed(seconds > 0.f ? clip->length() / seconds : 1.f);
  clip->setTime(0.f);
  clips->Play(clipName);
}

void FPSWeapon::PlaySound(const std::string& clipName) {
  audio::AudioSource* source = audioSource.get();
  if (!source) return;
  // The gun has a single source, so a new sound cuts off the one before.
  source->Stop();
  audio::ClipRef clip;
  if (!clipName.empty()) {
    audio::ClipLibrary& library = audio::ClipLibrary::Current();
    clip = library.Find(clipName);
    // Registered only when the library does not find the name. An empty name skips the lookup and
    // leaves the source without a clip.
    if (!clip) clip = library.Register(clipName);
  }
  source->clip = clip;
  source->Play();
}
