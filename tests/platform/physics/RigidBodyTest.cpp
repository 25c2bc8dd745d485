/*
 * Runs bodies, colliders and joints through engine steps and checks where they end up. Every test
 * builds its own Engine, fills it through helpers such as Box, Ball and MakeRagdoll, advances it
 * by kStep and reads back transforms, velocities, raycast hits or the log. Forces and settings are
 * applied between steps, so their effect on motion shows after the next step, while sleep state
 * and raycasts after a direct move are checked with no step between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace physics;
using namespace physicstest;

namespace {

// The free-fall sum and the force amounts below are worked out for 0.02 s, so a change here means
// new numbers there.
constexpr float kStep = 0.02f;

// The box is 1 unit thick and centred half a unit down, which puts its top face at y = 0. Resting
// heights follow from that: a ball of radius 0.5 settles with its centre at 0.5.
void Ground(Engine& e) {
  Box(e, "Ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
}

// The two vectors run in parallel: index 0 is the hips, 1 the spine, 2 the head. The pointers own
// nothing, so an entry must not be used once its body or object has been destroyed.
struct Ragdoll {
  GameObject* root = nullptr;
  std::vector<RigidBody*> bodies;
  std::vector<GameObject*> bones;
};

// Hips, spine and head, each a body jointed to the one below, kinematic as while the soldier lives.
Ragdoll MakeRagdoll(Engine& e, const Vec3& at) {
  Ragdoll r;
  r.root = e.CreateGameObject("Enemy");
  r.root->transform().setPosition(at);
  Transform* parent = &r.root->transform();
  RigidBody* below = nullptr;
  const char* names[] = {"Hips", "Spine", "Head"};
  for (int i = 0; i < 3; ++i) {
    GameObject* bone = e.CreateGameObject(names[i], parent);
    // Local heights add up along the parent chain: with the root at y = 0 the hips are at 1, the
    // spine at 1.5 and the head at 2.
    bone->transform().setLocalPosition({0.f, i == 0 ? 1.f : 0.5f, 0.f});
    if (i < 2) {
      auto* cap = bone->AddComponent<CapsuleCollider>();
      cap->setRadius(0.15f);
      cap->setHeight(0.5f);
      // Height 0.5 centred 0.25 up makes the capsule reach from the bone's own origin to 0.5 above
      // it, where the next bone starts.
      cap->setCenter({0.f, 0.25f, 0.f});
    } else {
      bone->AddComponent<SphereCollider>()->setRadius(0.15f);
    }
    auto* rb = bone->AddComponent<RigidBody>();
    rb->setKinematic(true);
    rb->setMass(i == 0 ? 10.f : 5.f);
    // The joint sits on the upper bone and names the lower body as its partner. The hips have
    // nothing below them, so three bodies share two joints.
    if (below) bone->AddComponent<Joint>()->setConnectedBody(below);
    r.bodies.push_back(rb);
    r.bones.push_back(bone);
    below = rb;
    parent = &bone->transform();
  }
  return r;
}

}  // namespace

TEST(RigidBody, FallsOntoTheGroundAndItsObjectFollows) {
  Engine e;
  Ground(e);
  RigidBody* ball = Ball(e, "Ball", {0.f, 5.f, 0.f}, 0.5f, false);
  e.StepFrames(15, kStep);
  // Fifteen fixed steps of free fall, integrated step by step: 5 - 9.81 * 0.02^2 * (1 + ... + 15).
  EXPECT_NEAR(ball->transform().position().y, 5.f - 9.81f * 0.0004f * 120.f, 1e-3f);
  // After 0.3 s the speed is 9.81 * 0.3, about 2.94 downwards. The ball has dropped only 0.47
  // units by then, so the ground has not yet touched it.
  EXPECT_LT(ball->velocity().y, -2.5f);
  // The remaining fall to y = 0.5 takes less than a second, which leaves the rest of the two
  // seconds for settling.
  e.StepFor(2.f, kStep);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(ball->velocity()), 0.f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 3.f, 0.f}, vec3::down, hit));
  EXPECT_EQ(hit.rigidbody(), ball) << "queries after the step see the body where it landed";
}

// Impulse is divided by the mass, 2 / 2 = 1, and VelocityChange is taken as it is. Force is
// divided by the mass and spread over the step, 100 / 2 * 0.02 = 1, while Acceleration ignores the
// mass, 50 * 0.02 = 1.
TEST(RigidBody, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    Vec3 amount;
  };
  // Each gives a body of 2 kg a velocity of 1 unit per second along X after one fixed step of 0.02 s.
  const Case cases[] = {{ForceMode::Impulse, {2.f, 0.f, 0.f}},
                        {ForceMode::VelocityChange, {1.f, 0.f, 0.f}},
                        {ForceMode::Force, {100.f, 0.f, 0.f}},
                        {ForceMode::Acceleration, {50.f, 0.f, 0.f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A new engine for each case keeps the velocity gained in one from adding to the next.
    Engine e;
    RigidBody* rb = Ball(e, "Ball", Vec3(0.f), 0.5f, false);
    rb->setUseGravity(false);
    rb->setMass(2.f);
    e.Step(kStep);  // settle in
    rb->AddForce(c.amount, c.mode);
    e.Step(kStep);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 0.f, 1e-4f);
  }
}

TEST(RigidBody, KinematicBodiesFollowTheirObjectAndPushDynamicOnes) {
  Engine e;
  // There is no ground here, so gravity would pull the ball off the pusher's line.
  PhysicsWorld::Of(e).setGravity(Vec3(0.f));
  RigidBody* pusher = Ball(e, "Pusher", {-2.f, 0.f, 0.f}, 0.5f, true);
  RigidBody* ball = Ball(e, "Ball", {0.f, 0.f, 0.f}, 0.5f, false);
  for (int i = 0; i < 25; ++i) {
    // 0.1 units a step is 5 units per second, and 25 steps lead from -2 to 0.5. The two radii add
    // up to 1, so contact starts near x = -1 and the ball must end at least about 1 unit ahead.
    pusher->transform().Translate({0.1f, 0.f, 0.f}, Space::World);
    e.Step(kStep);
  }
  EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-4f) << "the simulation never moves it";
  EXPECT_NEAR(pusher->velocity().x, 5.f, 0.01f);
  EXPECT_GT(ball->transform().position().x, 1.f);
  EXPECT_GT(ball->velocity().x, 1.f);
  pusher->AddForce({1000.f, 0.f, 0.f});  // nothing on a kinematic body
  e.Step(kStep);
  EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-4f);
}

TEST(RigidBody, SleepsAtRestAndWakesWhenPushed) {
  Engine e;
  Ground(e);
  // A cube of side 1 centred at 0.5 starts flat on the ground, with no fall to work off before it
  // can sleep.
  BoxCollider* crate = Box(e, "Crate", {0.f, 0.5f, 0.f}, Vec3(1.f), false);
  auto* rb = crate->gameObject().AddComponent<RigidBody>();
  EXPECT_FALSE(rb->IsSleeping());
  e.StepFor(3.f, kStep);
  EXPECT_TRUE(rb->IsSleeping());
  rb->AddForce({0.f, 0.f, 5.f}, ForceMode::VelocityChange);
  // The push itself wakes the body; no step has run yet.
  EXPECT_FALSE(rb->IsSleeping());
  e.StepFor(0.1f, kStep);
  // At 5 units per second the crate could slide 0.5 in 0.1 s; the lower bound leaves room for
  // friction.
  EXPECT_GT(crate->transform().position().z, 0.2f);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  rb->setEnabled(false);
  EXPECT_FALSE(rb->IsSleeping()) << "out of the world";
}

TEST(RigidBody, FrozenRotationAndGravityOffHold) {
  Engine e;
  RigidBody* rb = Ball(e, "Ball", {0.f, 3.f, 0.f}, 0.5f, false);
  rb->setUseGravity(false);
  rb->setFreezeRotation(true);
  // Torque and angular velocity are both applied after the freeze, so rotation has to hold against
  // either way of turning the ball.
  rb->AddTorque({0.f, 50.f, 0.f}, ForceMode::Impulse);
  rb->setAngularVelocity({0.f, 4.f, 0.f});
  e.StepFor(0.5f, kStep);
  EXPECT_NEAR(rb->transform().position().y, 3.f, 1e-4f);
  EXPECT_NEAR(AngleBetween(rb->transform().rotation(), IdentityQuat()), 0.f, 1e-3f);
  rb->setUseGravity(true);
  // Falling for 0.2 s from rest covers about 0.2 units, which takes the ball from 3 to about 2.8.
  e.StepFor(0.2f, kStep);
  EXPECT_LT(rb->transform().position().y, 2.9f);
}

TEST(RigidBody, MovingTheObjectTeleportsTheBodyAndKeepsItsVelocity) {
  Engine e;
  RigidBody* rb = Ball(e, "Ball", Vec3(0.f), 0.5f, false);
  rb->setUseGravity(false);
  rb->setVelocity({1.f, 0.f, 0.f});
  e.StepFor(0.2f, kStep);
  // The ball had drifted to about x = 0.2. One step after the move it is at 0.02, which is the new
  // x of 0 plus 1 unit per second for 0.02 s, so the velocity survived and the old position did
  // not.
  rb->transform().setPosition({0.f, 10.f, 0.f});
  e.Step(kStep);
  EXPECT_NEAR(rb->transform().position().y, 10.f, 1e-4f);
  EXPECT_NEAR(rb->transform().position().x, 0.02f, 1e-3f);
  // No step follows, so the raycast shows that the move reaches queries at once.
  rb->MovePosition({5.f, 0.f, 0.f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5.f, 5.f, 0.f}, vec3::down, hit));
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-4f);
}

TEST(RigidBody, RefusesBadSettings) {
  Engine e;
  RigidBody* rb = Ball(e, "Ball", Vec3(0.f), 0.5f, false);
  // Zero and NaN are each refused and logged, hence the count of two, and the mass keeps its
  // earlier value.
  rb->setMass(0.f);
  rb->setMass(NAN);
  EXPECT_FLOAT_EQ(rb->mass(), 1.f);
  EXPECT_EQ(e.log().Count("mass must be finite and above 0"), 2);
  rb->setVelocity(Vec3(INFINITY));
  rb->AddForce(Vec3(NAN));
  // A value that is not finite would spread into the position during this step if the body had
  // taken it.
  e.Step(kStep);
  EXPECT_TRUE(std::isfinite(rb->transform().position().y));
}

TEST(RigidBody, ContactsReportCollisionEnterOnceToBothSides) {
  // Declared before the engine, so it is destroyed after it and outlives the listeners that were
  // handed it.
  Journal j;
  Engine e;
  Ground(e);
  e.Find("Ground")->AddComponent<Listener>(j, "G");
  RigidBody* ball = Ball(e, "Ball", {0.f, 2.f, 0.f}, 0.5f, false);
  auto* listener = ball->gameObject().AddComponent<Listener>(j, "B");
  e.StepFor(2.f, kStep);
  // The ball goes on touching the ground after landing, yet each side has a single entry.
  EXPECT_EQ(j.Join(), "G.Collision(Ball) B.Collision(Ground)");
  // Read from the ball's side: the relative velocity is positive because it is the ground's minus
  // the ball's, 0 - (-5.4).
  ASSERT_FALSE(listener->last.contacts.empty());
  EXPECT_NEAR(listener->last.contacts[0].normal.y, 1.f, 1e-2f) << "points from the ground to the ball";
  // Dropped from 1.5 units above contact: about 5.4 units per second downwards at impact.
  EXPECT_NEAR(listener->last.relativeVelocity.y, 5.4f, 0.4f);
  EXPECT_EQ(listener->last.gameObject()->name(), "Ground");
}

TEST(RigidBody, RagdollFallsTogetherAndFallsAsleep) {
  Engine e;
  Ground(e);
  Ragdoll r = MakeRagdoll(e, {0.f, 0.f, 0.f});
  e.StepFor(0.5f, kStep);
  EXPECT_NEAR(r.bones[2]->transform().position().y, 2.f, 1e-4f) << "kinematic while alive";
  // Death: every bone turns physical, with a push to topple it.
  for (RigidBody* rb : r.bodies) rb->setKinematic(false);
  // On the head's 5 kg this is 8 units per second along Z, before the joints hold it back.
  r.bodies[2]->AddForce({0.f, 0.f, 40.f}, ForceMode::Impulse);
  bool allAsleep = false;
  // Stops as soon as all three sleep, and gives up after 500 steps, or 10 s.
  for (int i = 0; i < 500 && !allAsleep; ++i) {
    e.Step(kStep);
    allAsleep = std::all_of(r.bodies.begin(), r.bodies.end(), [](RigidBody* rb) { return rb->IsSleeping(); });
  }
  EXPECT_TRUE(allAsleep);
  for (GameObject* bone : r.bones) EXPECT_LT(bone->transform().position().y, 0.6f) << bone->name();
  // The joints held: each bone still starts where the one below it ends.
  for (int i = 1; i < 3; ++i) {
    // The local point 0.5 up is the top of the lower bone's capsule, turned with the bone however
    // it has come to lie.
    const Vec3 end = r.bones[i - 1]->transform().TransformPoint({0.f, 0.5f, 0.f});
    EXPECT_LT(Distance(end, r.bones[i]->transform().position()), 0.1f) << r.bones[i]->name();
  }
  // Back to life: kinematic again, bones follow their objects.
  for (RigidBody* rb : r.bodies) rb->setKinematic(true);
  r.bones[0]->transform().setLocalPosition({0.f, 1.f, 0.f});
  e.Step(kStep);
  EXPECT_NEAR(r.bones[0]->transform().position().y, 1.f, 1e-4f);
}

TEST(RigidBody, BodiesAndJointsLeaveTheWorldBeforeTheyAreFreed) {
  Engine e;
  Ground(e);
  Ragdoll a = MakeRagdoll(e, {0.f, 0.f, 0.f});
  Ragdoll b = MakeRagdoll(e, {3.f, 0.f, 0.f});
  for (RigidBody* rb : a.bodies) rb->setKinematic(false);
  for (RigidBody* rb : b.bodies) rb->setKinematic(false);
  e.StepFor(0.3f, kStep);
  PhysicsWorld& world = PhysicsWorld::Of(e);
  EXPECT_EQ(world.bodyCount(), 6u);
  // A body destroyed under its joint, a joint's partner disabled, a whole ragdoll destroyed.
  e.Destroy(a.bodies[1]);
  b.bodies[0]->setEnabled(false);
  e.Step(kStep);
  e.Destroy(b.root);
  e.StepFor(0.3f, kStep);
  // Of six bodies, a has lost its spine and b all three, which leaves a's hips and head.
  EXPECT_EQ(world.bodyCount(), 2u);
  EXPECT_EQ(world.colliderCount(), 4u);  // the ground and ragdoll a's three colliders
  // The engine tears the rest down with bodies and joints still in the world.
}

TEST(RigidBody, AMeshOnADynamicBodyCollidesAsItsHull) {
  Engine e;
  Ground(e);
  // Eight corners and twelve triangles make a cube of side 1, so it rests with its centre at 0.5.
  auto cube = std::make_shared<TriangleMesh>();
  cube->vertices = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                    {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
  cube->indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                   3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  GameObject* crate = e.CreateGameObject("Crate");
  crate->transform().setPosition({0.f, 3.f, 0.f});
  crate->AddComponent<MeshCollider>()->setMesh(cube);
  auto* rb = crate->AddComponent<RigidBody>();
  e.StepFor(3.f, kStep);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f) << "rests on its face, not fallen through";
  rb->setKinematic(true);  // kinematic again: its triangles, and it stays put
  e.StepFor(0.5f, kStep);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 5.f, 0.f}, vec3::down, hit));
  EXPECT_EQ(hit.rigidbody(), rb);
}
