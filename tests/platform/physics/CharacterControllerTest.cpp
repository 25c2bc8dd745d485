/*
 * Moves a character controller through small scenes of boxes at 60 frames a second and checks
 * where it ends up and which contacts it reports. World holds the engine and the ground, and its
 * Soldier method returns a Walker that shares an object with the controller. A test sets the
 * Walker's walk or jumpSpeed, and each engine step turns them into one Move. The Walker also
 * gathers flags, peak height and frames in the air, because a contact or a jump may be over by the
 * last frame. Tests that walk or jump first step briefly with no input, so the soldier is already
 * standing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace physics;
using namespace physicstest;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Walks like the soldier's movement: a steady walk, a push down while grounded (0.75 of the walking
// speed, the soldier's anti-bump factor, so it stays on slopes it walks down), gravity in the air,
// moved once per frame step.
class Walker : public Component {
 public:
  Vec3 walk{0.f};
  float jumpSpeed = 0.f;  // taken once, on the next grounded frame
  // Vertical speed, set afresh on each grounded frame and built up by gravity in the air.
  float vy = 0.f;
  // Starts far below any scene, so the first frame always replaces it.
  float maxY = -1e9f;
  int airFrames = 0;
  // Flags of every Move so far, joined together, whereas the controller's own flags are read after
  // each one.
  CollisionFlags seen = CollisionFlags::None;
  void Update() override {
    auto* cc = GetComponent<CharacterController>();
    const float dt = Time::deltaTime();
    if (cc->isGrounded()) {
      // At a walk of 4 the push is -0.5 - 3 = -3.5. A 30 degree slope falls away at 4 * tan(30) =
      // 2.31 a second, so the push outruns it and the feet stay down.
      vy = -0.5f - 0.75f * glm::length(walk);
      if (jumpSpeed > 0.f) {
        // The jump replaces the push down instead of adding to it, and clearing the request keeps
        // the soldier from jumping again on landing.
        vy = jumpSpeed;
        jumpSpeed = 0.f;
      }
    } else {
      vy -= 20.f * dt;
    }
    // Move takes a distance, not a speed, hence the factor dt.
    cc->Move((walk + Vec3(0.f, vy, 0.f)) * dt);
    seen |= cc->collisionFlags();
    if (!cc->isGrounded()) ++airFrames;
    maxY = std::max(maxY, transform().position().y);
  }
};

// Built anew for each test or case, so no body or contact carries over to the next.
struct World {
  Engine e;
  World() {
    // Ground with its top at y = 0.
    Box(e, "Ground", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f});
  }
  // A soldier-sized controller whose feet are at its object's origin.
  Walker* Soldier(const Vec3& feet) {
    GameObject* go = e.CreateGameObject("Soldier");
    go->setTag("Player");
    go->transform().setPosition(feet);
    auto* cc = go->AddComponent<CharacterController>();
    cc->setHeight(2.f);
    cc->setRadius(0.5f);
    // Half the height of 2, so the capsule spans 0 to 2 above the origin and the object's position
    // is that of its feet.
    cc->setCenter({0.f, 1.f, 0.f});
    // Walker looks up the controller each frame and uses it unchecked, so the two must be on the
    // same object.
    return go->AddComponent<Walker>();
  }
  // A ramp whose surface rises along +Z from ground level at z = foot.
  void Ramp(float degrees, float foot) {
    const float t = degrees * kDeg2Rad;
    const Vec3 along(0.f, std::sin(t), std::cos(t));
    const Vec3 normal(0.f, std::cos(t), -std::sin(t));
    // The box is 20 long and 1 thick. Going 10 up the slope from the foot finds the middle of the
    // surface, and going 0.5 back along the normal finds the middle of the box, so the lower edge
    // of the surface lies at y = 0.
    const Vec3 topCenter = Vec3(0.f, 0.f, foot) + along * 10.f;
    BoxCollider* ramp = Box(e, "Ramp", topCenter - normal * 0.5f, {10.f, 1.f, 20.f}, false);
    // A negative turn about X lifts the +Z end, in agreement with the vector along. The pose is
    // refreshed after the turn so the collider takes it up.
    ramp->transform().setRotation(Euler(-degrees, 0.f, 0.f));
    ramp->setStatic(true);
    ramp->RefreshPose();
  }
};

}  // namespace

TEST(CharacterController, StandsAndWalksOnFlatGround) {
  World w;
  // Starts half a unit up, so it has to fall and land. At 20 units per second squared that takes
  // about 0.22 s of the 0.5 s allowed.
  Walker* s = w.Soldier({0.f, 0.5f, 0.f});
  auto* cc = s->GetComponent<CharacterController>();
  w.e.StepFor(0.5f, kFrame);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
  EXPECT_NEAR(s->transform().position().y, 0.f, 0.02f);
  s->walk = {0.f, 0.f, 5.f};
  const float z0 = s->transform().position().z;
  w.e.StepFor(1.f, kFrame);
  EXPECT_NEAR(s->transform().position().z - z0, 5.f, 0.1f);
  EXPECT_NEAR(s->transform().position().y, 0.f, 0.02f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(cc->velocity().z, 5.f, 0.05f);
  EXPECT_FALSE(HasFlag(s->seen, CollisionFlags::Sides));
}

TEST(CharacterController, ClimbsWalkableSlopesButNotSteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case c : {Case{30.f, true}, Case{60.f, false}}) {
    SCOPED_TRACE(c.degrees);
    World w;
    w.Ramp(c.degrees, 2.f);
    Walker* s = w.Soldier({0.f, 0.f, 0.f});
    w.e.StepFor(0.2f, kFrame);
    s->walk = {0.f, 0.f, 4.f};
    w.e.StepFor(2.f, kFrame);
    if (c.climbs) {
      EXPECT_GT(s->transform().position().y, 2.f);
      // Walking back down keeps its feet on the slope.
      s->walk = {0.f, 0.f, -4.f};
      // Restarted so that just the walk down is counted.
      s->airFrames = 0;
      const float top = s->transform().position().y;
      w.e.StepFor(1.f, kFrame);
      EXPECT_EQ(s->airFrames, 0);
      // One second at 4 units covers 4 along the ground, and on 30 degrees that is a drop of 2.31.
      EXPECT_NEAR(top - s->transform().position().y, 4.f * std::tan(c.degrees * kDeg2Rad), 0.1f);
    } else {
      // The peak over the whole run is tested, so climbing and then sliding back would not pass.
      EXPECT_LT(s->maxY, 0.35f);
      EXPECT_LT(s->transform().position().z, 2.f);
      EXPECT_TRUE(s->GetComponent<CharacterController>()->isGrounded());
    }
  }
}

TEST(CharacterController, StepsUpLedgesUpToItsStepOffset) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case c : {Case{0.25f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(c.height);
    World w;
    Box(w.e, "Step", {0.f, c.height * 0.5f, 5.f}, {10.f, c.height, 6.f});  // front face at z = 2
    Walker* s = w.Soldier({0.f, 0.f, 0.f});
    w.e.StepFor(0.2f, kFrame);
    s->walk = {0.f, 0.f, 3.f};
    w.e.StepFor(1.5f, kFrame);
    const Vec3 p = s->transform().position();
    if (c.climbs) {
      EXPECT_NEAR(p.y, c.height, 0.03f);
      EXPECT_GT(p.z, 3.f);
    } else {
      EXPECT_NEAR(p.y, 0.f, 0.03f);
      EXPECT_NEAR(p.z, 1.5f, 0.03f);  // the capsule's radius short of the face
      EXPECT_TRUE(HasFlag(s->seen, CollisionFlags::Sides));
    }
    EXPECT_TRUE(s->GetComponent<CharacterController>()->isGrounded());
  }
}

TEST(CharacterController, SlidesAlongAWall) {
  World w;
  Box(w.e, "Wall", {0.f, 2.f, 3.f}, {40.f, 4.f, 1.f});  // face at z = 2.5
  Walker* s = w.Soldier({0.f, 0.f, 0.f});
  w.e.StepFor(0.2f, kFrame);
  // Each axis gets 5 / sqrt(2) = 3.54. The wall stops the z part at 2.5 - 0.5 = 2, and the x part
  // alone must carry the soldier past 3 within the second.
  s->walk = glm::normalize(Vec3(1.f, 0.f, 1.f)) * 5.f;
  w.e.StepFor(1.f, kFrame);
  const Vec3 p = s->transform().position();
  EXPECT_NEAR(p.z, 2.f, 0.03f);
  EXPECT_GT(p.x, 3.f) << "keeps going along the wall";
  auto* cc = s->GetComponent<CharacterController>();
  EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
  EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Below));
}

TEST(CharacterController, StopsUnderACeiling) {
  World w;
  Box(w.e, "Ceiling", {0.f, 3.f, 0.f}, {10.f, 1.f, 10.f});  // underside at y = 2.5
  Walker* s = w.Soldier({0.f, 0.f, 0.f});
  w.e.StepFor(0.2f, kFrame);
  // With nothing overhead this jump would rise 8 * 8 / (2 * 20) = 1.6, well over the 0.5 between
  // the head and the ceiling.
  s->jumpSpeed = 8.f;
  w.e.StepFor(1.f, kFrame);
  EXPECT_TRUE(HasFlag(s->seen, CollisionFlags::Above));
  EXPECT_LE(s->maxY, 0.5f + 1e-3f);
  EXPECT_NEAR(s->transform().position().y, 0.f, 0.03f) << "falls back down";
}

TEST(CharacterController, ACrouchedCapsuleFitsUnderALowBar) {
  World w;
  Box(w.e, "Bar", {0.f, 1.75f, 3.f}, {10.f, 0.5f, 1.f});  // underside at 1.5
  Walker* s = w.Soldier({0.f, 0.f, 0.f});
  auto* cc = s->GetComponent<CharacterController>();
  w.e.StepFor(0.2f, kFrame);
  s->walk = {0.f, 0.f, 3.f};
  w.e.StepFor(1.5f, kFrame);
  EXPECT_NEAR(s->transform().position().z, 2.f, 0.03f) << "standing: the bar stops it";
  cc->setHeight(2.f / 1.5f);
  // The centre drops with the height, to half of 1.33, so the feet stay at the origin and the top
  // comes under the bar with 0.17 to spare.
  cc->setCenter({0.f, 1.f / 1.5f, 0.f});
  w.e.StepFor(1.5f, kFrame);
  // The bar ends at z = 3.5, so the soldier has gone right through and not just under its edge.
  EXPECT_GT(s->transform().position().z, 5.f);
  EXPECT_NEAR(s->transform().position().y, 0.f, 0.03f);
}

TEST(CharacterController, ReportsWhatItTouchesAfterTheMove) {
  Journal j;
  World w;
  Box(w.e, "Wall", {0.f, 2.f, 3.f}, {40.f, 4.f, 1.f});
  Walker* s = w.Soldier({0.f, 0.f, 1.5f});
  auto* listener = s->gameObject().AddComponent<Listener>(j, "S");
  w.e.StepFor(0.1f, kFrame);
  EXPECT_EQ(j.lines.back(), "S.Hit(Ground)");
  const ControllerColliderHit& ground = listener->hits.back();
  EXPECT_EQ(ground.controller, s->GetComponent<CharacterController>());
  EXPECT_NEAR(ground.normal.y, 1.f, 1e-3f);
  // The soldier is not walking yet, so the push down is its whole movement.
  EXPECT_NEAR(ground.moveDirection.y, -1.f, 1e-3f);
  EXPECT_NEAR(ground.point.y, 0.f, 0.02f);
  // Both records are emptied so that what follows comes from the walk. The wall is then searched
  // for by name, since ground hits may be mixed in.
  j.Clear();
  listener->hits.clear();
  s->walk = {0.f, 0.f, 3.f};
  w.e.StepFor(0.3f, kFrame);
  auto wall = std::find_if(listener->hits.begin(), listener->hits.end(),
                           [](const ControllerColliderHit& h) { return h.gameObject()->name() == "Wall"; });
  // Has to stop the test on failure, because the lines below read through the iterator.
  ASSERT_NE(wall, listener->hits.end());
  EXPECT_NEAR(wall->normal.z, -1.f, 1e-3f);
  EXPECT_NEAR(wall->point.z, 2.5f, 0.02f);
}

TEST(CharacterController, PassesTriggersAndItsOwnHitBoxesAndReportsTheTriggers) {
  Journal j;
  World w;
  TriggerBox(w.e, "Water", {0.f, 1.f, 3.f}, {10.f, 2.f, 1.f})
      ->gameObject()
      .AddComponent<Listener>(j, "W", false);
  Walker* s = w.Soldier({0.f, 0.f, 0.f});
  // A hit box on the soldier's own body, sticking out in front of the capsule.
  GameObject* head = w.e.CreateGameObject("Head", &s->transform());
  head->transform().setLocalPosition({0.f, 1.7f, 0.6f});
  head->AddComponent<SphereCollider>()->setRadius(0.3f);
  w.e.StepFor(0.2f, kFrame);
  s->walk = {0.f, 0.f, 5.f};
  w.e.StepFor(1.f, kFrame);
  EXPECT_GT(s->transform().position().z, 4.5f);
  // The water fills z from 2.5 to 3.5, so the walk of 5 units enters and leaves it. The whole
  // journal is compared, so a second pair of events caused by the head would fail.
  EXPECT_EQ(j.Join(), "W.Enter(Soldier) W.Exit(Soldier)");
  EXPECT_FALSE(HasFlag(s->seen, CollisionFlags::Sides));
}

TEST(CharacterController, IsPushedOutOfGeometryItStartsIn) {
  World w;
  Box(w.e, "Crate", {0.f, 0.5f, 0.6f}, Vec3(1.f));  // overlaps the capsule's front by 0.4
  Walker* s = w.Soldier({0.f, 0.f, 0.f});
  w.e.StepFor(0.1f, kFrame);
  const Vec3 p = s->transform().position();
  // The crate's near face is at z = 0.1, so the centre must end a radius behind it, at -0.4 or
  // less.
  EXPECT_LE(p.z, 0.1f - 0.5f + 1e-2f);
  EXPECT_TRUE(s->GetComponent<CharacterController>()->isGrounded());
}

TEST(CharacterController, TeleportsWithItsObjectAndStaysPutWhileDisabled) {
  World w;
  Walker* s = w.Soldier({0.f, 0.f, 0.f});
  auto* cc = s->GetComponent<CharacterController>();
  w.e.StepFor(0.1f, kFrame);
  // Set on the transform and not through Move, so the next frames must start from the new place
  // and not pull the soldier back.
  s->transform().setPosition({10.f, 0.f, 10.f});  // a respawn
  w.e.StepFor(0.1f, kFrame);
  EXPECT_NEAR(s->transform().position().x, 10.f, 1e-3f);
  EXPECT_TRUE(cc->isGrounded());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10.f, 1.f, 5.f}, vec3::forward, hit));
  EXPECT_EQ(hit.collider, cc) << "rays find the controller where it now stands";

  cc->setEnabled(false);
  // While disabled, Move reports no contact and leaves the object where it is, as the position
  // check shows.
  EXPECT_EQ(cc->Move({1.f, 0.f, 0.f}), CollisionFlags::None);
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_NEAR(s->transform().position().x, 10.f, 1e-3f);
  EXPECT_EQ(cc->Move(Vec3(NAN)), CollisionFlags::None);
}
