// The third-person body of a remote soldier, built from the shipped body data: set-up, weapon poses,
// speed samples and the walk blend, the flinch, death with and without death clips, and the reset.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Touchscreen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/FPSController.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/PlayerWeapons.h"
#include "player/SoldierAnimation.h"
#include "player/SoldierBodyData.h"
#include "scenes/SoldierBodyBuilder.h"
#include "tests/match/MatchWorld.h"

using engine::Vec3;
using FireType = PlayerWeapons::FireType;

namespace {

// Three of these frames make up the 0.15 s between two speed samples, so the tests can tell in
// which frames a sample may fall.
constexpr float kFrame = 0.05f;

// A remote copy's parts: the soldier root, its weapon camera and loadout with one gun of each kind, and
// the body under "ThirdPersonModel", on a floor.
struct BodyRig {
  engine::Engine e;
  PlayerNetwork* pn = nullptr;
  PlayerWeapons* weapons = nullptr;
  SoldierAnimation* body = nullptr;
  engine::GameObject* root = nullptr;
  std::vector<FPSWeapon*> guns;                     // MachineGun, Pistol, Shotgun, SniperRifle, Knife
  // A fixed array, because the guns keep pointers to these records and their addresses must not
  // change.
  std::array<PlayerWeapons::WeaponSet, 5> records;  // the guns' records

  // `edit` changes the body before its set-up (as a template's editor data would).
  explicit BodyRig(const std::function<void(SoldierAnimation&)>& edit = {}, bool setUp = true) {
    engine::Engine::ConstructionScope scope(e);
    auto* floor = e.CreateGameObject("Floor")->AddComponent<physics::BoxCollider>();
    // The floor is 1 high and centred at -0.5, so its top lies at y = 0, where the soldier stands
    // and the ragdoll lands.
    floor->transform().setPosition(Vec3(0.f, -0.5f, 0.f));
    floor->setSize(Vec3(40.f, 1.f, 40.f));
    floor->setStatic(true);

    root = e.CreateGameObject("Soldier");
    pn = root->AddComponent<PlayerNetwork>();
    // The network script is switched off, so the tests themselves move the root and set the flags
    // that it would otherwise drive.
    pn->setEnabled(false);
    engine::GameObject* cam = e.CreateGameObject("WeaponCamera", &root->transform());
    cam->transform().setLocalPosition(Vec3(0.f, 1.6f, 0.f));
    weapons = e.CreateGameObject("Weapons", &cam->transform())->AddComponent<PlayerWeapons>();
    weapons->playerCamera = cam;
    // The loop number is the fire type, the record index and the gun index at once. That is why
    // `Hold(1)` means the pistol and `Hold(4)` the knife.
    for (int type = 0; type <= 4; ++type) {
      auto* gun = e.CreateGameObject("Gun", &weapons->transform())->AddComponent<FPSWeapon>();
      records[static_cast<std::size_t>(type)].fireType = static_cast<FireType>(type);
      gun->wSettings = &records[static_cast<std::size_t>(type)];
      guns.push_back(gun);
    }
    engine::GameObject* model = e.CreateGameObject("ThirdPersonModel", &root->transform());
    body = SoldierBodyBuilder::Build(e, *model, SoldierBodyData::Shipped(), &cam->transform());
    body->playerWeapons = weapons;
    body->playerNetwork = pn;
    // The edit runs after the references are filled in and before `Setup`, so the set-up works
    // with the changed clips. Passing false for `setUp` leaves the body as built, which the death
    // test needs.
    if (edit) edit(*body);
    if (setUp) body->Setup();
  }
  anim::Animator& animator() const { return *body->playerAnimator; }
  anim::ClipPlayer& clips() const { return *body->soldierAnimationComponent; }
  engine::Transform& Bone(const std::string& name) const { return *body->transform().FindDeep(name); }
  // Writes the weapon in hand directly, without the manager's switching. The body notices the
  // change on its next frame, so a step has to follow before the pose is checked.
  void Hold(int gun) const { weapons->currentSelectedWeapon = guns[static_cast<std::size_t>(gun)]; }
  // Adds up the three pose flags: 1 means exactly one is set, while 2 would mean an old pose was
  // not cleared.
  int PosesSet() const {
    return animator().GetBool("Pistol") + animator().GetBool("Rifle") + animator().GetBool("Knife");
  }
};

}  // namespace

TEST(SoldierAnimation, SetupBindsTheClipsMixesTheReloadIntoTheUpperBodyAndRecordsTheSpine) {
  BodyRig rig;
  SoldierAnimation& body = *rig.body;
  EXPECT_TRUE(body.doneSetup);
  EXPECT_EQ(body.movementState, 1);
  ASSERT_TRUE(body.soldierAnimationComponent);
  EXPECT_FALSE(rig.clips().playAutomatically());
  EXPECT_EQ(body.chest.get(), &rig.Bone("Chest").gameObject());
  anim::ClipState* reload = rig.clips().state("reload");
  ASSERT_NE(reload, nullptr);
  // The reload sits on its own layer and plays once, so it can run over the other clips and then
  // let go of the upper body.
  EXPECT_EQ(reload->layer(), 4);
  EXPECT_EQ(reload->wrapMode(), anim::WrapMode::Once);
  EXPECT_EQ(rig.clips().state("jumpPose")->wrapMode(), anim::WrapMode::Loop);
  EXPECT_EQ(rig.clips().state("killedFallBack")->wrapMode(), anim::WrapMode::Once);
  EXPECT_FALSE(rig.clips().isPlaying());
  EXPECT_EQ(body.ragdollObjeleri.size(), 9u);
  for (const auto& piece : body.ragdollObjeleri) {
    EXPECT_TRUE(piece->isKinematic());
    EXPECT_FALSE(piece->useGravity());
    EXPECT_FALSE(piece->enabled()) << "standing, its pieces stay out of the physics world";
    EXPECT_FALSE(piece->GetComponent<physics::Collider>()->inWorld());
  }

  EXPECT_FALSE(body.boneRotationsRecorded);
  // Four frames make 0.2 s, just past the 0.15 s delay. The check before this step shows that the
  // recording is delayed and not part of `Setup` itself.
  rig.e.StepFor(0.2f, kFrame);
  EXPECT_TRUE(body.boneRotationsRecorded) << "0.15 s after the set-up";
  // The chest looks at the aim target (10 ahead of the eye) every frame after the animation.
  const Vec3 chest = rig.Bone("Chest").position();
  const Vec3 aim = body.aimTarget->transform().position();
  // Both vectors have length 1, so a dot product of 1 means that the chest points straight at the
  // target.
  EXPECT_NEAR(glm::dot(rig.Bone("Chest").forward(), glm::normalize(aim - chest)), 1.f, 1e-4f);

  // The reload clip on its own moves the upper body only: the hips keep their pose.
  rig.animator().setEnabled(false);
  // With the animator off, any bone movement after this point comes from the reload clip. Both
  // poses are taken before it starts.
  const Vec3 hips = rig.Bone("Hips").localPosition();
  const engine::Quat spine2 = rig.Bone("Spine2").localRotation();
  rig.clips().Play("reload");
  rig.e.StepFor(0.8f, kFrame);
  EXPECT_EQ(rig.Bone("Hips").localPosition(), hips);
  EXPECT_GT(engine::AngleBetween(rig.Bone("Spine2").localRotation(), spine2), 5.f);
}

TEST(SoldierAnimation, TheGunInHandSetsExactlyOneWeaponPose) {
  struct Case {
    int gun;
    const char* pose;
  };
  BodyRig rig;
  // The order matters: it passes through all five guns, goes from one rifle-pose gun to another,
  // and ends on the pistol again. A pose flag that is set but never cleared would therefore show
  // up in the sum.
  for (const Case& c : {Case{1, "Pistol"}, Case{0, "Rifle"}, Case{4, "Knife"}, Case{2, "Rifle"},
                        Case{3, "Rifle"}, Case{1, "Pistol"}}) {
    SCOPED_TRACE(c.gun);
    rig.Hold(c.gun);
    rig.e.Step(kFrame);
    EXPECT_TRUE(rig.animator().GetBool(c.pose));
    EXPECT_EQ(rig.PosesSet(), 1);
    EXPECT_EQ(rig.body->previousSelectedWeapon.get(), rig.guns[static_cast<std::size_t>(c.gun)]);
  }
  EXPECT_EQ(rig.body->currentWeaponAnimationSet, &rig.body->pistolSet);
  // The flags change in one frame, but the animator needs some time to blend into the new state.
  rig.e.StepFor(0.5f, kFrame);
  EXPECT_EQ(rig.animator().GetCurrentAnimatorStateInfo().name, "PistolIdle");

  // A set without its idle clip falls back to the rifle pose.
  BodyRig bare([](SoldierAnimation& b) { b.knifeSet.idle.reset(); });
  // The knife is in hand, but its set has no idle clip, so both the flag and the chosen set must
  // be those of the rifle. Changing one without the other would mix two poses.
  bare.Hold(4);
  bare.e.Step(kFrame);
  EXPECT_TRUE(bare.animator().GetBool("Rifle"));
  EXPECT_EQ(bare.PosesSet(), 1);
  EXPECT_EQ(bare.body->currentWeaponAnimationSet, &bare.body->normalSet);
}

TEST(SoldierAnimation, ShotsAndReloadEchoesTriggerTheirStates) {
  BodyRig rig;
  rig.Hold(0);
  rig.e.Step(kFrame);
  rig.body->PlayFireAnimation();
  rig.e.StepFor(0.1f, kFrame);
  EXPECT_EQ(rig.animator().GetCurrentAnimatorStateInfo().name, "Fire");
  // Waits for the shot to end, so that the reload starts from idle.
  rig.e.StepFor(0.5f, kFrame);
  rig.body->PlayReloadAnimation(9.f);
  rig.e.StepFor(0.3f, kFrame);
  EXPECT_EQ(rig.animator().GetCurrentAnimatorStateInfo().name, "Reload");
  // 2.3 s have now passed since the reload began. If the argument of 9 set the length, the state
  // would still be `Reload`.
  rig.e.StepFor(2.f, kFrame);
  EXPECT_EQ(rig.animator().GetCurrentAnimatorStateInfo().name, "RifleIdle")
      << "the clip's own length, not 9 s";
}

TEST(SoldierAnimation, SpeedSamplesDriveTheWalkBlend) {
  struct Case {
    Vec3 step;  // moved between two samples, in the soldier's axes
    int movementState;
    float vertical, horizontal;
    const char* walk;  // the walk clip chosen; empty when none is chosen
  };
  // The factor between the distance moved and the blend values: 0.66 to the right gives 0.66 x
  // 0.61 = 0.4026. Movement to the right is negative in `Horizontal`. With no forward part,
  // `Vertical` takes the size of the sideways one, so pure strafing still plays a walk. A step of
  // 0.1 gives just 0.061, too little to choose a clip.
  const float s = 0.61f;
  for (const Case& c : {Case{{0.66f, 0.f, 0.f}, 0, 0.66f * s, -0.66f * s, "walk_front_right"},
                        Case{{-0.66f, 0.f, 0.f}, 1, 0.66f * s, 0.66f * s, "walk_front_left"},
                        Case{{0.f, 0.f, 0.5f}, 0, 0.5f * s, 0.f, "walk_front"},
                        Case{{0.2f, 0.f, 0.5f}, 0, 0.5f * s, -0.2f * s, "walk_front"},
                        Case{{0.3f, 0.f, 0.5f}, 2, 0.5f * s, -0.3f * s, "crouch_walk_front"},
                        Case{{0.f, 0.f, 0.1f}, 0, 0.1f * s, 0.f, ""}}) {
    SCOPED_TRACE(testing::Message() << c.step.x << " " << c.step.z << " state " << c.movementState);
    BodyRig rig;
    rig.Hold(0);
    rig.root->transform().setRotation(
        engine::Euler(0.f, 90.f, 0.f));  // the soldier's axes are not the world's
    // Set by hand, as no network script runs here. Without it the samples would stay at zero.
    rig.body->isMoving = true;
    rig.body->movementState = c.movementState;
    rig.e.StepFor(0.2f, kFrame);  // the first sample takes the start position
    const Vec3 start = rig.body->lastPosition;
    // The step is given in the soldier's axes and turned into world axes. As the soldier faces 90
    // degrees away, code that sampled along the world axes would swap forward and sideways.
    rig.root->transform().setPosition(start + rig.root->transform().TransformDirection(c.step));
    // The root moves once, so just one sample sees the step and the next would read zero. The loop
    // stops in the frame where `lastPosition` changes; five frames are enough, because a sample
    // comes every three.
    ASSERT_TRUE([&] {
      for (int i = 0; i < 5; ++i) {
        rig.e.Step(kFrame);
        if (rig.body->lastPosition != start) return true;
      }
      return false;
    }());
    // The distance is divided by one frame's time, not by the time between samples: 0.66 / 0.05 =
    // 13.2.
    EXPECT_NEAR(rig.body->speed, glm::length(c.step) / kFrame, 1e-2f) << "the distance over one frame's time";
    EXPECT_NEAR(rig.animator().GetFloat("Vertical"), c.vertical, 1e-4f);
    EXPECT_NEAR(rig.animator().GetFloat("Horizontal"), c.horizontal, 1e-4f);
    EXPECT_EQ(rig.body->currentAnimationSet,
              c.movementState == 2 ? &rig.body->crouchSet : &rig.body->standingSet);
    if (*c.walk) {
      ASSERT_TRUE(rig.body->currentWalkAnimation);
      EXPECT_EQ(rig.body->currentWalkAnimation->name(), c.walk);
      // The clip's playback rate follows the blend: a `Vertical` of 0.4026 plays it at 0.8052 of
      // its normal speed.
      EXPECT_NEAR(rig.clips().state(c.walk)->speed(), 2.f * c.vertical, 1e-4f);
    } else {
      EXPECT_FALSE(rig.body->currentWalkAnimation);
    }

    // Airborne, the blend keeps its values; standing still zeroes the samples.
    rig.body->movementState = 3;
    rig.body->isMoving = false;
    // The samples fall to zero while state 3 keeps the animator's values, which shows that the two
    // are held apart. Back in state 0, a single frame is enough to write the zero.
    rig.e.StepFor(0.3f, kFrame);
    EXPECT_EQ(rig.body->forwardSpeed, 0.f);
    EXPECT_NEAR(rig.animator().GetFloat("Vertical"), c.vertical, 1e-4f);
    rig.body->movementState = 0;
    rig.e.Step(kFrame);
    EXPECT_EQ(rig.animator().GetFloat("Vertical"), 0.f);
  }
}

TEST(SoldierAnimation, WithoutSideWalksTheBodyWalksForwardAndSamplesRunEveryFifteenHundredths) {
  // Just the left clip is removed, yet the soldier strafes right. The right clip is not used
  // without its partner, and the body falls back to the forward walk.
  BodyRig rig([](SoldierAnimation& b) { b.standingSet.walk_front_left.reset(); });
  rig.Hold(0);
  rig.body->isMoving = true;
  int samples = 0;
  Vec3 last = rig.body->lastPosition;
  for (int i = 0; i < 60; ++i) {  // 3 s
    rig.root->transform().setPosition(rig.root->transform().position() + Vec3(0.2f, 0.f, 0.f));
    rig.e.Step(kFrame);
    // The root moves every frame, so each sample stores a new position and can be counted by that
    // change. 3 s / 0.15 s = 20, give or take one at the ends.
    if (rig.body->lastPosition != last) ++samples;
    last = rig.body->lastPosition;
  }
  EXPECT_NEAR(samples, 20, 1);
  ASSERT_TRUE(rig.body->currentWalkAnimation);
  EXPECT_EQ(rig.body->currentWalkAnimation->name(), "walk_front") << "strafing right, with no side clips";
  EXPECT_LT(rig.body->strafeSpeed, -0.3f);
  EXPECT_FLOAT_EQ(rig.body->forwardSpeed, -rig.body->strafeSpeed) << "pure strafing plays a walk";
}

TEST(SoldierAnimation, ASecondHitRestartsTheFlinchTowardANewTarget) {
  BodyRig rig;
  rig.Hold(0);
  rig.e.StepFor(0.2f, kFrame);
  // The rest pose is taken after the spine has been recorded, so the angle measured later is due
  // to the flinch.
  const engine::Quat rest = rig.Bone("Spine2").rotation();
  // The flinch target is drawn at random, x first and then y. Scripting the draws makes it known:
  // (10, -5) now and (-15, 14) for the second hit.
  rig.e.random().ScriptIntDraws({10, -5});
  rig.body->DoHitMovement();
  EXPECT_EQ(rig.body->hitPosition, engine::Vec2(10.f, -5.f));
  rig.e.Step(kFrame);
  // Two frames move the spine part of the way. The second hit thus arrives in the middle of the
  // first flinch, which is the case under test.
  rig.e.Step(kFrame);
  const engine::Vec2 first = rig.body->currentHitPosition;
  EXPECT_GT(first.x, 0.f);
  EXPECT_LT(first.y, 0.f);
  EXPECT_GT(engine::AngleBetween(rig.Bone("Spine2").rotation(), rest), 3.f) << "spine2 takes the flinch";

  rig.e.random().ScriptIntDraws({-15, 14});
  rig.body->DoHitMovement();
  EXPECT_EQ(rig.body->hitPosition, engine::Vec2(-15.f, 14.f));
  // The new target lies on the opposite side on both axes, so x must fall and y must rise from
  // where the first flinch had got to.
  rig.e.StepFor(0.1f, kFrame);
  EXPECT_LT(rig.body->currentHitPosition.x, first.x) << "heading for the new target";
  EXPECT_GT(rig.body->currentHitPosition.y, first.y);
  rig.e.StepFor(2.f, kFrame);
  EXPECT_LT(glm::length(rig.body->currentHitPosition), 0.011f) << "and back";
  // The target itself has gone back to zero, while the current value eases toward it and may keep
  // a small rest.
  EXPECT_EQ(rig.body->hitPosition, engine::Vec2(0.f));
}

// The three rows cover a body with death clips, one set up without them, and one that was never
// set up. The second keeps standing with its pieces kinematic; the third falls although it has no
// clips.
TEST(SoldierAnimation, DeathDropsTheRagdollOnlyWithDeathClipsAndAResetStandsItUp) {
  struct Case {
    bool deathClips;
    bool setUp;
    bool falls;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "clips " << c.deathClips << " set up " << c.setUp);
    BodyRig rig(
        [&](SoldierAnimation& b) {
          if (!c.deathClips) b.killedFalls.clear();
        },
        c.setUp);
    rig.Hold(0);
    rig.e.StepFor(0.3f, kFrame);
    // The head's height before death is the measure: a fall must lower it by more than 0.8, a
    // frozen body must keep it.
    const float head = rig.Bone("Head").position().y;
    rig.body->PlayKillAnimation();
    EXPECT_TRUE(rig.body->isKilled);
    EXPECT_FALSE(rig.animator().enabled());
    EXPECT_FALSE(rig.clips().isPlaying());
    // Kinematic state, gravity, the enabled flag and the collider's place in the world must change
    // together. A piece with just some of them changed would hang in the air or drop through the
    // floor.
    for (const auto& piece : rig.body->ragdollObjeleri) {
      EXPECT_EQ(piece->isKinematic(), !c.falls);
      EXPECT_EQ(piece->useGravity(), c.falls);
      EXPECT_EQ(piece->enabled(), c.falls);
      EXPECT_EQ(piece->GetComponent<physics::Collider>()->inWorld(), c.falls);
    }
    rig.e.StepFor(1.5f, kFrame);
    if (c.falls) {
      EXPECT_LT(rig.Bone("Head").position().y, head - 0.8f) << "the body fell";
    } else {
      EXPECT_NEAR(rig.Bone("Head").position().y, head, 1e-3f);
    }

    // The reset must restore the standing state in every row, also where nothing fell or `Setup`
    // never ran.
    rig.body->AnimationReset();
    EXPECT_FALSE(rig.body->isKilled);
    EXPECT_TRUE(rig.animator().enabled());
    for (const auto& piece : rig.body->ragdollObjeleri) {
      EXPECT_TRUE(piece->isKinematic());
      EXPECT_FALSE(piece->useGravity());
      EXPECT_FALSE(piece->enabled());
      EXPECT_FALSE(piece->GetComponent<physics::Collider>()->inWorld());
    }
    if (!c.setUp) continue;
    // The pistol replaces the gun held before death, so its flag can only come from frame work
    // done after the reset. Holding the same gun would prove nothing.
    rig.Hold(1);
    rig.e.Step(kFrame);
    EXPECT_TRUE(rig.animator().GetBool("Pistol")) << "the frame work runs again";
  }
}

TEST(SoldierAnimation, TheOtherClientSeesTheBodyWalkAsItsOwnerWalksByTouch) {
  matchtest::MatchWorld w;
  const int a = w.Joined("ann");
  const int b = w.Joined("bob");
  const int actorA = w.Actor(a);
  for (const int c : {a, b}) {
    w.Spawn(c, c == a ? 1 : 2);
    w.WithRc(c, [](RoomController& rc) { rc.showScoreBoard = false; });  // as joining a team closes it
  }
  // Waits until client b has the copy and its body is set up, since the checks further down read
  // the animator through it.
  ASSERT_TRUE(w.StepUntil(b, [actorA] {
    const PlayerNetwork* copy = matchtest::MatchWorld::SoldierOf(actorA);
    return copy && copy->thisT && copy->soldierAnimation->doneSetup;
  }));
  // Gives the soldier of the client whose turn it is, so it has to be called inside `w.Get` or
  // `w.Do`.
  const auto own = [] { return RoomController::Static()->ourPlayer.get(); };
  const Vec3 start = w.Get<Vec3>(a, [&] { return own()->transform().position(); });

  // A finger in the stick area pushed forward 100 pixels: full forward.
  w.Do(a, [] { input::Touchscreen::Current().Down(1, {100.f, 100.f}); });
  // One step between touching and dragging lets the controls take the first point as the start of
  // the stick movement.
  w.Step();
  w.Do(a, [] { input::Touchscreen::Current().Move(1, {100.f, 200.f}); });
  w.StepFor(1.f);
  EXPECT_EQ(w.Get<engine::Vec2>(a, [] { return GameSettings::moveDirection; }), engine::Vec2(0.f, 1.f));
  EXPECT_GT(w.Get<float>(a, [&] { return engine::Distance(own()->transform().position(), start); }), 5.f);
  EXPECT_TRUE(w.Get<bool>(a, [&] { return own()->fpsController->isMoving; }));
  EXPECT_FALSE(w.Get<bool>(a, [&] { return own()->soldierAnimation->gameObject().activeSelf(); }))
      << "the owner sees no body of its own";

  // The finger is still down, so the copy is checked in the middle of the walk. State 0 differs
  // from the 1 that `Setup` leaves, so it has been updated since then.
  w.Do(b, [actorA] {
    const SoldierAnimation& body = *matchtest::MatchWorld::SoldierOf(actorA)->soldierAnimation;
    EXPECT_TRUE(body.isMoving);
    EXPECT_EQ(body.movementState, 0);
    EXPECT_GT(body.playerAnimator->GetFloat("Vertical"), 0.5f);
    EXPECT_NEAR(body.playerAnimator->GetFloat("Horizontal"), 0.f, 0.05f);
    EXPECT_EQ(body.playerAnimator->GetCurrentAnimatorStateInfo().name, "Walk");
    ASSERT_TRUE(body.currentWalkAnimation);
    EXPECT_EQ(body.currentWalkAnimation->name(), "walk_front");
  });

  // Let go: the owner stops and, once the stream has caught up, the body stands.
  w.Do(a, [] { input::Touchscreen::Current().Up(1); });
  w.StepFor(1.5f);
  w.Do(b, [actorA] {
    const SoldierAnimation& body = *matchtest::MatchWorld::SoldierOf(actorA)->soldierAnimation;
    EXPECT_FALSE(body.isMoving);
    // An exact zero, because standing still clears the samples and does not let them fade out.
    EXPECT_EQ(body.playerAnimator->GetFloat("Vertical"), 0.f);
    EXPECT_EQ(body.playerAnimator->GetCurrentAnimatorStateInfo().name, "RifleIdle");
  });
}
