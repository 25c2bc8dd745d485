// The weapon manager: set-up and weapon indices, slot cycling and the selections it may not follow, the
// menu gate, the aim by aim type with its scope, field of view and sight, the weapon bob (on the rig of
// tests/player/GunRig.h); and on the soldier template in a match of two clients, the guns of every weapon,
// the remote copy's gun and the shots and reloads it replays.
#include <gtest/gtest.h>

#include "platform/audio/AudioRecorder.h"
#include "player/WeaponCatalogue.h"
#include "scenes/SoldierTemplateBuilder.h"
#include "tests/match/MatchWorld.h"
#include "tests/player/GunRig.h"

using namespace guntest;

namespace {

// Gives the raw pointer, so the tests can compare it by identity with `rig.gun()`. The index is
// not checked and has to lie inside the list.
FPSWeapon* GunOf(const std::vector<PlayerWeapons::WeaponSet>& list, std::size_t i) {
  return list[i].firstPersonWeapon.get();
}

}  // namespace

// Two primaries, three secondaries and one special make six entries: indices 0 to 2 are the
// secondaries, 3 and 4 the primaries, 5 the special. The lists differ in length, so an order that
// put the primaries first would fail the checks at 3 and 5.
TEST(PlayerWeapons, TheSetUpOrdersSecondaryPrimarySpecialAndTheIndexNamesTheSavedLevel) {
  GunRig rig({{FireType::MachineGun}, {FireType::MachineGun}},
             {{FireType::Pistol}, {FireType::Pistol}, {FireType::Pistol}}, {{FireType::Knife}});
  PlayerWeapons& w = *rig.weapons;
  ASSERT_EQ(w.totalWeapons.size(), 6u);
  // The comparison is by address: the combined list points at the entries of the three lists and
  // holds no copies. Code that moves those entries after the set-up would leave these pointers
  // behind.
  EXPECT_EQ(w.totalWeapons[0], &w.secondaryWeapons[0]);
  EXPECT_EQ(w.totalWeapons[3], &w.primaryWeapons[0]);
  EXPECT_EQ(w.totalWeapons[5], &w.specialWeapons[0]);
  for (const PlayerWeapons::WeaponSet* entry : w.totalWeapons) {
    const FPSWeapon* gun = entry->firstPersonWeapon.get();
    EXPECT_EQ(gun->wSettings, entry);
    EXPECT_EQ(gun->playerWeapons.get(), &w);
    EXPECT_EQ(gun->audioSource.get(), w.firstPersonAudioSource.get());
    EXPECT_FALSE(gun->isThirdPerson);
    EXPECT_FALSE(gun->gameObject().activeSelf()) << "hidden until taken in hand";
  }

  rig.Catalogue(10.f, {1.f, 1.f, 1.f}, 6);
  // The save key carries the global index, not the index within the primaries: 3 secondaries +
  // selected primary 1 = 4. The level and the selection are both written before the first step,
  // because that step equips the gun.
  SaveManager::SetInt("SilahSeviye4", 2);
  w.selectedPrimary = 1;
  rig.Step();
  rig.Ready();
  EXPECT_EQ(&rig.gun(), GunOf(w.primaryWeapons, 1));
  EXPECT_EQ(w.globalWeaponIndex, 4) << "with three secondaries the second primary is weapon 4";
  EXPECT_EQ(rig.gun().weaponIndex, 4);
  EXPECT_EQ(rig.gun().damage, 12) << "its level is read from \"SilahSeviye4\"";
}

// Slot numbers are 1 for the primary, 2 for the secondary and 3 for the special. Three presses
// from slot 1 ask for 2, 3 and 4, and the manager turns 4 back into 1, so the walk ends on the gun
// it started with.
TEST(PlayerWeapons, ChangeWeaponCyclesPrimarySecondarySpecialAndASlotWithoutAGunKeepsTheOneInHand) {
  GunRig rig({{FireType::MachineGun}, {FireType::Shotgun}}, {{FireType::Pistol}}, {{FireType::Knife}});
  PlayerWeapons& w = *rig.weapons;
  rig.Step();
  EXPECT_EQ(&rig.gun(), GunOf(w.primaryWeapons, 0)) << "the first frame equips the primary";
  const std::vector<FPSWeapon*> cycle = {GunOf(w.secondaryWeapons, 0), GunOf(w.specialWeapons, 0),
                                         GunOf(w.primaryWeapons, 0)};
  for (FPSWeapon* expected : cycle) {
    // Aiming is forced on before each press, so the later check proves that this very switch
    // cleared it and not an earlier one.
    w.isAimed = true;
    GameSettings::switchWeaponIndex += 1;  // the HUD's change-weapon button
    rig.Step();
    EXPECT_EQ(&rig.gun(), expected);
    EXPECT_TRUE(expected->gameObject().activeSelf());
    EXPECT_FALSE(w.isAimed) << "a switch ends aiming";
  }
  EXPECT_EQ(GameSettings::switchWeaponIndex, 1) << "4 became 1";
  EXPECT_FALSE(GunOf(w.secondaryWeapons, 0)->gameObject().activeSelf()) << "the old gun is hidden";

  // `selection` points at the manager's own field, so one loop can spoil a different slot's choice
  // per case. It is put back to 0 at the end of each case; otherwise a later case that parks on
  // that slot would be refused there.
  struct Case {
    const char* name;
    int slot;
    int* selection;
    int value;
  };
  const std::vector<Case> cases = {
      {"a secondary outside the list", 2, &w.selectedSecondary, 1},
      {"a special below the list", 3, &w.selectedSpecial, -1},
      {"a primary far outside", 1, &w.selectedPrimary, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FPSWeapon* inHand = &rig.gun();
    *c.selection = c.value;
    // Parks the manager on another slot first, so that the request for the spoiled slot is a real
    // change. A spoiled primary parks on 2, the other two on 1.
    GameSettings::switchWeaponIndex = c.slot == 1 ? 2 : 1;
    // A previous index of -1 matches no slot, so the next step has to act on the parking request
    // even if that slot was already current.
    w.previousWeaponIndex = -1;
    rig.Step();
    inHand = &rig.gun();
    // The slot number is valid but the selection inside it is not, so the gun in hand must stay
    // both selected and visible. Hiding the old gun before checking the new one would fail here.
    GameSettings::switchWeaponIndex = c.slot;
    rig.Step();
    EXPECT_EQ(&rig.gun(), inHand);
    EXPECT_TRUE(inHand->gameObject().activeSelf());
    *c.selection = 0;
  }
  w.specialWeapons.clear();  // an empty list: nothing to select
  GameSettings::switchWeaponIndex = 3;
  // The gun in hand is now the secondary: the last case parked on slot 2 and its request for the
  // primary was refused. The list just emptied is therefore not the one in use.
  FPSWeapon* inHand = &rig.gun();
  rig.Step();
  EXPECT_EQ(&rig.gun(), inHand);

  // The argument is an index into the primaries, and the change takes effect inside the call,
  // without a frame step. With two primaries, 2 and -1 lie just past either end, and both must
  // leave primary 1 in hand.
  w.GetWeaponOnTheFloor(1);
  EXPECT_EQ(&rig.gun(), GunOf(w.primaryWeapons, 1)) << "the floor weapon's button";
  w.GetWeaponOnTheFloor(2);
  w.GetWeaponOnTheFloor(-1);
  EXPECT_EQ(&rig.gun(), GunOf(w.primaryWeapons, 1));
}

// Firing, reloading and switching are requests kept in static settings. The menu gate must leave
// them unread, not clear them, so that each one can still act on the first step after the menu
// closes.
TEST(PlayerWeapons, AnOpenMenuStopsSwitchingFiringAndReloadingUntilItCloses) {
  GunRig rig({{FireType::MachineGun, 0.05f, 30, 90}}, {{FireType::Pistol}});
  PlayerWeapons& w = *rig.weapons;
  rig.Step();
  rig.Ready();
  FPSWeapon* primary = &rig.gun();
  GameSettings::mobileFiring = true;
  rig.Step();
  ASSERT_TRUE(w.isFiring);

  GameSettings::menuOpened = true;
  GameSettings::mobileReloading = true;
  // The count is read after the menu opens but before the next step, so a shot fired in any of the
  // 30 gated steps would show as a difference.
  const int left = primary->bulletsLeft;
  rig.Step(30);
  EXPECT_FALSE(w.isFiring);
  EXPECT_EQ(primary->bulletsLeft, left) << "no shot";
  EXPECT_FALSE(primary->isReloading);
  EXPECT_TRUE(GameSettings::mobileFiring && GameSettings::mobileReloading) << "the flags wait";
  GameSettings::menuOpened = false;
  // Fire is still held and a reload is waiting, and a single step must start the reload. The
  // reload flag is used up by this, so one press does not start a second reload.
  rig.Step();
  EXPECT_TRUE(primary->isReloading) << "the reload request acts once the menu closes";
  EXPECT_FALSE(GameSettings::mobileReloading);

  // Fire is released before the second half, so that what follows depends on the slot request
  // alone.
  GameSettings::mobileFiring = false;
  GameSettings::menuOpened = true;
  GameSettings::switchWeaponIndex = 2;
  rig.Step(30);
  EXPECT_EQ(&rig.gun(), primary) << "no switch";
  GameSettings::menuOpened = false;
  rig.Step();
  EXPECT_EQ(&rig.gun(), GunOf(w.secondaryWeapons, 0)) << "the switch waited for the menu";
}

TEST(PlayerWeapons, TheAimButtonTogglesTheAimByItsTypeWithScopeFieldOfViewAndSight) {
  using AimType = PlayerWeapons::AimType;
  // The first group of fields is the input: aim type, scope sprite name, whether the gun has a
  // sight object, and whether the tutorial runs. The last three are the expected result: button
  // visible, aim taken, scope overlay shown. They are separate because the tutorial row aims
  // although its button is hidden.
  struct Case {
    const char* name;
    AimType aim;
    const char* scope;
    bool sight, tutorial;
    bool buttonShown, aims, scoped;
  };
  const std::vector<Case> cases = {
      {"no aim: the button hides and does nothing", AimType::None, "scope", false, false, false, false,
       false},
      {"camera only with a sprite: a sniper scope", AimType::CameraOnly, "scope", false, false, true, true,
       true},
      {"camera only without a sprite: a zoom", AimType::CameraOnly, "", false, false, true, true, false},
      {"iron sights never scope, the gun moves to its sight", AimType::CameraAndIronsights, "scope", true,
       false, true, true, false},
      {"the tutorial leaves the hidden button hidden", AimType::CameraOnly, "scope", false, true, false, true,
       true},
  };
  constexpr float kAimFOV = 40.f;
  const float dt = 1.f / 60.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GunRig rig({{FireType::MachineGun, 0.1f, 30, 150, 0.2f, 1.f, 0, 3, c.aim, kAimFOV, c.scope}});
    PlayerWeapons& w = *rig.weapons;
    FPSWeapon* gun = GunOf(w.primaryWeapons, 0);
    // The position and the scale are set before the first step, which works out the aim offset.
    // The scale of 2 is there to show that a sight's local position has to be scaled.
    gun->transform().setLocalPosition(Vec3(0.2f, -0.3f, 0.5f));
    gun->transform().setLocalScale(Vec3(2.f));
    if (c.sight) {
      GameObject* sight = rig.e.CreateGameObject("Sight", &gun->transform());
      sight->transform().setLocalPosition(Vec3(0.05f, 0.1f, 0.3f));
      w.primaryWeapons[0].aimObject = &sight->transform();
    }
    if (c.tutorial) {
      // The HUD's set-up at the first step enters the tutorial, which hides the touch buttons.
      engine::Engine::CurrentScope current(rig.e);
      SaveManager::SetInt("Tutor", 0);
    }
    rig.Step();
    rig.Ready();
    EXPECT_EQ(rig.hud->aimButtonGO->activeSelf(), c.buttonShown);
    const Vec3 rest(0.2f, -0.3f, 0.5f);
    // The sight at (0.05, 0.1, 0.3) under a scale of 2 lies (0.1, 0.2) to the side of and above
    // the gun's origin. Moving the gun to x = -0.1, y = -0.2 brings the sight onto the view axis,
    // while the depth keeps its resting 0.5. Without a sight the offset stays zero and the gun
    // must not move.
    const Vec3 aimed = c.sight ? Vec3(-0.1f, -0.2f, 0.5f) : rest;
    EXPECT_EQ(gun->aimOffset, c.sight ? aimed : Vec3(0.f));

    GameSettings::mobileAiming = true;
    rig.Step(1, dt);
    EXPECT_FALSE(GameSettings::mobileAiming) << "the press is taken, with or without effect";
    EXPECT_EQ(w.isAimed, c.aims);
    EXPECT_EQ(GameSettings::currentFOV, c.aims ? kAimFOV : GameSettings::defaultFOV) << "the target at once";
    // With dt = 1/60 the first step covers 19/60 of the way: 60 - 20 x 0.3167 = 53.67. The target
    // field of view jumps at once and the camera follows it, so the two are checked separately.
    EXPECT_NEAR(w.mainPlayerCamera->fieldOfView, c.aims ? 60.f + (kAimFOV - 60.f) * 19.f * dt : 60.f, 1e-4f)
        << "the camera eases by 19 x the frame time";
    EXPECT_EQ(rig.hud->sniperScope->activeSelf(), c.scoped);
    // The gun camera is off exactly while the scope is shown, so the gun is not drawn over the
    // scope picture.
    EXPECT_EQ(w.gunCamera->enabled(), !c.scoped);
    ASSERT_EQ(GameSettings::currentScopeTexture != nullptr, c.scoped);
    if (c.scoped) {
      EXPECT_EQ(GameSettings::currentScopeTexture->name, "scope");
    }
    // One second of easing leaves about 0.683 to the power of 60 of the distance, which is far
    // below the tolerances used here.
    rig.Step(60, dt);
    EXPECT_NEAR(w.mainPlayerCamera->fieldOfView, c.aims ? kAimFOV : 60.f, 1e-3f);
    EXPECT_NEAR(engine::Distance(gun->transform().localPosition(), aimed), 0.f, 1e-4f);

    // The second press must undo the whole aim: scope, texture, gun camera and target field of
    // view within this step, the camera and the gun's position over the next second. In the row
    // without an aim both presses change nothing.
    GameSettings::mobileAiming = true;
    rig.Step(1, dt);
    EXPECT_FALSE(w.isAimed);
    EXPECT_EQ(GameSettings::currentFOV, GameSettings::defaultFOV);
    EXPECT_FALSE(rig.hud->sniperScope->activeSelf());
    EXPECT_TRUE(w.gunCamera->enabled());
    EXPECT_EQ(GameSettings::currentScopeTexture, nullptr);
    rig.Step(60, dt);
    EXPECT_NEAR(w.mainPlayerCamera->fieldOfView, 60.f, 1e-3f);
    EXPECT_NEAR(engine::Distance(gun->transform().localPosition(), rest), 0.f, 1e-4f);
  }
}

// Here the aim ends without a second press of the aim button, so the switch itself has to undo
// what aiming set up. A step missed there would leave the pistol with a scope overlay or a
// disabled gun camera.
TEST(PlayerWeapons, ASwitchEndsTheAimAndClosesTheScope) {
  GunRig rig({{FireType::SniperRifle, 1.f, 5, 20, 0.2f, 1.f, 1, 3, PlayerWeapons::AimType::CameraOnly, 20.f,
               "scope"}},
             {{FireType::Pistol}});
  rig.Step();
  rig.Ready();
  GameSettings::mobileAiming = true;
  rig.Step();
  ASSERT_TRUE(rig.hud->sniperScope->activeSelf());
  GameSettings::switchWeaponIndex = 2;
  rig.Step();
  EXPECT_EQ(&rig.gun(), GunOf(rig.weapons->secondaryWeapons, 0));
  EXPECT_FALSE(rig.weapons->isAimed);
  EXPECT_FALSE(rig.hud->sniperScope->activeSelf());
  EXPECT_TRUE(rig.weapons->gunCamera->enabled());
  EXPECT_EQ(GameSettings::currentScopeTexture, nullptr);
  EXPECT_EQ(GameSettings::currentFOV, GameSettings::defaultFOV);
  EXPECT_FALSE(rig.hud->aimButtonGO->activeSelf()) << "the pistol cannot aim";
}

TEST(PlayerWeapons, TheBobAdvancesWithTheWalkingSpeedAndStandingStillResetsIt) {
  GunRig rig({{FireType::MachineGun}});
  PlayerWeapons& w = *rig.weapons;
  engine::Transform& holder = w.transform();
  // `FixedUpdate` is called by hand in this test, so the numbers follow from one call at a time.
  // The rest position is non-zero on every axis to show that the bob is added to it and does not
  // replace it.
  w.defaultSwayPosition = Vec3(0.1f, -0.2f, 0.3f);
  rig.move->isMoving = true;
  rig.move->isGrounded = true;
  rig.move->speed = 9.f;
  w.timer = 1.f;
  w.FixedUpdate();
  EXPECT_FLOAT_EQ(w.currentBobbingSpeed, 0.1215f);
  EXPECT_FLOAT_EQ(w.timer, 1.1215f);
  // The offset uses the phase from before the advance: sin(1), not sin(1.1215), so z is 0.3 -
  // 0.0147 = 0.2853. Advancing the timer first would move the result by about 0.001, well over the
  // tolerance.
  EXPECT_NEAR(holder.localPosition().z, 0.3f - std::sin(1.f) * 0.0175f, 1e-6f) << "along the view axis";
  EXPECT_FLOAT_EQ(holder.localPosition().x, 0.1f);
  // 6.2 + 0.1215 = 6.3215 passes a full turn, and the remainder of 0.0383 is kept. Setting the
  // phase to zero instead would make the bob jump.
  w.timer = 6.2f;
  w.FixedUpdate();
  EXPECT_NEAR(w.timer, 6.2f + 0.1215f - 6.2831853f, 1e-5f) << "the phase wraps after a full turn";

  rig.move->isGrounded = false;  // in the air: no bob
  w.FixedUpdate();
  EXPECT_EQ(w.timer, 0.f);
  rig.move->isMoving = false;
  // The return is gradual, so it takes many fixed steps before the holder is within tolerance of
  // its rest position.
  for (int i = 0; i < 200; ++i) w.FixedUpdate();
  EXPECT_NEAR(engine::Distance(holder.localPosition(), w.defaultSwayPosition), 0.f, 1e-5f)
      << "the holder goes back to its rest position";
}

// ---- on the soldier template, between two clients ----------------------------------------------------

class TemplateGuns : public ::testing::Test {
 protected:
  // Both clients join and spawn on different teams, and then client b is stepped until its copy of
  // a's soldier exists and has been set up. The tests use that copy without a null check, so this
  // wait has to come first.
  void SetUp() override {
    matchtest::RoomRequest r;
    r.manualFire = true;  // the tests pull the triggers
    a = w.Joined("ann", r);
    b = w.Joined("bob", r);
    actorA = w.Actor(a);
    w.Spawn(a, 1);
    w.Spawn(b, 2);
    const int ra = actorA;
    w.StepUntil(b, [ra] {
      return matchtest::MatchWorld::SoldierOf(ra) && matchtest::MatchWorld::SoldierOf(ra)->thisT;
    });
    // The match opens on the scoreboard, a menu for the guns; the HUD closes it once the touch controls
    // show.
    for (int c : {a, b}) w.WithRc(c, [](RoomController& rc) { rc.showScoreBoard = false; });
    w.StepFor(1.5f);  // the weapon set-up's steps through the slots and the primary's take-in
  }
  // The result depends on the client whose turn it is: inside `w.Do(a, ...)` it is the owner's
  // manager, inside `w.Do(b, ...)` the remote copy's. Call it inside such a block, once the
  // soldier exists.
  static PlayerWeapons& Weapons(int actor) { return *matchtest::MatchWorld::SoldierOf(actor)->playerWeapons; }

  matchtest::MatchWorld w;
  int a = 0, b = 0, actorA = 0;
};

TEST_F(TemplateGuns, EveryWeaponHasBothGunsAndTheOwnerEndsTheSetUpOnItsPrimary) {
  w.Do(a, [&] {
    PlayerWeapons& weapons = Weapons(actorA);
    // A failed ASSERT leaves just this lambda, not the test, so the block for client b would still
    // run.
    ASSERT_EQ(weapons.totalWeapons.size(), 22u) << "5 + 16 + the knife";
    for (std::size_t i = 0; i < weapons.totalWeapons.size(); ++i) {
      const PlayerWeapons::WeaponSet* entry = weapons.totalWeapons[i];
      ASSERT_TRUE(entry->firstPersonWeapon && entry->thirdPersonWeapon) << i;
      EXPECT_EQ(entry->firstPersonWeapon->wSettings, entry);
      EXPECT_EQ(entry->thirdPersonWeapon->wSettings, entry);
      EXPECT_TRUE(entry->thirdPersonWeapon->isThirdPerson);
      EXPECT_EQ(entry->thirdPersonWeapon->audioSource.get(), weapons.thirdPersonAudioSource.get());
      // The manager's order has to match the catalogue row for row, since the same index is used
      // for both. Row 5 below is the first primary in either list.
      EXPECT_EQ(entry->firstPersonWeapon->gameObject().name(), WeaponCatalogue::Shipped().weapons()[i].name);
    }
    EXPECT_EQ(weapons.globalWeaponIndex, 5) << "the first primary follows the five pistols";
    FPSWeapon* gun = weapons.currentSelectedWeapon.get();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->doneTaking);
    // The weapon's damage is an int, so the catalogue value is cut to a whole number before the
    // comparison.
    EXPECT_EQ(gun->damage, static_cast<int>(WeaponCatalogue::Shipped().weapons()[5].damage));
    EXPECT_TRUE(gun->animationController) << "the first-person gun has its clips";
    EXPECT_EQ(weapons.mainPlayerCamera->fieldOfView, GameSettings::defaultFOV);
  });
  // The same index 5 must lead to the third-person gun on the other client, visible and with its
  // take-in finished.
  w.Do(b, [&] {
    PlayerWeapons& copy = Weapons(actorA);
    EXPECT_EQ(copy.globalWeaponIndex, 5);
    FPSWeapon* shown = copy.currentSelectedWeapon.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, copy.totalWeapons[5]->thirdPersonWeapon.get()) << "the body carries the primary";
    EXPECT_TRUE(shown->gameObject().activeInHierarchy());
    EXPECT_TRUE(shown->doneTaking);
  });
}

TEST_F(TemplateGuns, TheOtherClientReplaysAPistolsShotsAMachineGunsFireAndAReload) {
  // Records 0 and 5 are the first pistol and the first primary. They supply the clip sizes and the
  // sound names that the counts below are compared with.
  const PlayerWeapons::WeaponSet& glock = WeaponCatalogue::Shipped().weaponSets()[0];
  const PlayerWeapons::WeaponSet& mac10 = WeaponCatalogue::Shipped().weaponSets()[5];
  w.Do(a, [] { GameSettings::switchWeaponIndex = 2; });
  w.StepFor(1.f);
  w.Do(b, [&] {
    EXPECT_EQ(Weapons(actorA).globalWeaponIndex, 0) << "the body takes the pistol";
    audio::AudioRecorder::Current().Clear();
  });
  // The test sets the fire flag three times and never clears it, so exactly three rounds gone
  // means one shot per press. The half second between presses gives the pistol time to be ready
  // again.
  for (int press = 0; press < 3; ++press) {
    w.Do(a, [] { GameSettings::mobileFiring = true; });
    w.StepFor(0.5f);
  }
  w.Do(a, [&] { EXPECT_EQ(Weapons(actorA).currentSelectedWeapon->bulletsLeft, glock.bulletsPerClip - 3); });
  w.Do(b, [&] {
    EXPECT_EQ(audio::AudioRecorder::Current().CountClip(glock.fireSound), 3) << "one echo per shot";
    audio::AudioRecorder::Current().Clear();
  });

  w.Do(a, [] { GameSettings::mobileReloading = true; });
  w.StepFor(0.5f);
  w.Do(b, [&] {
    EXPECT_EQ(audio::AudioRecorder::Current().CountClip(glock.reloadSound), 1) << "the echoed reload";
  });
  // Lets the reload finish before the next switch, so the two do not overlap.
  w.StepFor(2.f);

  w.Do(a, [] { GameSettings::switchWeaponIndex = 1; });
  w.StepFor(1.5f);
  // Clearing comes after the switch has settled, so sounds from the reload or the change of weapon
  // cannot enter the count.
  w.Do(b, [] { audio::AudioRecorder::Current().Clear(); });
  w.Do(a, [] { GameSettings::mobileFiring = true; });
  w.StepFor(1.f);
  w.Do(a, [] { GameSettings::mobileFiring = false; });
  int fired = 0;
  // Rounds fired are worked out as a full clip minus what is left, which holds as long as the
  // burst does not run into a reload.
  w.Do(a, [&] { fired = mac10.bulletsPerClip - Weapons(actorA).currentSelectedWeapon->bulletsLeft; });
  w.StepFor(1.f);
  w.Do(b, [&] {
    // The echoes are counted a second after the release, when the last updates have arrived. The
    // copy times its own shots while the flag is set, so its total may differ from the owner's by
    // a few at the start and end of the burst.
    const int echoed = audio::AudioRecorder::Current().CountClip(mac10.fireSound);
    EXPECT_GT(fired, 10);
    EXPECT_NEAR(echoed, fired, 3) << "the replicated firing flag fires the body's gun at its fire rate";
    EXPECT_FALSE(matchtest::MatchWorld::SoldierOf(actorA)->isFiringRemote) << "released";
  });
}
