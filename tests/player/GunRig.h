// A soldier's weapons without the soldier: one client engine holding a view camera at eye height looking
// along +Z, its weapon manager with guns made from a few records, a HUD, and a match controller that only
// carries the weapon catalogue (its object stays inactive, so it does nothing else), a gun camera, and
// the HUD's aim button, sniper scope and screenshot button. The touch flags are reset for every rig. Targets
// are static boxes; a DamageProbe on one records the "ProcessDamage" it gets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/Enemy_TakeDamage.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "match/Nuvio_Control.h"
#include "match/RoomController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "player/FPSController.h"
#include "player/FPSWeapon.h"
#include "player/PlayerWeapons.h"

namespace guntest {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using FireType = PlayerWeapons::FireType;

inline constexpr float kEye = 1.6f;

// One weapon record of the rig.
struct Gun {
  FireType type = FireType::MachineGun;
  float fireRate = 0.1f;
  int clip = 30;
  int reserve = 150;
  float deploy = 0.5f;
  float reload = 1.f;
  int sniper = 0;
  int gunID = 3;
  PlayerWeapons::AimType aim = PlayerWeapons::AimType::None;
  float aimFOV = GameSettings::kDefaultFOV;
  std::string scope = "";  // the scope sprite's name
};

// Records every "ProcessDamage" its object receives.
class DamageProbe : public engine::Component {
  ENGINE_NAMED_METHODS(DamageProbe, engine::Component) {
    t.Add("ProcessDamage", &DamageProbe::ProcessDamage);
  }

 public:
  std::vector<std::vector<float>> messages;
  void ProcessDamage(const std::vector<float>& m) { messages.push_back(m); }
};

class GunRig {
 public:
  GunRig(std::vector<Gun> primaries, std::vector<Gun> secondaries = {}, std::vector<Gun> specials = {})
      : e(engine::EngineConfig::WithSeed(7)) {
    GameSettings::mobileFiring = false;
    GameSettings::mobileReloading = false;
    GameSettings::mobileAiming = false;
    GameSettings::menuOpened = false;
    GameSettings::switchWeaponIndex = 1;
    GameSettings::defaultFOV = GameSettings::currentFOV = GameSettings::kDefaultFOV;
    GameSettings::currentScopeTexture = nullptr;
    GameSettings::ourTeam = 1;
    {
      Engine::ConstructionScope scope(e);
      e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
      hud = e.CreateGameObject("HUD")->AddComponent<Nuvio_Control>();
      hud->aimButtonGO = e.CreateGameObject("AimButton", &hud->transform());
      hud->sniperScope = e.CreateGameObject("SniperScope", &hud->transform());
      hud->sniperScope->SetActive(false);
      hud->screenShotGo = e.CreateGameObject("ScreenShot", &hud->transform());
      hud->screenShotGo->SetActive(false);
      GameObject* match = e.CreateGameObject("Match");
      match->SetActive(false);
      rc = match->AddComponent<RoomController>();
      GameSettings::rc = rc;

      GameObject* soldier = e.CreateGameObject("Soldier");
      move = soldier->AddComponent<FPSController>();
      cam = e.CreateGameObject("WeaponCamera", &soldier->transform());
      cam->transform().setLocalPosition(Vec3(0.f, kEye, 0.f));
      cam->AddComponent<engine::Camera>();
      GameObject* holder = e.CreateGameObject("Weapons", &cam->transform());
      weapons = holder->AddComponent<PlayerWeapons>();
      weapons->playerCamera = cam;
      weapons->gunCamera = e.CreateGameObject("GunCamera", &cam->transform())->AddComponent<engine::Camera>();
      weapons->firstPersonAudioSource = holder->AddComponent<audio::AudioSource>();
      weapons->fpsController = move;
      Fill(weapons->primaryWeapons, primaries, "P");
      Fill(weapons->secondaryWeapons, secondaries, "S");
      Fill(weapons->specialWeapons, specials, "X");
    }
    weapons->QuickSetup(true);
    // The HUD's set-up, at the first step, reads these: an ordinary match (no tutorial) with guns fired
    // on the trigger.
    engine::Engine::CurrentScope current(e);
    SaveManager::SetInt("Tutor", 1);
    SaveManager::SetInt("FireOption", 1);
  }

  // The fire option the HUD's set-up reads at the first step: automatic fire on or off.
  void AutoFireOption(bool on) {
    engine::Engine::CurrentScope current(e);
    SaveManager::SetInt("FireOption", on ? 0 : 1);
  }

  // The gun in hand; fails the test without one.
  FPSWeapon& gun() {
    FPSWeapon* g = weapons->currentSelectedWeapon.get();
    EXPECT_NE(g, nullptr);
    return *g;
  }

  void Step(int frames = 1, float dt = 1.f / 60.f) { e.StepFrames(frames, dt); }
  // Steps until the gun in hand has finished its take-in.
  void Ready(float dt = 1.f / 60.f) {
    for (int i = 0; i < 600 && !(weapons->currentSelectedWeapon && gun().doneTaking); ++i) Step(1, dt);
    ASSERT_TRUE(gun().doneTaking);
  }

  // One press of the fire button, held for a frame.
  void Press() {
    GameSettings::mobileFiring = true;
    Step();
  }
  // The match catalogue: `count` weapon indices of base `damage` with the upgrade table `upgrades`.
  void Catalogue(float damage, std::vector<float> upgrades = {}, int count = 3) {
    rc->weapons.assign(static_cast<std::size_t>(count), WeaponStats());
    for (WeaponStats& w : rc->weapons) {
      w.damage = damage;
      w.upgradeDamage = upgrades;
    }
  }

  GameObject* Target(const std::string& tag, const Vec3& pos, const Vec3& size = Vec3(1.f)) {
    GameObject* go = e.CreateGameObject(tag + "Target");
    go->setTag(tag);
    go->transform().setPosition(pos);
    go->AddComponent<physics::BoxCollider>()->setSize(size);
    return go;
  }
  // A bot's hit collider: tagged "HitBox" with the intake's multiplier and a probe.
  DamageProbe* BotPart(const Vec3& pos, int multiplier, const Vec3& size = Vec3(1.f)) {
    GameObject* go = Target("HitBox", pos, size);
    go->AddComponent<Enemy_TakeDamage>()->damageMultiplier = multiplier;
    return go->AddComponent<DamageProbe>();
  }

  Engine e;
  Nuvio_Control* hud = nullptr;
  RoomController* rc = nullptr;
  FPSController* move = nullptr;
  GameObject* cam = nullptr;
  PlayerWeapons* weapons = nullptr;

 private:
  void Fill(std::vector<PlayerWeapons::WeaponSet>& list, const std::vector<Gun>& guns,
            const std::string& prefix) {
    for (std::size_t i = 0; i < guns.size(); ++i) {
      const Gun& g = guns[i];
      PlayerWeapons::WeaponSet s;
      s.fireType = g.type;
      s.fireRate = g.fireRate;
      s.bulletsPerClip = g.clip;
      s.reserveBullets = g.reserve;
      s.timeToDeploy = g.deploy;
      s.reloadTime = g.reload;
      s.sniper = g.sniper;
      s.gunID = g.gunID;
      s.aimType = g.aim;
      s.aimFOV = g.aimFOV;
      s.scopeTexture = g.scope;
      s.fireSound = "fire";
      s.reloadSound = "reload";
      s.takeInSound = "takeIn";
      GameObject* go = e.CreateGameObject(prefix + std::to_string(i), &weapons->transform());
      auto* gun = go->AddComponent<FPSWeapon>();
      gun->firstPerson = true;
      gun->fpsAnimations = {"idle", "fire", "reload", "deploy"};
      auto* clips = go->AddComponent<anim::ClipPlayer>();
      for (const char* name : {"idle", "fire", "reload", "deploy"})
        clips->AddClip(std::make_shared<anim::AnimationClip>(name, 0.5f));
      s.firstPersonWeapon = gun;
      list.push_back(s);
    }
  }
};

}  // namespace guntest
