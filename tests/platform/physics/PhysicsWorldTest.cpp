/*
 * Checks the ray, sphere, line and overlap queries of the physics world against small scenes whose
 * answers can be worked out by hand. A test makes its own Engine, places shapes, often along +Z
 * from the origin, calls the static Physics functions and compares the hit or the collider list
 * with the expected one. Queries answer from the poses the world holds, not from live transforms:
 * a collider counts as soon as it is added, but after a move a non-static one needs a Step or
 * SyncTransforms and a static one RefreshPose. Objects are therefore posed before their collider
 * is added.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace physics;
using namespace physicstest;

namespace {

constexpr float kEps = 1e-3f;

std::shared_ptr<TriangleMesh> Quad(float halfSize) {
  // A square in the local XY plane facing -Z, as a wall of level geometry.
  auto m = std::make_shared<TriangleMesh>();
  m->vertices = {{-halfSize, -halfSize, 0.f},
                 {halfSize, -halfSize, 0.f},
                 {halfSize, halfSize, 0.f},
                 {-halfSize, halfSize, 0.f}};
  // Both triangles share the diagonal from vertex 0 to 2, which runs through the centre. A ray
  // along the middle meets that shared edge and must still hit.
  m->indices = {0, 1, 2, 0, 2, 3};
  return m;
}

}  // namespace

TEST(PhysicsWorld, RayReportsNearestHitWithPointNormalDistanceAndCollider) {
  Engine e;
  // Made first but farther away, so returning the first collider added would fail the test.
  Box(e, "Far", {0.f, 0.f, 10.f}, Vec3(1.f));
  BoxCollider* near = Box(e, "Near", {0.f, 0.f, 5.f}, Vec3(1.f));
  near->gameObject().setTag("Metal");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.gameObject()->tag(), "Metal");
  // The centre is at 5 and half the size is 0.5, so the near face lies at 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, kEps);
  EXPECT_NEAR(hit.point.z, 4.5f, kEps);
  EXPECT_NEAR(hit.normal.z, -1.f, kEps);
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST(PhysicsWorld, RaysMeetEveryShapeKind) {
  struct Case {
    const char* name;
    float distance;  // along +Z from the origin, to a shape centred at z = 5
    Vec3 normal;
  };
  const Case cases[] = {
      {"box", 4.5f, {0.f, 0.f, -1.f}},
      {"sphere", 4.25f, {0.f, 0.f, -1.f}},
      {"capsule", 4.6f, {0.f, 0.f, -1.f}},   // upright, radius 0.4: the ray meets its side
      {"capsuleZ", 3.5f, {0.f, 0.f, -1.f}},  // lying along Z, height 3: the ray meets its cap
      {"mesh", 5.f, {0.f, 0.f, -1.f}},
      {"scaledBox", 4.f, {0.f, 0.f, -1.f}},  // size 1 on an object scaled by 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    GameObject* go = e.CreateGameObject(c.name);
    go->transform().setPosition({0.f, 0.f, 5.f});
    const std::string kind = c.name;
    if (kind == "box") {
      go->AddComponent<BoxCollider>();
    } else if (kind == "sphere") {
      go->AddComponent<SphereCollider>()->setRadius(0.75f);
    } else if (kind == "capsule") {
      go->AddComponent<CapsuleCollider>()->setRadius(0.4f);
    } else if (kind == "capsuleZ") {
      auto* cap = go->AddComponent<CapsuleCollider>();
      // Direction 2 lays the capsule along Z. The height includes the caps, so the near end is at
      // 5 - 3 / 2 = 3.5 whatever the radius.
      cap->setDirection(2);
      cap->setHeight(3.f);
    } else if (kind == "mesh") {
      go->AddComponent<MeshCollider>()->setMesh(Quad(1.f));
    } else {
      // Scaled before the collider is added; half of the doubled size is 1, which puts the near
      // face at 4.
      go->transform().setLocalScale(Vec3(2.f));
      go->AddComponent<BoxCollider>();
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
    EXPECT_NEAR(hit.distance, c.distance, kEps);
    // For unit vectors a dot product of 1 means the same direction, so one check covers all three
    // components.
    EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.f, kEps);
    EXPECT_EQ(hit.gameObject(), go);
    if (kind == "mesh") {
      // Either triangle may be named, since the ray runs through their shared diagonal.
      EXPECT_GE(hit.triangleIndex, 0);
    }
  }
}

TEST(PhysicsWorld, MaximumDistanceLimitsTheRay) {
  Engine e;
  Box(e, "Wall", {0.f, 0.f, 10.f}, Vec3(1.f));
  Box(e, "FarWall", {0.f, 0.f, 5000.f}, Vec3(1.f));
  // The wall's near face is at 9.5: a ray of 9.4 ends before it, one of 9.6 reaches it.
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), vec3::forward, 9.4f));
  EXPECT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, 9.6f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 20.f}, vec3::forward, hit));  // no limit: reaches far away
  EXPECT_EQ(hit.gameObject()->name(), "FarWall");
  // 5000 less half the wall and the start at 20; the wider tolerance allows for coarser floats at
  // this size.
  EXPECT_NEAR(hit.distance, 4979.5f, 0.01f);
  // Wall lies behind this start with its face at 10.5, so 9.5 away and beyond the limit of 1.
  EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 20.f}, vec3::back * 1.f, hit, 1.f));
}

TEST(PhysicsWorld, RefusesRaysThatAreNotRays) {
  Engine e;
  // Stands in the way of the forward rays, so it takes a refusal, not an empty scene, to make them
  // fail.
  Box(e, "Wall", {0.f, 0.f, 5.f}, Vec3(1.f));
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), Vec3(0.f), hit));
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), Vec3(NAN, 0.f, 1.f), hit));
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), vec3::forward, hit, -1.f));
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), vec3::forward, hit, NAN));
  EXPECT_FALSE(Physics::SphereCast(Vec3(0.f), -1.f, vec3::forward, hit));
  EXPECT_FALSE(Physics::Linecast(Vec3(1.f), Vec3(1.f), hit));
  EXPECT_TRUE(Physics::OverlapSphere(Vec3(0.f), NAN).empty());
  // The refused casts leave no collider in the hit they share.
  EXPECT_EQ(hit.collider, nullptr);
}

TEST(PhysicsWorld, MasksSelectLayersAndLayerTwoIgnoresRaysByDefault) {
  Engine e;
  BoxCollider* ignoring = Box(e, "Self", {0.f, 0.f, 2.f}, Vec3(1.f));
  ignoring->gameObject().setLayer(kIgnoreRaycastLayer);
  BoxCollider* onThree = Box(e, "Three", {0.f, 0.f, 5.f}, Vec3(1.f));
  onThree->gameObject().setLayer(3);
  Box(e, "Back", {0.f, 0.f, 8.f}, Vec3(1.f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Three");
  // Taking layer 3 out of the default mask leaves layer 2 out as well, so the ray passes both Self
  // and Three and reaches Back.
  ASSERT_TRUE(
      Physics::Raycast(Vec3(0.f), vec3::forward, hit, kInfinity, kDefaultRaycastLayers & ~LayerBit(3)));
  EXPECT_EQ(hit.gameObject()->name(), "Back");
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit, kInfinity, kAllLayers));  // named explicitly
  EXPECT_EQ(hit.gameObject()->name(), "Self");
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), vec3::forward, hit, kInfinity, MaskOf({5, 6})));
}

// Rays keep each collider's layer from the last sync to choose what to test; a layer changed since
// then still counts at once, both ways (a soldier stepping onto and off layer 2 around its own shot).
TEST(PhysicsWorld, RaysSeeLayerChangesBeforeTheNextSync) {
  Engine e;
  BoxCollider* wall = Box(e, "Wall", {0.f, 0.f, 5.f}, Vec3(1.f), true);
  BoxCollider* soldier = Box(e, "Soldier", {0.f, 0.f, 2.f}, Vec3(1.f), false);
  wall->gameObject().setLayer(kIgnoreRaycastLayer);
  soldier->gameObject().setLayer(kIgnoreRaycastLayer);
  // This sync stores layer 2 for both boxes, the stale value the rays below have to see past.
  e.Step(0.02f);
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), vec3::forward));
  soldier->gameObject().setLayer(kDefaultLayer);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.collider, soldier);
  // No step has run since, so both boxes are still stored on layer 2 while their live layers trade
  // places.
  soldier->gameObject().setLayer(kIgnoreRaycastLayer);
  wall->gameObject().setLayer(kDefaultLayer);
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.collider, wall);
  ASSERT_EQ(Physics::RaycastAll(Vec3(0.f), vec3::forward).size(), 1u);
  // Now the wall is stored on the default layer, which sets up the opposite case: stored as
  // hittable, live as ignored.
  e.Step(0.02f);
  wall->gameObject().setLayer(kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), vec3::forward));
  EXPECT_TRUE(Physics::RaycastAll(Vec3(0.f), vec3::forward).empty());
}

// The ladder covers z 2 to 4, in front of the wall, so the casts here run into it first. Overlap
// queries differ: they list triggers unless told to ignore them.
TEST(PhysicsWorld, TriggersNeverStopCasts) {
  Engine e;
  TriggerBox(e, "Ladder", {0.f, 0.f, 3.f}, Vec3(2.f));
  Box(e, "Wall", {0.f, 0.f, 8.f}, Vec3(1.f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Wall");
  ASSERT_TRUE(Physics::SphereCast(Vec3(0.f), 0.25f, vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Wall");
  ASSERT_TRUE(Physics::Linecast(Vec3(0.f), {0.f, 0.f, 9.f}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Wall");
  const auto all = Physics::RaycastAll(Vec3(0.f), vec3::forward);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].gameObject()->name(), "Wall");
  EXPECT_FALSE(Physics::Linecast(Vec3(0.f), {0.f, 0.f, 4.f}));  // only the trigger lies on this line
}

TEST(PhysicsWorld, CastsStartingInsideAColliderDoNotReportIt) {
  Engine e;
  // Covers z -1 to 1 around the start. The ray leaves through its far face, and that crossing must
  // not count as a hit.
  Box(e, "Cover", {0.f, 0.f, 0.f}, Vec3(2.f));
  Box(e, "Target", {0.f, 0.f, 6.f}, Vec3(1.f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Target");
  ASSERT_TRUE(Physics::SphereCast(Vec3(0.f), 0.3f, vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Target");
  // The point-blank check the rule points to.
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0.f), 0.1f).size(), 1u);
}

TEST(PhysicsWorld, RaycastAllReportsEachColliderOnceNearestFirst) {
  Engine e;
  // C is made before A, so the order of the result must come from distance and not from creation.
  Box(e, "C", {0.f, 0.f, 9.f}, Vec3(1.f));
  Box(e, "A", {0.f, 0.f, 3.f}, Vec3(1.f));
  // A closed mesh crossed twice by the ray still comes once, at its near face.
  auto cube = std::make_shared<TriangleMesh>();
  cube->vertices = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                    {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
  // Two triangles per face. The ray along the middle meets the shared diagonals of the near and
  // far faces, so several triangles can be touched and must fold into one result.
  cube->indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                   3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  GameObject* mesh = e.CreateGameObject("B");
  mesh->transform().setPosition({0.f, 0.f, 6.f});
  mesh->AddComponent<MeshCollider>()->setMesh(cube);
  const auto all = Physics::RaycastAll(Vec3(0.f), vec3::forward, 20.f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject()->name(), "A");
  EXPECT_EQ(all[1].gameObject()->name(), "B");
  EXPECT_NEAR(all[1].distance, 5.5f, kEps);
  EXPECT_EQ(all[2].gameObject()->name(), "C");
  // A's near face is at 2.5 and B's at 5.5, so a limit of 4 leaves just A.
  EXPECT_EQ(Physics::RaycastAll(Vec3(0.f), vec3::forward, 4.f).size(), 1u);
}

TEST(PhysicsWorld, SphereCastTouchesWhatARayWouldMiss) {
  Engine e;
  Box(e, "Pole", {0.4f, 0.f, 5.f}, {0.2f, 4.f, 0.2f});  // its near face is 0.3 to the side of the ray
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  ASSERT_TRUE(Physics::SphereCast(Vec3(0.f), 0.5f, vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Pole");
  // The sphere's edge meets the pole's near face: centre at z = 4.9 - sqrt(0.5^2 - 0.3^2).
  EXPECT_NEAR(hit.distance, 4.9f - 0.4f, 0.02f);
  // The limit counts the travel of the sphere's centre, 4.5 here, so 4 is too short.
  EXPECT_FALSE(Physics::SphereCast(Vec3(0.f), 0.5f, vec3::forward, hit, 4.f));
}

TEST(PhysicsWorld, LinecastStopsAtItsEnd) {
  Engine e;
  Box(e, "Wall", {0.f, 0.f, 5.f}, Vec3(1.f));
  RaycastHit hit;
  EXPECT_FALSE(Physics::Linecast(Vec3(0.f), {0.f, 0.f, 4.f}, hit));
  // Coming from behind, the line meets the far face at 5.5, whose normal points back towards the
  // start.
  ASSERT_TRUE(Physics::Linecast({0.f, 0.f, 10.f}, {0.f, 0.f, 0.f}, hit));
  EXPECT_NEAR(hit.point.z, 5.5f, kEps);
  EXPECT_NEAR(hit.normal.z, 1.f, kEps);
}

TEST(PhysicsWorld, OverlapSphereListsTouchingCollidersInCreationOrder) {
  Engine e;
  // Its nearest point is 1.9 from the origin, inside the radius of 2. It lies farthest out but is
  // made first, so it heads the list.
  SphereCollider* b = Sphere(e, "Far", {2.5f, 0.f, 0.f}, 0.6f);
  BoxCollider* a = Box(e, "Near", {0.5f, 0.f, 0.f}, Vec3(0.5f));
  BoxCollider* trigger = TriggerBox(e, "Pickup", {-1.f, 0.f, 0.f}, Vec3(1.f));
  BoxCollider* other = Box(e, "OtherLayer", {0.f, 1.f, 0.f}, Vec3(0.5f));
  other->gameObject().setLayer(8);
  // Its bounding box reaches into the sphere, the box itself does not.
  Box(e, "Corner", {2.f, 2.f, 0.f}, Vec3(1.f));
  // The defaults take in triggers and the layers used here. Corner's nearest point is at (1.5,
  // 1.5), about 2.12 away, so it stays out.
  const auto found = Physics::OverlapSphere(Vec3(0.f), 2.f);
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], b);
  EXPECT_EQ(found[1], a);
  EXPECT_EQ(found[2], trigger);
  EXPECT_EQ(found[3], other);
  // The mask drops OtherLayer and the trigger setting drops Pickup, leaving two solid colliders.
  const auto solidOnly = Physics::OverlapSphere(Vec3(0.f), 2.f, ~LayerBit(8), QueryTriggers::Ignore);
  ASSERT_EQ(solidOnly.size(), 2u);
  EXPECT_EQ(solidOnly[0], b);
  EXPECT_EQ(solidOnly[1], a);
  EXPECT_TRUE(Physics::CheckSphere(Vec3(0.f), 2.f));
  EXPECT_FALSE(Physics::CheckSphere({0.f, -5.f, 0.f}, 1.f));
}

TEST(PhysicsWorld, HitsLeadToTheObjectAndItsParents) {
  Engine e;
  GameObject* soldier = e.CreateGameObject("Soldier");
  soldier->setTag("Player");
  GameObject* head = e.CreateGameObject("Head", &soldier->transform());
  head->setTag("Body");
  // The parent sits at the origin, so the local position is also the world position the ray aims
  // at.
  head->transform().setLocalPosition({0.f, 1.7f, 5.f});
  head->AddComponent<SphereCollider>()->setRadius(0.15f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 1.7f, 0.f}, vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->tag(), "Body");
  // The soldier itself has no collider, so its tag is reached by climbing from the head that was
  // hit.
  EXPECT_EQ(hit.transform()->root().gameObject().tag(), "Player");
  EXPECT_EQ(hit.transform()->parent(), &soldier->transform());
}

TEST(PhysicsWorld, QueriesSeeMovesAfterASync) {
  Engine e;
  BoxCollider* door = Box(e, "Door", {0.f, 0.f, 5.f}, Vec3(1.f), false);
  BoxCollider* wall = Box(e, "Wall", {3.f, 0.f, 5.f}, Vec3(1.f), true);
  door->transform().setPosition({0.f, 0.f, 8.f});
  wall->transform().setPosition({0.f, 0.f, 3.f});
  RaycastHit hit;
  // The world still has the door at 5 and the wall off to the side, though the wall's object now
  // stands nearest.
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject(), &door->gameObject()) << "queries keep the last synced poses";
  e.Step(0.01f);  // the frame's sync moves the door, not the static wall
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  // The door's face is at 8 - 0.5. Had the static wall been moved too, it would be hit at 2.5.
  EXPECT_NEAR(hit.distance, 7.5f, kEps);
  wall->RefreshPose();
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject(), &wall->gameObject());
  door->transform().setPosition({0.f, 0.f, 1.f});
  // Takes in the door's move without running a frame.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject(), &door->gameObject());
}

TEST(PhysicsWorld, CollidersLeaveWithTheirObjects) {
  Engine e;
  BoxCollider* a = Box(e, "A", {0.f, 0.f, 5.f}, Vec3(1.f));
  BoxCollider* b = Box(e, "B", {0.f, 0.f, 7.f}, Vec3(1.f));
  Box(e, "C", {0.f, 0.f, 9.f}, Vec3(1.f));
  PhysicsWorld& world = PhysicsWorld::Of(e);
  EXPECT_EQ(world.colliderCount(), 3u);
  a->setEnabled(false);
  b->gameObject().SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "C");
  // Disabling the component or deactivating its object takes a collider out at once, without a
  // step.
  EXPECT_EQ(world.colliderCount(), 1u);
  b->gameObject().SetActive(true);
  e.Destroy(&a->gameObject());
  e.Step(0.02f);
  // B is back and C stayed throughout. A had already left when it was disabled, so destroying it
  // does not lower the count further.
  EXPECT_EQ(world.colliderCount(), 2u);
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_EQ(hit.gameObject()->name(), "B");
}

TEST(PhysicsWorld, ShapeChangesTakeEffectAtOnce) {
  Engine e;
  BoxCollider* box = Box(e, "Box", {0.f, 0.f, 5.f}, Vec3(1.f));
  RaycastHit hit;
  // Half of 3 is 1.5, so the near face moves to 3.5; the centre offset of 1 below then moves it to
  // 4.5.
  box->setSize(Vec3(3.f));
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 3.5f, kEps);
  box->setCenter({0.f, 0.f, 1.f});
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 4.5f, kEps);
  box->setSize({-1.f, 1.f, 1.f});  // refused
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "size must be finite"));
  ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
  // The refused size leaves the old one of 3 in force; a box of size 1 would have given 5.5.
  EXPECT_NEAR(hit.distance, 4.5f, kEps);
}

TEST(PhysicsWorld, MeshCollidersRefuseBrokenMeshes) {
  Engine e;
  GameObject* go = e.CreateGameObject("Floor");
  auto* mesh = go->AddComponent<MeshCollider>();
  EXPECT_FALSE(mesh->inWorld()) << "no mesh yet";
  auto broken = std::make_shared<TriangleMesh>();
  broken->vertices = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}};
  // Index 2 needs a third vertex, but there are two.
  broken->indices = {0, 1, 2};
  mesh->setMesh(broken);
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "past the last vertex"));
  EXPECT_FALSE(mesh->inWorld());
  mesh->setMesh(Quad(1.f));
  EXPECT_TRUE(mesh->inWorld());
}

// Rays against boxes are exact: the collider, the distance and the normal match the analytic answer,
// also a few millimetres inside or outside an edge or a face, where a rounded or padded box differs.
TEST(PhysicsWorld, RaysMeetBoxesExactly) {
  Engine e;
  // Level geometry is placed as it enters the world: pose the objects first.
  auto box = [&e](const char* name, const Vec3& pos, const Vec3& degrees, const Vec3& scale) {
    GameObject* go = e.CreateGameObject(name);
    go->transform().setPosition(pos);
    go->transform().setEulerAngles(degrees);
    go->transform().setLocalScale(scale);
    go->AddComponent<BoxCollider>()->setStatic(true);
  };
  box("Unit", {0.f, 0.f, 5.f}, Vec3(0.f), Vec3(1.f));  // x and y -0.5..0.5, z 4.5..5.5
  // Catches the ray that starts inside Unit and goes on along +Z, since Unit itself is not
  // reported.
  box("Behind", {0.f, 0.f, 9.f}, Vec3(0.f), Vec3(1.f));
  // A diamond in x-z with a corner towards -z at z = 5 - sqrt(0.5).
  box("Turned", {10.f, 0.f, 5.f}, {0.f, 45.f, 0.f}, Vec3(1.f));
  box("Scaled", {20.f, 0.f, 5.f}, Vec3(0.f), {2.f, 1.f, 3.f});  // x 19..21, z 3.5..6.5
  // Stretched along its own x, which the turn lays along z: x 29.5..30.5, z 3.5..6.5.
  box("TurnedScaled", {30.f, 0.f, 5.f}, {0.f, 90.f, 0.f}, {3.f, 1.f, 1.f});
  struct Case {
    const char* name;
    Vec3 origin, direction;
    const char* hit;  // nullptr: nothing is hit
    float distance;
    Vec3 normal;
  };
  const float r2 = std::sqrt(2.f);
  const Vec3 facingZ(0.f, 0.f, -1.f);
  // The two diagonal rays pass the edge at x 0.5, z 4.5. Starting at z 1.006, the ray reaches z
  // 4.5 after 3.494 along each axis, at x 0.494, and hits; starting at 0.994, it reaches x 0.5 at
  // z 4.494, still in front of the box, and passes. Distances are real lengths, hence the factor
  // r2.
  const Case cases[] = {
      {"through a box", {0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, "Unit", 4.5f, facingZ},
      {"through a box from behind", {0.f, 0.f, 12.f}, {0.f, 0.f, -1.f}, "Behind", 2.5f, {0.f, 0.f, 1.f}},
      {"slanted through a face",
       {0.f, 2.f, 0.f},
       {0.f, -0.4f, 1.f},
       "Unit",
       4.5f * std::sqrt(1.16f),
       facingZ},
      {"4 mm inside a side", {0.496f, 0.f, 0.f}, {0.f, 0.f, 1.f}, "Unit", 4.5f, facingZ},
      {"4 mm outside a side", {0.504f, 0.f, 0.f}, {0.f, 0.f, 1.f}, nullptr, 0.f, {}},
      // Diagonal rays by the vertical edge at x 0.5, z 4.5: cutting its corner, or grazing past it.
      {"cutting an edge", {-3.f, 0.f, 1.006f}, {1.f, 0.f, 1.f}, "Unit", 3.494f * r2, facingZ},
      {"grazing past an edge", {-3.f, 0.f, 0.994f}, {1.f, 0.f, 1.f}, nullptr, 0.f, {}},
      {"parallel to a face, inside", {-5.f, 0.496f, 5.f}, {1.f, 0.f, 0.f}, "Unit", 4.5f, {-1.f, 0.f, 0.f}},
      {"parallel to a face, outside", {-5.f, 0.504f, 5.f}, {1.f, 0.f, 0.f}, nullptr, 0.f, {}},
      {"starting inside", {0.f, 0.f, 5.f}, {0.f, 0.f, 1.f}, "Behind", 3.5f, facingZ},
      {"starting inside, nothing beyond", {0.f, 0.f, 5.f}, {-1.f, 0.f, 0.f}, nullptr, 0.f, {}},
      {"rotated box",
       {10.2f, 0.f, 0.f},
       {0.f, 0.f, 1.f},
       "Turned",
       5.2f - std::sqrt(0.5f),
       {1.f / r2, 0.f, -1.f / r2}},
      {"beside a rotated box's corner", {10.72f, 0.f, 0.f}, {0.f, 0.f, 1.f}, nullptr, 0.f, {}},
      {"scaled box", {20.9f, 0.f, 0.f}, {0.f, 0.f, 1.f}, "Scaled", 3.5f, facingZ},
      {"scaled box, side", {25.f, 0.f, 6.4f}, {-1.f, 0.f, 0.f}, "Scaled", 4.f, {1.f, 0.f, 0.f}},
      {"beside a scaled box", {21.004f, 0.f, 0.f}, {0.f, 0.f, 1.f}, nullptr, 0.f, {}},
      {"rotated and scaled box", {30.4f, 0.f, 0.f}, {0.f, 0.f, 1.f}, "TurnedScaled", 3.5f, facingZ},
      {"beside a rotated and scaled box", {30.6f, 0.f, 0.f}, {0.f, 0.f, 1.f}, nullptr, 0.f, {}},
  };
  constexpr float kExact = 1e-4f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Case directions need not have length 1, while the reported distance is in world units, so
    // expected points are built from the unit direction.
    const Vec3 unit = glm::normalize(c.direction);
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit);
    const std::vector<RaycastHit> all = Physics::RaycastAll(c.origin, c.direction);
    if (!c.hit) {
      // The message is evaluated when the check fails, which is when the hit has an object to
      // name.
      EXPECT_FALSE(found) << "hit " << hit.gameObject()->name() << " at " << hit.distance;
      EXPECT_TRUE(all.empty());
      EXPECT_FALSE(Physics::Linecast(c.origin, c.origin + unit * 100.f));
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.gameObject()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, kExact);
    EXPECT_NEAR(glm::length(hit.point - (c.origin + unit * c.distance)), 0.f, kExact);
    EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.f, kExact);
    // Guards the access to all[0]; a failed ASSERT ends the whole test, remaining cases included.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].collider, hit.collider);
    EXPECT_NEAR(all[0].distance, c.distance, kExact);
    // A line that ends just short of the surface stops nothing; one just past it meets the same point.
    EXPECT_FALSE(Physics::Linecast(c.origin, c.origin + unit * (c.distance - 0.002f)));
    RaycastHit line;
    ASSERT_TRUE(Physics::Linecast(c.origin, c.origin + unit * (c.distance + 0.002f), line));
    EXPECT_EQ(line.collider, hit.collider);
    EXPECT_NEAR(line.distance, c.distance, kExact);
  }
}

TEST(PhysicsWorld, ARayMeetingTwoFacesAtOnceReportsTheOlderCollider) {
  // Run both ways round, so neither the side nor the name can decide the tie.
  for (bool leftFirst : {true, false}) {
    SCOPED_TRACE(leftFirst ? "left made first" : "right made first");
    Engine e;
    // Two boxes whose near faces lie in one plane, overlapping where the ray passes.
    BoxCollider* first =
        Box(e, leftFirst ? "Left" : "Right", {leftFirst ? -0.3f : 0.3f, 0.f, 5.f}, Vec3(1.f));
    Box(e, leftFirst ? "Right" : "Left", {leftFirst ? 0.3f : -0.3f, 0.f, 5.f}, Vec3(1.f));
    RaycastHit hit;
    // Left covers x -0.8 to 0.2 and Right -0.2 to 0.8, both with a near face at 4.5, so the
    // distances tie and creation order decides.
    ASSERT_TRUE(Physics::Raycast(Vec3(0.f), vec3::forward, hit));
    EXPECT_EQ(hit.collider, first);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll(Vec3(0.f), vec3::forward)[0].collider, first);
  }
}
