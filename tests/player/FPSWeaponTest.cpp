// One gun on the rig's view camera (tests/player/GunRig.h): the shot loop against the frame rate, the
// trigger of each fire type, the take-in, the magazine and its reload, spread and pellets, critical and
// head-collider hits on a bot's collider with scripted draws, the gun's damage from its upgrade level,
// the impacts and the automatic fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_NavPursue.h"
#include "ai/Enemy_NavWander.h"
#include "ai/Enemy_Reset.h"
#include "core/sound/ParticleManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/HitBox.h"
#include "player/PlayerNetwork.h"
#include "player/WeaponCatalogue.h"
#include "scenes/SoldierTemplateBuilder.h"
#include "tests/ai/EnemyWorld.h"
#include "tests/player/GunRig.h"

using namespace guntest;

namespace {

// Shots fired in each of `frames` frames of `dt` with the trigger held.
std::vector<int> ShotsPerFrame(GunRig& rig, int frames, float dt) {
  std::vector<int> shots;
  // The flag stays set when the function returns, so a caller that goes on stepping keeps the
  // trigger held unless the loadout has taken the press, as it does for a pistol.
  GameSettings::mobileFiring = true;
  for (int i = 0; i < frames; ++i) {
    // Shots are counted as the fall of the magazine. A reload finishing inside the counted frames
    // would spoil the sum, so the callers use a gun without a reserve or one that cannot run dry
    // here.
    const int before = rig.gun().bulletsLeft;
    rig.Step(1, dt);
    shots.push_back(before - rig.gun().bulletsLeft);
  }
  return shots;
}

int Sum(const std::vector<int>& v) {
  return std::accumulate(v.begin(), v.end(), 0);
}

}  // namespace

// ---- the shot loop and the trigger ---------------------------------------------------------------------

TEST(FPSWeapon, AHeldMachineGunFiresAsOftenAsItsFireRateAllowsAtAnyFrameRate) {
  struct Case {
    // firstFrame is the number of shots in the frame of the press and total the number over all
    // held frames. With a fire rate of 0.5 s and frames of 0.25 s, frames 1, 3, 5, 7 and 9 fire,
    // which makes 5 in 9 frames.
    float fireRate, dt;
    int frames;
    int firstFrame, total;
  };
  // The held frames end between two due shots, so the total does not hang on a rounding.
  const std::vector<Case> cases = {
      {0.05f, 0.05f, 20, 1, 20},       // 20 frames a second: once per frame
      {0.05f, 0.1f, 10, 2, 20},        // 10 frames a second: twice in every frame
      {0.1f, 1.f / 60.f, 63, 1, 11},   // 60 frames a second: every sixth frame
      {0.05f, 1.f / 30.f, 31, 1, 21},  // two shots in three frames
      {0.5f, 0.25f, 9, 1, 5},          // a slow gun at 4 frames a second: every other frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fire rate " << c.fireRate << " at " << 1.f / c.dt << " fps");
    // 1000 rounds outlast every case and there is no reserve, so neither an empty magazine nor a
    // reload can change the count.
    GunRig rig({{FireType::MachineGun, c.fireRate, 1000, 0}});
    rig.Step(1, c.dt);
    rig.Ready(c.dt);
    rig.Step(20, c.dt);  // a gun at rest fires its first shot in the frame of the press
    const std::vector<int> shots = ShotsPerFrame(rig, c.frames, c.dt);
    EXPECT_EQ(shots[0], c.firstFrame);
    // In these cases the frame is a whole multiple of the fire rate, once or twice, so equal
    // counts are required in each frame. With shorter frames some frames fire nothing and only the
    // sum is checked.
    if (c.dt >= c.fireRate) {
      EXPECT_EQ(*std::min_element(shots.begin(), shots.end()), shots[0]) << "the same in every frame";
      EXPECT_EQ(*std::max_element(shots.begin(), shots.end()), shots[0]);
    }
    EXPECT_EQ(Sum(shots), c.total) << testing::PrintToString(shots);
  }
}

TEST(FPSWeapon, APistolFiresOncePerPressAndAMachineGunUntilReleaseOrAnEmptyMagazine) {
  GunRig rig({{FireType::Pistol, 0.1f, 12, 24}, {FireType::MachineGun, 0.1f, 5, 0}});
  rig.Step();
  rig.Ready();
  // A held second at a fire rate of 0.1 s would allow about ten shots, so a single one shows that
  // the press and not the rate limits a pistol.
  const std::vector<int> pistol = ShotsPerFrame(rig, 60, 1.f / 60.f);
  EXPECT_EQ(Sum(pistol), 1) << "one press, held a second, fires once";
  EXPECT_FALSE(GameSettings::mobileFiring) << "the loadout took the press";
  EXPECT_FALSE(rig.weapons->isFiring);

  // Changing selectedPrimary alone does not change the gun in hand here. The test leaves the
  // primary slot and comes back, which brings up the newly chosen entry.
  rig.weapons->selectedPrimary = 1;
  GameSettings::switchWeaponIndex = 2;
  rig.Step();
  GameSettings::switchWeaponIndex = 1;  // back to the primary slot, now entry 1
  rig.Step();
  rig.Ready();
  GameSettings::mobileFiring = true;
  rig.Step(1);
  EXPECT_TRUE(rig.weapons->isFiring) << "automatic fire is replicated";
  // With the step above this makes nine frames. At 0.1 s, or six frames, between shots, the first
  // and the seventh fire, which leaves 3 of 5.
  rig.Step(8);
  EXPECT_EQ(rig.gun().bulletsLeft, 3);
  GameSettings::mobileFiring = false;
  rig.Step(30);
  EXPECT_EQ(rig.gun().bulletsLeft, 3) << "released";
  EXPECT_FALSE(rig.weapons->isFiring);
  GameSettings::mobileFiring = true;
  // One second is room for about ten shots, but just three rounds are left, so the magazine and
  // not the time ends the fire.
  rig.Step(60);
  EXPECT_EQ(rig.gun().bulletsLeft, 0);
  EXPECT_FALSE(rig.weapons->isFiring) << "an empty magazine stops the automatic fire";
  EXPECT_FALSE(rig.gun().isReloading) << "no reserve, no reload";
}

TEST(FPSWeapon, SeveralShotsInOneFrameStopAtTheOneThatEmptiesTheMagazine) {
  GunRig rig({{FireType::MachineGun, 0.01f, 3, 30}});
  rig.Step();
  rig.Ready();
  // Lets the gun come to rest, so the long frame below starts from a fresh press.
  rig.Step(5);
  GameSettings::mobileFiring = true;
  rig.Step(1, 0.1f);  // ten shots' worth of time
  EXPECT_EQ(rig.gun().bulletsLeft, 0);
  // The reload has begun in the same frame, yet the reserve is untouched, because rounds change
  // place at the end of a reload and not at its start.
  EXPECT_EQ(rig.gun().reserveBulletsLeft, 30);
  EXPECT_TRUE(rig.gun().isReloading);
  GameSettings::mobileFiring = false;
  rig.Step(120);
  // The sum is checked because a reload can only shift rounds between the two counts. 33 rounds
  // less the 3 fired leaves 30; a shot loop running on past the empty magazine would break this.
  EXPECT_EQ(rig.gun().bulletsLeft + rig.gun().reserveBulletsLeft, 30) << "no round is made up";
}

TEST(FPSWeapon, EachShotKicksTheViewWidensTheCrosshairAndFlashesTheMuzzleFor005Seconds) {
  GunRig rig({{FireType::Shotgun, 0.3f, 8, 0}, {FireType::Pistol, 0.1f, 12, 0}});
  // The gun is fetched from its record because nothing is in hand before the first step. The flash
  // parts must be attached by then, as that step deploys the gun and the deploy hides the flash.
  FPSWeapon* shotgun = rig.weapons->primaryWeapons[0].firstPersonWeapon.get();
  GameObject* flashGO = rig.e.CreateGameObject("MuzzleFlash", &shotgun->transform());
  shotgun->muzzleFlash = flashGO->AddComponent<ui::MeshRenderer>();
  shotgun->muzzleIsiParticle = flashGO->AddComponent<audio::ParticleSystem>();
  shotgun->smokeIsiParticle = flashGO->AddComponent<audio::ParticleSystem>();
  rig.Step();
  rig.Ready();
  EXPECT_FALSE(shotgun->muzzleFlash->enabled()) << "hidden at deploy";

  // Recording starts just before the press, so that entry 0 of the integer draws is the turn of
  // the flash.
  rig.e.random().RecordDraws(true);
  rig.Press();
  EXPECT_EQ(rig.rc->distance, FPSWeapon::kCrosshairSpread);
  EXPECT_EQ(rig.move->firstPersonViewRotation, Vec3(-1.95f, 1.95f, 0.f));
  ASSERT_FALSE(rig.e.random().intDraws().empty());
  const engine::RandomGenerator::IntDraw turn = rig.e.random().intDraws()[0];
  EXPECT_EQ(turn.min, -360);
  EXPECT_EQ(turn.max, 360);
  EXPECT_TRUE(shotgun->muzzleFlash->enabled());
  EXPECT_EQ(shotgun->muzzleIsiParticle->playCount(), 1);
  EXPECT_EQ(shotgun->smokeIsiParticle->playCount(), 1);
  // The comparison is made between rotations and not angles, since the draw reaches from -360 to
  // 360 and the same orientation can come from different numbers.
  EXPECT_NEAR(engine::AngleBetween(flashGO->transform().localRotation(),
                                   engine::AngleAxis(static_cast<float>(turn.result), engine::vec3::up)),
              0.f, 0.01f)
      << "turned about its own up axis";
  // 0.05 s is three frames at 60 a second: the flash must still show two frames after the press
  // and be gone after four.
  rig.Step(2);
  EXPECT_TRUE(shotgun->muzzleFlash->enabled());
  rig.Step(2);
  EXPECT_FALSE(shotgun->muzzleFlash->enabled()) << "off after 0.05 s";

  rig.move->isCrouching = true;
  rig.weapons->selectedPrimary = 1;
  GameSettings::switchWeaponIndex = 2;
  rig.Step();
  GameSettings::switchWeaponIndex = 1;
  rig.Step();
  rig.Ready();
  rig.Press();
  // Standing, the same kick would be twice this, 0.41 on each axis.
  EXPECT_EQ(rig.move->firstPersonViewRotation, Vec3(-0.205f, 0.205f, 0.f))
      << "a pistol's kick, halved crouching";
}

// ---- take-in, magazine, reload ----------------------------------------------------------------------

TEST(FPSWeapon, TheFirstShotComesOnlyOnceTheTakeInHasRunItsTime) {
  // The fifth value is the take-in time of half a second, five times the fire rate, so a shot let
  // through by the rate alone would come clearly too early.
  GunRig rig({{FireType::MachineGun, 0.1f, 30, 150, 0.5f}});
  GameSettings::mobileFiring = true;  // held from the switch on
  rig.Step();
  // Read after the step that puts the gun in hand, so the wait is measured from the switch. The
  // loop below also gives up after two seconds, which turns a gun that never fires into a failed
  // check and not an endless test.
  const float switched = engine::Time::time();
  EXPECT_FALSE(rig.gun().doneTaking);
  while (rig.gun().bulletsLeft == 30 && engine::Time::time() < switched + 2.f) rig.Step();
  const float firstShot = engine::Time::time();
  EXPECT_GE(firstShot - switched, 0.5f);
  EXPECT_LT(firstShot - switched, 0.5f + 2.5f / 60.f) << "the frame the take-in ends, or the next";
  EXPECT_TRUE(rig.gun().doneTaking);
}

TEST(FPSWeapon, TheFirstDeployTakesTheRecordsCountsAndTimesAndTheRespawnPutsThemBack) {
  // The first record holds 0, -1 and 0 as its fire rate, take-in time and reload time. The deploy
  // raises each to 0.01 in the record itself, as checked below.
  GunRig rig({{FireType::MachineGun, 0.f, 30, 150, -1.f, 0.f}, {FireType::Pistol, 0.2f, 12, 36}});
  FPSWeapon* second = rig.weapons->primaryWeapons[1].firstPersonWeapon.get();
  // A gun that has not been deployed still has default counts of zero. Writing them back would
  // wipe the record's magazine size before the first deploy could read it.
  second->AmmoReset();
  EXPECT_EQ(rig.weapons->primaryWeapons[1].bulletsPerClip, 12) << "nothing to put back before a deploy";
  EXPECT_EQ(second->bulletsLeft, 0);

  rig.Step();
  FPSWeapon& gun = rig.gun();
  const PlayerWeapons::WeaponSet& record = *gun.wSettings;
  // The addresses are compared, because a gun working on a copy would pass every value check at
  // first and then leave the list's record behind after a shot.
  EXPECT_EQ(&record, &rig.weapons->primaryWeapons[0]) << "the gun writes into the list's record";
  EXPECT_EQ(gun.bulletsLeft, 30);
  EXPECT_EQ(gun.reserveBulletsLeft, 150);
  EXPECT_EQ(gun.defaultBulletsPerClip, 30);
  EXPECT_EQ(gun.defaultReserveBulelts, 150);
  EXPECT_EQ(record.fireRate, 0.01f);
  EXPECT_EQ(record.timeToDeploy, 0.01f);
  EXPECT_EQ(record.reloadTime, 0.01f);
  rig.Ready();
  rig.Step(2);
  GameSettings::mobileFiring = true;
  // A frame of 0.05 s at a fire rate of 0.01 fires several shots. The exact number is not the
  // point here, so it is kept in `left` and compared from then on.
  rig.Step(1, 0.05f);
  GameSettings::mobileFiring = false;
  rig.Step();
  const int left = gun.bulletsLeft;
  EXPECT_LT(left, 30);
  EXPECT_EQ(record.bulletsPerClip, left) << "the HUD reads the live magazine from the record";

  // Switching away and back keeps the counts: only the first deploy reads the record.
  rig.weapons->selectedPrimary = 1;
  GameSettings::switchWeaponIndex = 2;
  rig.Step();
  GameSettings::switchWeaponIndex = 1;
  rig.Step();
  rig.weapons->selectedPrimary = 0;
  GameSettings::switchWeaponIndex = 2;
  rig.Step();
  GameSettings::switchWeaponIndex = 1;
  rig.Step();
  EXPECT_EQ(&rig.gun(), &gun);
  EXPECT_EQ(gun.bulletsLeft, left);

  // Both counts now differ from their defaults, so the reset has to restore each of them, in the
  // gun and in the record.
  gun.reserveBulletsLeft = 7;
  gun.AmmoReset();
  EXPECT_EQ(gun.bulletsLeft, 30);
  EXPECT_EQ(gun.reserveBulletsLeft, 150);
  EXPECT_EQ(record.bulletsPerClip, 30);
  EXPECT_EQ(record.reserveBullets, 150);
}

TEST(FPSWeapon, AReloadMovesRoundsFromTheReserveNeverMakesAnyUpAndClosesTheScope) {
  struct Case {
    const char* name;
    int magazine, reserve;
    bool scoped;  // looking through the sniper scope when the reload is asked for
    int afterMagazine, afterReserve;
  };
  // The rounds moved are the smaller of the free space and the reserve. With 7 of 30 and 10 in
  // reserve, 23 would fit but 10 exist, giving 17 and 0; with 10 of 30 and 100 in reserve, 20
  // move, giving 30 and 80. Where that number is zero, no reload starts and an open scope stays
  // open.
  const std::vector<Case> cases = {
      {"7 of 30 with 10 in reserve", 7, 10, false, 17, 0},
      {"empty with 12 in reserve", 0, 12, false, 12, 0},
      {"empty with 150 in reserve", 0, 150, false, 30, 120},
      {"10 of 30 with 100 in reserve", 10, 100, false, 30, 80},
      {"a full magazine asks for nothing", 30, 100, false, 30, 100},
      {"an empty reserve gives nothing", 5, 0, false, 5, 0},
      {"a scoped reload closes the scope", 10, 100, true, 30, 80},
      {"a scoped full magazine keeps the scope", 30, 100, true, 30, 100},
      {"a scoped empty reserve keeps the scope", 5, 0, true, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reload time is 1 s. The aim values at the end give the gun a scope picture, which the
    // scoped cases need.
    GunRig rig({{FireType::MachineGun, 0.1f, 30, 150, 0.2f, 1.f, 0, 3, PlayerWeapons::AimType::CameraOnly,
                 20.f, "scope"}});
    rig.Step();
    rig.Ready();
    FPSWeapon& gun = rig.gun();
    // Set after the deploy, because the first deploy overwrites both counts with those of the
    // record.
    gun.bulletsLeft = c.magazine;
    gun.reserveBulletsLeft = c.reserve;
    if (c.scoped) {
      GameSettings::mobileAiming = true;
      rig.Step();
      ASSERT_TRUE(rig.hud->sniperScope->activeSelf());
    }
    GameSettings::mobileReloading = true;
    rig.Step();
    EXPECT_FALSE(GameSettings::mobileReloading) << "the request is taken";
    // Derived from the table: in these cases the magazine changes exactly when a reload is
    // expected, so no separate column is needed.
    const bool reloads = c.afterMagazine != c.magazine;
    EXPECT_EQ(gun.isReloading, reloads);
    // The aim state, the scope picture, the gun camera and the scope texture must change together.
    // One left behind would show the gun over the scope, or a scope with nobody aiming.
    EXPECT_EQ(rig.weapons->isAimed, c.scoped && !reloads);
    EXPECT_EQ(rig.hud->sniperScope->activeSelf(), c.scoped && !reloads);
    EXPECT_EQ(rig.weapons->gunCamera->enabled(), !(c.scoped && !reloads));
    EXPECT_EQ(GameSettings::currentScopeTexture != nullptr, c.scoped && !reloads);
    // With the request frame this makes 59 frames, just short of the one-second reload; the four
    // steps after the check carry it past.
    rig.Step(58);
    EXPECT_EQ(gun.bulletsLeft, c.magazine) << "not before the reload time";
    rig.Step(4);
    EXPECT_FALSE(gun.isReloading);
    EXPECT_EQ(gun.bulletsLeft, c.afterMagazine);
    EXPECT_EQ(gun.reserveBulletsLeft, c.afterReserve);
    if (reloads) {
      EXPECT_EQ(gun.wSettings->bulletsPerClip, c.afterMagazine);
      EXPECT_EQ(gun.wSettings->reserveBullets, c.afterReserve);
      EXPECT_FALSE(rig.weapons->isAimed) << "the aim stays closed after the reload";
    }
  }
}

TEST(FPSWeapon, ARefillAddsOneMagazineToTheReserveUpToItsSizeAndLeavesTheMagazine) {
  struct Case {
    const char* name;
    int reserveBefore;
    bool added;
    int reserveAfter;
  };
  // The new reserve is the old one plus a magazine of 30, capped at the 150 of the first deploy:
  // 140 + 30 = 170 is cut to 150. The magazine itself plays no part in the sum.
  const std::vector<Case> cases = {
      {"140 of 150 tops up to 150", 140, true, 150},
      {"a full reserve takes nothing", 150, false, 150},
      {"an empty reserve gets one magazine", 0, true, 30},
      {"120 gets one magazine exactly", 120, true, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GunRig rig({{FireType::MachineGun, 0.1f, 30, 150}});
    FPSWeapon* gun = rig.weapons->primaryWeapons[0].firstPersonWeapon.get();
    // The cap is taken from the record at the first deploy. Until then it is zero, so even an
    // empty reserve counts as full.
    EXPECT_FALSE(gun->RefillAmmo()) << "before its first deploy the gun has no reserve size";
    EXPECT_EQ(gun->reserveBulletsLeft, 0);
    rig.Step();
    // Written straight into the gun, so the record does not know of the 4 yet. That the record
    // shows 4 after a successful refill proves that the refill writes both counts and not just the
    // reserve.
    gun->bulletsLeft = 4;
    gun->reserveBulletsLeft = c.reserveBefore;
    EXPECT_EQ(gun->RefillAmmo(), c.added);
    EXPECT_EQ(gun->reserveBulletsLeft, c.reserveAfter);
    EXPECT_EQ(gun->bulletsLeft, 4);
    // The record is checked only for a refill that added something, since the counts set by hand
    // above reach it through that refill.
    if (c.added) {
      EXPECT_EQ(gun->wSettings->reserveBullets, c.reserveAfter) << "the HUD reads the record";
      EXPECT_EQ(gun->wSettings->bulletsPerClip, 4);
    }
  }
  GunRig rig({{FireType::MachineGun, 0.1f, 30, 150}});
  rig.Step();
  FPSWeapon& gun = rig.gun();
  gun.reserveBulletsLeft = 140;
  EXPECT_TRUE(gun.RefillAmmo());
  EXPECT_FALSE(gun.RefillAmmo()) << "the second refill finds the reserve full";
  EXPECT_EQ(gun.reserveBulletsLeft, 150);
}

// ---- the billboard ray ----------------------------------------------------------------------------------

TEST(FPSWeapon, TheScreenshotButtonShowsWhileTheNearestHitAheadIsABillboardLookingEveryTenthOfASecond) {
  GunRig rig({{FireType::MachineGun, 0.1f, 30, 150}});
  GameObject* billboard = rig.Target("Reklam", Vec3(0.f, kEye, 5000.f), Vec3(50.f));
  // Brings the new collider's pose into the physics world before a ray is cast. Without it a look
  // in the coming step could miss the billboard.
  physics::Physics::SyncTransforms();
  rig.Step();
  GameObject* button = rig.hud->screenShotGo.get();
  EXPECT_TRUE(button->activeSelf()) << "far beyond the bullets' range, the ray looks at the deploy";

  auto frameOfChange = [&](bool shown) {
    // Steps first and looks afterwards, so the result is the number of frames until the change,
    // starting at 1. The result -1 after half a second without a change fails each of the checks
    // made on it.
    for (int i = 1; i <= 30; ++i) {
      rig.Step();
      if (button->activeSelf() == shown) return i;
    }
    return -1;
  };
  // A wall in front hides the billboard; the next look comes 0.1 s after the last.
  GameObject* wall = rig.Target("Metal", Vec3(0.f, kEye, 10.f));
  physics::Physics::SyncTransforms();
  const int hidden = frameOfChange(false);
  // The wall appears at an unknown point between two looks, so the change may come in the very
  // next frame. The upper limit is 0.1 s, six frames, plus one for rounding.
  EXPECT_GE(hidden, 1);
  EXPECT_LE(hidden, 7);
  wall->SetActive(false);
  const int shownAgain = frameOfChange(true);
  // This time the count starts right after a look, the one that hid the button, so nearly a whole
  // interval has to pass before the next.
  EXPECT_GE(shownAgain, 5) << "no look in between";
  EXPECT_LE(shownAgain, 7);

  // Looking away from it, or at nothing, hides the button.
  rig.cam->transform().setLocalRotation(engine::EulerToQuat(Vec3(0.f, 90.f, 0.f)));
  // From here on it matters only that the change comes within the thirty frames, not when.
  EXPECT_GT(frameOfChange(false), 0);
  rig.cam->transform().setLocalRotation(engine::IdentityQuat());
  EXPECT_GT(frameOfChange(true), 0);
  billboard->SetActive(false);
  EXPECT_GT(frameOfChange(false), 0);
}

TEST(FPSWeapon, TheShotThatEmptiesTheMagazineReloadsHalfASecondLaterAndADeployStopsIt) {
  GunRig rig({{FireType::MachineGun, 0.05f, 30, 150, 0.2f, 1.f}, {FireType::Pistol, 0.2f, 12, 36}});
  rig.Step();
  rig.Ready();
  FPSWeapon& gun = rig.gun();
  GameSettings::mobileFiring = true;
  while (gun.bulletsLeft > 0) rig.Step(1, 0.05f);
  const float emptied = engine::Time::time();
  // The gun counts as reloading from the emptying shot on, through the half second of waiting as
  // well, which is why a request made in that time is not taken.
  EXPECT_TRUE(gun.isReloading);
  GameSettings::mobileReloading = true;
  rig.Step();
  EXPECT_TRUE(GameSettings::mobileReloading) << "no request is sent while reloading";
  // Cleared by hand because it was not taken; left set, it would remain as a pending request once
  // this reload is over.
  GameSettings::mobileReloading = false;
  while (gun.isReloading && engine::Time::time() < emptied + 3.f) rig.Step();
  EXPECT_NEAR(engine::Time::time() - emptied, 1.5f, 2.f / 60.f) << "0.5 s, then the reload time";
  EXPECT_EQ(gun.bulletsLeft, 30);
  EXPECT_EQ(gun.reserveBulletsLeft, 120);

  GameSettings::mobileFiring = false;
  rig.Step(2);
  gun.bulletsLeft = 4;
  GameSettings::mobileReloading = true;
  // Ten frames bring the gun about 0.17 s into its one-second reload, so what follows happens
  // while the reload is running.
  rig.Step(10);
  EXPECT_TRUE(gun.isReloading);
  GameSettings::switchWeaponIndex = 3;  // no special weapon: the gun stays in hand
  rig.Step();
  EXPECT_TRUE(gun.isReloading);
  gun.Deploy();  // as a respawn does
  EXPECT_FALSE(gun.isReloading);
  // Two seconds, twice the reload time. A reload that outlived the deploy would have moved 26
  // rounds by then.
  rig.Step(120);
  EXPECT_EQ(gun.bulletsLeft, 4) << "a deploy stops the reload without moving rounds";
  EXPECT_EQ(gun.reserveBulletsLeft, 120);
}

// ---- spread and pellets -------------------------------------------------------------------------------

TEST(FPSWeapon, SpreadGrowsPerShotToOneStepAbove45AndRecoversWhileAimingShootsStraight) {
  GunRig rig({{FireType::MachineGun, 0.4f, 30, 0}});
  rig.Step();
  rig.Ready();
  FPSWeapon& gun = rig.gun();
  engine::RandomGenerator& random = rig.e.random();
  random.RecordDraws(true);
  // The shots are fired directly and within one frame, so no recovery runs between them and the
  // limits show pure growth.
  for (int i = 0; i < 4; ++i) gun.FireOneShot();
  ASSERT_EQ(random.floatDraws().size(), 12u) << "three offsets per ray";
  // The limit grows by 1.8 a shot from a straight first one. At 3.6 it is still below 4.5 and
  // grows once more to 5.4; at 5.4 the fourth shot adds nothing.
  const float limits[] = {0.f, 1.8f, 3.6f, 5.4f};
  for (std::size_t shot = 0; shot < 4; ++shot) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const auto& d = random.floatDraws()[shot * 3 + axis];
      EXPECT_FLOAT_EQ(d.min, -limits[shot]);
      EXPECT_FLOAT_EQ(d.max, limits[shot]);
    }
  }
  EXPECT_FLOAT_EQ(gun.bulletSpread, 5.4f) << "growth stops once at or above 4.5, one step beyond it";

  float last = gun.bulletSpread;
  rig.Step();
  EXPECT_LT(gun.bulletSpread, last) << "the recovery runs from the end of the frame";
  // The spread may hold or fall but must not rise, and it must reach exactly zero, as a small rest
  // would keep the next first shot from being straight. The limit of 700 frames ends the loop if
  // it never gets there.
  for (int i = 0; i < 700 && gun.bulletSpread > 0.f; ++i) {
    last = gun.bulletSpread;
    rig.Step();
    EXPECT_LE(gun.bulletSpread, last);
  }
  EXPECT_EQ(gun.bulletSpread, 0.f) << "recovered to exactly 0";

  // Aiming: the ray goes exactly along the camera's forward and draws nothing.
  GameSettings::currentFOV = 40.f;
  gun.bulletSpread = 3.f;
  // Recording starts over, so the draws of the four shots above do not count against the check for
  // none.
  random.RecordDraws(true);
  DamageProbe* probe = rig.BotPart(Vec3(0.f, kEye, 20.f), 1, Vec3(0.01f));
  physics::Physics::SyncTransforms();
  gun.FireOneShot();
  EXPECT_TRUE(random.floatDraws().empty());
  EXPECT_EQ(probe->messages.size(), 1u) << "a 1 cm target dead ahead at 20 m";
}

TEST(FPSWeapon, AShotgunScattersSevenPelletsOver45EvenWhileAimingAndLeavesTheSpreadAlone) {
  GunRig rig({{FireType::Shotgun, 0.5f, 8, 16}});
  rig.Step();
  rig.Ready();
  rig.Catalogue(20.f);
  FPSWeapon& gun = rig.gun();
  // Half a metre wide and centred on the view, so its edge lies 0.25 m off, between the straight
  // pellets and those 0.45 m to the side.
  DamageProbe* probe = rig.BotPart(Vec3(0.f, kEye, 10.f), 1, Vec3(0.5f));
  physics::Physics::SyncTransforms();
  GameSettings::currentFOV = 40.f;  // aiming does not narrow pellets
  engine::RandomGenerator& random = rig.e.random();
  random.RecordDraws(true);
  // Three pellets dead ahead; four 4.5 to the side, 0.45 m off at 10 m, past the target's edge.
  random.ScriptFloatDraws({0, 0, 0, 4.5f, 0, 0, 0, 0, 0, -4.5f, 0, 0, 0, 4.5f, 0, 0, 0, 0, 0, -4.5f, 0});
  rig.Press();
  // Seven pellets with three offsets each. The limits checked below are the same for all of them,
  // unlike those of a machine gun, which grow with each shot.
  ASSERT_EQ(random.floatDraws().size(), 21u);
  for (const auto& d : random.floatDraws()) {
    EXPECT_EQ(d.min, -4.5f);
    EXPECT_EQ(d.max, 4.5f);
  }
  EXPECT_EQ(probe->messages.size(), 3u);
  EXPECT_EQ(gun.bulletSpread, 0.f);
  EXPECT_EQ(gun.bulletsLeft, 7) << "one round for seven pellets";
}

// ---- hits on a bot's collider ---------------------------------------------------------------------------

TEST(FPSWeapon, CriticalHitsFollowTheChanceDrawOrEveryFifthRayAndAHeadColliderMultiplies) {
  // damage and red hold one entry per ray, and a pistol fires one ray per press, so index i stands
  // for press i + 1. draws stays empty without the chance skill, because then no draw is made.
  struct Case {
    const char* name;
    bool chanceSkill, bulletSkill;
    int multiplier;
    std::vector<int> draws;  // scripted critical-chance draws, one per ray
    std::vector<float> damage;
    std::vector<bool> red;
  };
  const std::vector<Case> cases = {
      {"no skill", false, false, 1, {}, {30, 30, 30, 30, 30}, {false, false, false, false, false}},
      {"chance: a 0 is critical",
       true,
       false,
       1,
       {3, 0, 9, 0, 1},
       {30, 60, 30, 60, 30},
       {false, true, false, true, false}},
      {"bullet: every fifth ray",
       false,
       true,
       1,
       {},
       {30, 30, 30, 30, 60},
       {false, false, false, false, true}},
      {"both: only the draw decides",
       true,
       true,
       1,
       {0, 5, 5, 5, 5},
       {60, 30, 30, 30, 30},
       {true, false, false, false, false}},
      {"head collider, critical",
       true,
       false,
       2,
       {0, 4, 4, 4, 4},
       {120, 60, 60, 60, 60},
       {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GunRig rig({{FireType::Pistol, 0.05f, 30, 0}});
    // The fraction is there on purpose: the gun works with whole damage, so 30.7 counts as 30 and
    // a critical hit as 60, not 61.4.
    rig.Catalogue(30.7f);
    rig.hud->criticalChanceModeActive = c.chanceSkill;
    rig.hud->criticalBulletActive = c.bulletSkill;
    DamageProbe* probe = rig.BotPart(Vec3(0.f, kEye, 10.f), c.multiplier);
    rig.Step();
    rig.Ready();
    rig.Step(30);  // past the 0.4 s after which the gun counts critical bullets
    ASSERT_TRUE(rig.gun().ateseHazir);
    // Scripted after the gun is ready, so that nothing drawn during the deploy can use up an entry
    // meant for a ray.
    rig.e.random().ScriptIntDraws(c.draws);
    for (std::size_t i = 0; i < c.damage.size(); ++i) {
      rig.Press();
      // Five frames are longer than the fire rate of 0.05 s, so the next press is not held back.
      rig.Step(5);
      ASSERT_EQ(probe->messages.size(), i + 1);
      EXPECT_EQ(probe->messages[i], (std::vector<float>{c.damage[i], 1.f})) << "ray " << i + 1;
      // Red does not mean critical alone: on a head collider, which doubles 30 to 60, the normal
      // hits are red too. A critical one doubles again to 120.
      EXPECT_EQ(rig.gun().redText, c.red[i]) << "ray " << i + 1;
    }
    // Nothing left over proves one draw per ray, no more and no fewer.
    EXPECT_EQ(rig.e.random().scriptedIntsLeft(), 0u);
    // Rays are counted whenever the bullet skill is on, even if the chance skill decides. In the
    // case with both, the fifth ray is counted but stays at 30 because its draw is 5.
    EXPECT_EQ(rig.gun().bulletCount, c.bulletSkill ? 5 : 0);
  }
}

TEST(FPSWeapon, ASoldierHitFloatsItsNumberByBodyPartCriticalAndHeadHunter) {
  using Part = HitBox::BodyPart;
  struct Case {
    const char* name;
    Part part;
    bool headHunter;
    int draw;  // the critical-chance draw: 0 is critical
    const char* text;
    bool red;
  };
  // The base damage is 20. A critical hit doubles the number and a head doubles it as well, so
  // both give 80. The limbs divide first, in whole numbers, and so give 12 and not 13. Head hunter
  // doubles a head hit without a critical draw and has its own wording.
  const std::vector<Case> cases = {
      {"torso", Part::Torso, false, 4, "20", false},
      {"torso, critical", Part::Torso, false, 0, "40 Critical !", true},
      {"limbs: 20 / 3 = 6, x 2", Part::Limbs, false, 4, "12", false},
      {"limbs, critical", Part::Limbs, false, 0, "24 Critical !", true},
      {"head is always red", Part::Head, false, 4, "40", true},
      {"head, critical", Part::Head, false, 0, "80 Critical !", true},
      {"head hunter without a critical", Part::Head, true, 4, "80 Head Hunter !", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GunRig rig({{FireType::Pistol, 0.05f, 30, 0}});
    rig.Catalogue(20.f);
    rig.hud->criticalChanceModeActive = true;
    rig.hud->headHunterSkillActive = c.headHunter;
    GameObject* body = rig.Target("Body", Vec3(0.f, kEye, 10.f));
    // A hit box of no soldier: its damage request goes nowhere.
    body->AddComponent<HitBox>()->bodyPart = c.part;
    physics::Physics::SyncTransforms();
    rig.Step();
    rig.Ready();
    rig.e.random().ScriptIntDraws({c.draw});
    rig.Press();
    // The draw is used up in every case, also where head hunter raises the number without a
    // critical hit.
    EXPECT_EQ(rig.e.random().scriptedIntsLeft(), 0u);
    EXPECT_EQ(rig.gun().HUD_Damage, c.text);
    EXPECT_EQ(rig.gun().redText, c.red);
    // The gun remembers the hit box of its last hit; this checks that it is the one on the body in
    // front of it.
    EXPECT_EQ(rig.gun().tmp.get(), body->GetComponent<HitBox>());
  }
}

TEST(FPSWeapon, AShotgunShotCountsSevenCriticalBulletsAndMissesCountToo) {
  GunRig rig({{FireType::Shotgun, 0.05f, 30, 0}});
  rig.Catalogue(10.f);
  rig.hud->criticalBulletActive = true;
  rig.Step();
  rig.Ready();
  // Half a second, past the short wait after which the gun starts to count critical bullets. Fired
  // earlier, the shot would not give the count of 7.
  rig.Step(30);
  rig.Press();  // at empty sky
  EXPECT_EQ(rig.gun().bulletCount, 7);
  // The flag belongs to a single ray: the fifth pellet sets it and the later ones clear it. After
  // the shot just the log can tell that there was a critical one.
  EXPECT_FALSE(rig.gun().criticalBulletReady) << "the 7th ray was the last";
  EXPECT_TRUE(rig.e.log().Contains("Critical Bullet")) << "the 5th ray was critical";
}

TEST(FPSWeapon, TheTargetBarsShowTheBotsHealthOverItsMaximumAfterTheHit) {
  GunRig rig({{FireType::Pistol, 0.05f, 30, 0}});
  rig.Catalogue(25.f);
  DamageProbe* probe = rig.BotPart(Vec3(0.f, kEye, 10.f), 1);
  GameObject* bot = rig.e.CreateGameObject("Bot");
  auto* hub = bot->AddComponent<Enemy_Master>();
  auto* health = bot->AddComponent<Enemy_Health>();
  health->maxHealth = 150;
  health->enemyHealth = 90;
  hub->barTransform = rig.e.CreateGameObject("Bar", &bot->transform());
  // The part that is hit now hangs below the bot, which links the collider to the bot's health and
  // hub. The probe was made as a separate object, so its new place in the tree is synced before
  // the shot.
  probe->transform().SetParent(&bot->transform());
  physics::Physics::SyncTransforms();
  rig.Step();
  rig.Ready();
  rig.Press();
  ASSERT_EQ(probe->messages.size(), 1u);
  // 150 and 90 differ from each other, so a bar that showed the current health as its maximum, or
  // the other way round, would be caught.
  EXPECT_EQ(rig.hud->energyBarScript.valueMax, 150);
  EXPECT_EQ(rig.hud->energyBarScript.valueCurrent, 90);
  EXPECT_EQ(rig.hud->armorBarScript.valueCurrent, 0);
  EXPECT_EQ(rig.hud->targetBarFollower.target.get(), hub->barTransform.get());
  EXPECT_EQ(rig.hud->energyBarSayac, 2.f);
}

// ---- damage ------------------------------------------------------------------------------------------------

TEST(FPSWeapon, TheDamageAddsOneUpgradeEntryPerSavedLevelWithinTheTable) {
  struct Case {
    const char* name;
    int savedLevel;
    bool inCatalogue;
    int damage, level;
  };
  // Each number loses its fraction before it is added: 25.7, 2.9, 3.9 and 4.9 give 25 + 2 + 3 + 4
  // = 34, while cutting the sum of 37.4 would give 37. Saved levels outside the table are held to
  // 0 and 3. A weapon outside the catalogue gets 1000 and keeps its saved level, having no table
  // to limit it.
  const std::vector<Case> cases = {
      {"no upgrade", 0, true, 25, 0},
      {"level 3: each entry truncated, then summed", 3, true, 25 + 2 + 3 + 4, 3},
      {"level 2", 2, true, 25 + 2 + 3, 2},
      {"a level beyond the table counts as the table", 9, true, 25 + 2 + 3 + 4, 3},
      {"a negative level counts as 0", -4, true, 25, 0},
      {"a weapon outside the catalogue", 2, false, 1000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GunRig rig({{FireType::MachineGun}}, {{FireType::Pistol}});
    if (c.inCatalogue) rig.Catalogue(25.7f, {2.9f, 3.9f, 4.9f});
    // Must be saved before the first step, since the level is read when the gun is deployed.
    SaveManager::SetInt("SilahSeviye1", c.savedLevel);  // the primary follows the one secondary
    rig.Step();
    rig.Ready();
    EXPECT_EQ(rig.gun().weaponIndex, 1);
    EXPECT_EQ(rig.gun().damage, c.damage);
    EXPECT_EQ(rig.gun().silahLevel, c.level);
    EXPECT_EQ(rig.gun().botDamage, static_cast<float>(c.damage));
  }
}

TEST(FPSWeapon, AnUpgradeTakesEffectAtTheNextDeploy) {
  GunRig rig({{FireType::MachineGun}}, {{FireType::Pistol}});
  rig.Catalogue(20.f, {5.f, 5.f});
  rig.Step();
  rig.Ready();
  EXPECT_EQ(rig.gun().damage, 20);
  SaveManager::SetInt("SilahSeviye1", 2);
  // A new level in the save does not reach the gun in hand. The deploy below reads it, and level 2
  // then gives 20 + 5 + 5 = 30.
  EXPECT_EQ(rig.gun().damage, 20);
  rig.gun().Deploy();
  rig.Ready();
  EXPECT_EQ(rig.gun().damage, 30);
}

// ---- what other surfaces do -----------------------------------------------------------------------------

TEST(FPSWeapon, ImpactsByTagQuestObjectsGoAndABodyWithoutAHitBoxOnlyBleeds) {
  GunRig rig({{FireType::Pistol, 0.05f, 30, 0}});
  for (const char* name : {"Metal", "Wood"}) {
    // Registers a small stand-alone effect under the name the loadout refers to. Objects made from
    // it carry "(Clone)" in their name, by which the table below tells them from the shared
    // effects.
    rig.e.RegisterTemplate(std::string(name) + "Impact", [name](Engine& e) {
      GameObject* go = e.CreateGameObject(std::string(name) + "Impact");
      go->AddComponent<audio::ParticleSystem>();
      return go;
    });
  }
  rig.weapons->metalParticles = "MetalImpact";
  rig.weapons->woodParticles = "WoodImpact";
  auto* effects = rig.e.CreateGameObject("ParticleManager")->AddComponent<ParticleManager>();
  // The concrete and blood effects are existing particle systems which are played again where the
  // shot lands, so the recorder reports their plain names.
  for (const char* ring : {"Concrete", "Blood"}) {
    auto* p = rig.e.CreateGameObject(ring)->AddComponent<audio::ParticleSystem>();
    (std::string(ring) == "Blood" ? effects->bloodParticles : effects->concreteParticles).emplace_back(p);
  }
  rig.Step();
  rig.Ready();

  struct Case {
    const char* tag;
    const char* effect;
  };
  // effect is the name the recorder must report, and nullptr stands for a surface that shows
  // nothing.
  for (const Case& c : std::vector<Case>{{"Metal", "MetalImpact(Clone)"},
                                         {"Wood", "WoodImpact(Clone)"},
                                         {"Tas", "Concrete"},
                                         {"Body", "Blood"},
                                         {"Gorev", "MetalImpact(Clone)"},
                                         {"Untagged", nullptr}}) {
    SCOPED_TRACE(c.tag);
    GameObject* wall = rig.Target(c.tag, Vec3(0.f, kEye, 8.f), Vec3(4.f, 4.f, 1.f));
    // A reference that turns null when the object is destroyed. The quest object is gone after its
    // shot, so the plain pointer `wall` may be used only after asking `held`.
    const engine::Ref<GameObject> held = wall;
    physics::Physics::SyncTransforms();
    // The recorder goes on collecting across the cases, so it is emptied to leave just this shot's
    // effect.
    audio::AudioRecorder::Current().Clear();
    rig.Press();
    rig.Step(5);
    const auto& plays = audio::AudioRecorder::Current().effects();
    if (c.effect) {
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_EQ(plays[0].effect, c.effect);
      // The wall is centred at 8 and 1 thick, so its near face is at 7.5. Its normal points back
      // at the gun, along -z.
      EXPECT_NEAR(plays[0].position.z, 7.5f, 1e-3f) << "at the hit point on the near face";
      EXPECT_GT(glm::dot(plays[0].rotation * engine::vec3::forward, Vec3(0.f, 0.f, -1.f)), 0.999f)
          << "facing along the normal";
    } else {
      EXPECT_TRUE(plays.empty());
    }
    EXPECT_EQ(held.get() == nullptr, std::string(c.tag) == "Gorev") << "only a quest object is destroyed";
    // A wall that survived its shot is taken away, or it would stop the bullet meant for the next
    // case.
    if (held) wall->SetActive(false);
    rig.Step();
  }
  EXPECT_TRUE(rig.e.log().Contains("gorev vurdu"));
  // The impact lifetime at 60 frames a second and six frames more, so that the last effect has run
  // out as well.
  rig.Step(static_cast<int>(FPSWeapon::kImpactSeconds * 60.f) + 6);
  EXPECT_EQ(rig.e.Find("MetalImpact(Clone)"), nullptr) << "impact effects go away";
}

// ---- automatic fire -----------------------------------------------------------------------------------------

TEST(FPSWeapon, AutoFireHoldsTheTriggerWhileATargetIsInTheRayAndFollowsTheOptionOnlyAtDeploys) {
  // 300 rounds without a reserve: the magazine lasts through all phases and no reload releases the
  // trigger in between.
  GunRig rig({{FireType::MachineGun, 0.1f, 300, 0}});
  rig.AutoFireOption(true);
  GameObject* bot = &rig.BotPart(Vec3(0.f, kEye, 10.f), 1)->gameObject();
  rig.Step();
  rig.Ready();
  rig.Step(3);
  EXPECT_TRUE(GameSettings::mobileFiring);
  const int before = rig.gun().bulletsLeft;
  rig.Step(60);
  // One second at 0.1 s a shot. One shot either way is allowed, as the counted second may begin
  // anywhere between two shots.
  EXPECT_NEAR(before - rig.gun().bulletsLeft, 10, 1) << "a machine gun fires continuously";

  bot->transform().setPosition(Vec3(50.f, kEye, 10.f));  // the target leaves: empty sky
  rig.Step(60);
  EXPECT_TRUE(GameSettings::mobileFiring) << "empty sky keeps the trigger as it was";
  // Stands at 20, behind the bot's place at 10, so the wall can stay when the bot comes back and
  // covers it.
  GameObject* wall = rig.Target("Untagged", Vec3(0.f, kEye, 20.f), Vec3(10.f, 10.f, 1.f));
  rig.Step(60);
  EXPECT_FALSE(GameSettings::mobileFiring) << "a wall releases it";

  bot->transform().setPosition(Vec3(0.f, kEye, 10.f));
  rig.hud->autoFire = false;  // the option changes: the running routine goes on until the next deploy
  rig.Step(60);
  EXPECT_TRUE(GameSettings::mobileFiring);
  rig.gun().Deploy();
  // Cleared by hand after the deploy, because an open trigger is the start the check needs: from
  // here on, only an automatic fire still running could set it again.
  GameSettings::mobileFiring = false;
  rig.Ready();
  rig.Step(60);
  EXPECT_FALSE(GameSettings::mobileFiring) << "deployed with the option off: no automatic fire";
  wall->SetActive(false);
}

TEST(FPSWeapon, AutoFireOfASniperFillsTheSliderOverFiveStepsBeforeItFires) {
  GunRig rig({{FireType::SniperRifle, 0.3f, 10, 0, 0.2f, 1.f, 1}});
  auto* slider = rig.e.CreateGameObject("FireSlider")->AddComponent<ui::Slider>();
  rig.hud->fireSlider = slider;
  rig.AutoFireOption(true);
  rig.BotPart(Vec3(0.f, kEye, 10.f), 1);
  // The first step puts the gun in hand, so its slider value is not recorded.
  rig.Step(1, 0.05f);
  std::vector<float> shown;
  int firedAtStep = -1;
  for (int step = 0; step < 20 && firedAtStep < 0; ++step) {
    rig.Step(1, 0.05f);
    // Read after the frame has run, so in the step that fires it already shows the emptied slider.
    shown.push_back(slider->value());
    if (rig.gun().bulletsLeft < 10) firedAtStep = step;
  }
  // The take-in (0.2 s) passes while the timer fills to the fire rate (three steps of 0.1), then the
  // slider rises by 0.2 a step and the fifth fills it.
  EXPECT_GE(firedAtStep, 0) << testing::PrintToString(shown);
  EXPECT_EQ(rig.gun().bulletsLeft, 9);
  EXPECT_EQ(slider->value(), 0.f) << "emptied when it fires";
  // The values seen are 0.2, 0.4, 0.6 and 0.8. The fifth rise fills the slider, fires and empties
  // it within the same step, so a full slider does not show up between frames.
  EXPECT_NEAR(*std::max_element(shown.begin(), shown.end()), 0.8f, 1e-5f);
  // A quarter of a second is too short for a second round of filling, but long enough for the
  // slider to have started again.
  rig.Step(5, 0.05f);
  EXPECT_EQ(rig.gun().bulletsLeft, 9) << "the slider fills again before the next shot";
  EXPECT_GT(slider->value(), 0.f);
}

// ---- a soldier's gun in a match -----------------------------------------------------------------------------

namespace {

using enemytest::EnemyWorld;

// Where the shooting happens: high above the map, so nothing of it stands in the way.
const Vec3 kRange{0.f, 60.f, 0.f};

// Points the soldier's weapon camera at `point` and holds it there: the look and the movement, which
// would turn the camera back and let the soldier fall from the range, stand still.
void Aim(PlayerNetwork& soldier, const Vec3& point) {
  engine::GameObject* cam = soldier.playerWeapons->playerCamera.get();
  // Both are switched off before the camera is turned and stay off, so a later call just points it
  // anew.
  if (FPSMouseLook* look = cam->GetComponent<FPSMouseLook>()) look->setEnabled(false);
  if (FPSController* move = soldier.fpsController.get()) move->setEnabled(false);
  cam->transform().LookAt(point);
}

}  // namespace

TEST(FPSWeapon, ABotShotDeadByAnotherPlayersGunDiesOnEveryClientWithItsCreditAndFeedLine) {
  EnemyWorld w;
  const int master = w.Client("ann"), shooter = w.Client("bob"), other = w.Client("cat");
  w.Spawn(master, 1);
  w.Spawn(shooter, 2);
  w.Spawn(other, 1);
  // Closes the scoreboard on all three clients, so that none of them plays the match behind it.
  for (int c : {master, shooter, other}) w.WithRc(c, [](RoomController& rc) { rc.showScoreBoard = false; });
  w.Bot(master, "SoldierA", 0, "Bot Zero", 4);
  w.CardAll();
  constexpr int victim = AIPlayerIDBase;
  w.Do(master, [] {
    // A still target: the bot's thinking off on the master, where it runs.
    Enemy_Health* bot = EnemyWorld::Fighter(victim);
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             bot->GetComponent<Enemy_Detection>(), bot->GetComponent<Enemy_NavPursue>(),
             bot->GetComponent<Enemy_NavWander>(), bot->GetComponent<Enemy_Attack>()})
      c->setEnabled(false);
    bot->transform().setPosition(kRange + Vec3(0.f, 0.f, 12.f));
  });
  // The bot's pose reaches every client, its spawn protection is over; the shooter's primary is taken in.
  w.StepFor(Enemy_Reset::kProtectionSeconds + 0.4f);

  w.Do(shooter, [&] {
    PlayerNetwork* soldier = RoomController::Static()->ourPlayer.get();
    soldier->transform().setPosition(kRange);
    // The aim is taken at the bot's torso as this client sees it, because the gun's ray is cast in
    // the shooter's own world.
    const Vec3 torso = EnemyWorld::Part(*EnemyWorld::Fighter(victim), "Torso")->transform().position();
    Aim(*soldier, torso);
    const engine::Transform& eye = soldier->playerWeapons->playerCamera->transform();
    // A box of the soldier's own in front of its eyes, as a hit box can be: its rays go on past it.
    GameObject* own = Engine::Current().CreateGameObject("OwnBox", &soldier->transform());
    // The box begins half a metre in front of the eye and the bot stands 12 m away. The plain ray
    // below proves that the box really is in the line, without which the gun's clear view would
    // prove nothing.
    own->setTag("Body");
    own->transform().setPosition(eye.position() + eye.forward());
    own->AddComponent<physics::BoxCollider>()->setSize(Vec3(0.5f));
    physics::Physics::SyncTransforms();
    physics::RaycastHit hit;
    ASSERT_TRUE(physics::Physics::Raycast(eye.position(), eye.forward(), hit));
    EXPECT_EQ(hit.gameObject(), own) << "the box is in the way of a plain ray, not "
                                     << hit.gameObject()->name();
    FPSWeapon* gun = soldier->playerWeapons->currentSelectedWeapon.get();
    ASSERT_TRUE(gun && gun->doneTaking);
    // The direction is passed with a length of 100, not 1. The distance checked below must still
    // be in world units and measured from the eye, not from the point where the ray went on behind
    // the soldier's own box.
    ASSERT_TRUE(gun->CastRay(eye.position(), eye.forward() * 100.f, 500.f, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Torso") << "the gun's ray is not";
    EXPECT_NEAR(hit.distance, engine::Distance(eye.position(), hit.point), 1e-3f);
    GameSettings::mobileFiring = true;
  });
  const bool died =
      w.StepUntil(master, [] { return EnemyWorld::Fighter(victim)->_playerNetworkInfo->deathCount > 0; });
  // Released before the death is asserted, so the shooter stops firing whichever way the wait
  // ended.
  w.Do(shooter, [] { GameSettings::mobileFiring = false; });
  ASSERT_TRUE(died);
  // The wait above looked at the master's copy alone; these steps give the death, the score and
  // the report time to reach the other clients.
  w.Step(3);

  const int icon = WeaponCatalogue::Shipped().weaponSets()[5].gunID;
  for (int c : {master, shooter, other}) {
    SCOPED_TRACE(c == master ? "master" : c == shooter ? "shooter" : "other");
    w.WithRc(c, [&](RoomController& rc) {
      const Enemy_Health* bot = EnemyWorld::Fighter(victim);
      EXPECT_LE(bot->enemyHealth, 0) << "shots still on their way when it died lower it further";
      EXPECT_EQ(bot->_playerNetworkInfo->deathCount, 1);
      ASSERT_FALSE(rc.actionReports.empty());
      const RoomController::ActionReport& line = rc.actionReports.back();
      EXPECT_NE(line.leftText.find("bob"), std::string::npos) << line.leftText;
      EXPECT_EQ(line.middleText, icon) << "the Mac10's icon";
      EXPECT_NE(line.rightText.find("Bot Zero"), std::string::npos);
    });
    // Read on each client on its own, so a value that one of them had counted just for itself
    // would show up as a difference.
    EXPECT_EQ(w.RoomInt(c, "AIDeathCount0"), 1);
    EXPECT_EQ(w.RoomInt(c, "TeamBScore"), 1) << "a point for the shooter's team";
  }
  w.Do(shooter, [] {
    const FPSWeapon* gun = RoomController::Static()->ourPlayer->playerWeapons->currentSelectedWeapon.get();
    EXPECT_EQ(gun->damage, 26);
    // Three hits of 26 make 78 and four make 104. It is an upper limit because the trigger stays
    // held until the master has counted the death, and more shots may leave the gun meanwhile.
    EXPECT_LE(gun->bulletsLeft, 30 - 4) << "four body hits of 26 take the bot's 100";
  });
}

TEST(FPSWeapon, ASoldierShotInTheHeadWithHeadHunterDiesOnEveryClientWithTheHeadshotLine) {
  EnemyWorld w;
  const int master = w.Client("ann"), shooter = w.Client("bob"), victim = w.Client("cat");
  w.Spawn(master, 1);
  w.Spawn(shooter, 2);
  w.Spawn(victim, 1);
  // The actor number names the same player on every client, while the soldier objects differ from
  // one to the next. The later lookups therefore go by this number.
  const int bob = w.Get<int>(shooter, [] { return net::Net::LocalPlayer().actorNumber(); });
  const int cat = w.Get<int>(victim, [] { return net::Net::LocalPlayer().actorNumber(); });
  for (int c : {master, shooter, victim}) w.WithRc(c, [](RoomController& rc) { rc.showScoreBoard = false; });
  w.Do(victim, [] {
    PlayerNetwork* soldier = RoomController::Static()->ourPlayer.get();
    soldier->fpsController->setEnabled(false);  // it stands on the range rather than falling from it
    soldier->transform().setPosition(kRange + Vec3(0.f, 0.f, 5.f));
  });
  w.StepFor(1.5f);  // the victim's pose reaches every client; the shooter's primary is taken in
  // Reads one whole-number property of a player as client c holds it. A property that is absent or
  // of another type gives -999, which fails a comparison and does not end the test on a null
  // pointer.
  const auto prop = [&](int c, int actor, const char* key) {
    return w.Get<int>(c, [&] {
      const net::Value* v = net::Net::FindPlayer(actor).Get(key);
      const std::int32_t* i = v ? v->Get<std::int32_t>() : nullptr;
      return i ? *i : -999;
    });
  };
  // The expected values below are counted from 1000 and 150, so the start is asserted first.
  ASSERT_EQ(prop(master, cat, "PlayerHP"), 1000);
  ASSERT_EQ(prop(master, cat, "PlayerArmor"), 150);

  // One press: a machine gun's single shot, aimed at the victim's head as the shooter sees it.
  const auto shoot = [&] {
    w.Do(shooter, [cat] {
      PlayerNetwork* soldier = RoomController::Static()->ourPlayer.get();
      // Set again for every shot, together with the aim, so that each of the eight leaves from the
      // same place at the same head.
      soldier->transform().setPosition(kRange);
      Nuvio_Control::Static()->headHunterSkillActive = true;
      Aim(*soldier, matchtest::MatchWorld::SoldierOf(cat)->headHitBoxes.front()->transform().position());
      // The shooter has just been moved and turned, so the poses are synced before the trigger is
      // pressed.
      physics::Physics::SyncTransforms();
      GameSettings::mobileFiring = true;
    });
    w.Step();
    w.Do(shooter, [] { GameSettings::mobileFiring = false; });
    w.StepFor(0.5f);  // the master's answer reaches everyone; the spread recovers
  };
  shoot();
  // 26 on the head with multiplier 2: 156; the armour takes half.
  for (int c : {master, shooter, victim}) {
    SCOPED_TRACE(c);
    // Half of 156 is 78, taken from the health and from the armour alike, leaving 922 and 72.
    EXPECT_EQ(prop(c, cat, "PlayerHP"), 1000 - 78);
    EXPECT_EQ(prop(c, cat, "PlayerArmor"), 150 - 78);
  }
  w.Do(shooter, [cat] {
    const FPSWeapon* gun = RoomController::Static()->ourPlayer->playerWeapons->currentSelectedWeapon.get();
    // The floating number is worked out by the gun itself: 26 doubled for the head and doubled
    // again by head hunter is 104. It is not the amount taken from the victim's properties.
    EXPECT_EQ(gun->HUD_Damage, "104 Head Hunter !");
    EXPECT_TRUE(gun->redText);
    ASSERT_TRUE(gun->tmp);
    EXPECT_EQ(gun->tmp->playerNetwork.get(), matchtest::MatchWorld::SoldierOf(cat));
    const Nuvio_Control* hud = Nuvio_Control::Static();
    EXPECT_EQ(hud->targetBarFollower.target.get(),
              matchtest::MatchWorld::SoldierOf(cat)->nameLabelTransform.get());
  });
  // The bars show the victim's streamed values, which its owner takes from its properties when a hit
  // reaches it: the values before that hit. The next hit's bars show this one's result.
  const auto bars = [&](int hp, int armor) {
    w.Do(shooter, [&] {
      EXPECT_EQ(Nuvio_Control::Static()->energyBarScript.valueCurrent, hp);
      EXPECT_EQ(Nuvio_Control::Static()->armorBarScript.valueCurrent, armor);
    });
  };
  w.StepFor(0.5f);
  // Still the full values, although the properties already stand at 922 and 72.
  bars(1000, 150);
  shoot();
  w.StepFor(0.5f);
  bars(922, 72);

  // The second shot: the armour's 72 takes 72 of the 156, health 84; then 156 a shot: six more kill.
  for (int i = 0; i < 7 && prop(master, cat, "Deaths") < 1; ++i) shoot();
  for (int c : {master, shooter, victim}) {
    SCOPED_TRACE(c);
    // The result is -98: the last shot counts in full and the health is not stopped at zero.
    EXPECT_EQ(prop(c, cat, "PlayerHP"), 922 - 84 - 5 * 156 - 156);
    EXPECT_EQ(prop(c, cat, "Deaths"), 1);
    EXPECT_EQ(prop(c, bob, "Kills"), 1);
    EXPECT_EQ(w.RoomInt(c, "TeamBScore"), 1);
    w.WithRc(c, [&](RoomController& rc) {
      EXPECT_TRUE(matchtest::MatchWorld::SoldierOf(cat)->playerKilled);
      ASSERT_FALSE(rc.actionReports.empty());
      const RoomController::ActionReport& line = rc.actionReports.back();
      EXPECT_NE(line.leftText.find("bob"), std::string::npos) << line.leftText;
      EXPECT_EQ(line.middleText, 22) << "the headshot icon";
      EXPECT_NE(line.rightText.find("cat"), std::string::npos) << line.rightText;
    });
  }
  w.Do(shooter, [] {
    const FPSWeapon* gun = RoomController::Static()->ourPlayer->playerWeapons->currentSelectedWeapon.get();
    // Two shots before the loop and six in it. An exact count also shows that one press of a
    // single frame fired one round each time.
    EXPECT_EQ(gun->bulletsLeft, 30 - 8) << "eight shots, each a hit";
  });
}
