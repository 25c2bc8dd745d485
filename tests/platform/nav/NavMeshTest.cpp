#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"
#include "tests/platform/nav/NavTestScene.h"

using namespace nav;
using engine::Vec3;

namespace {
// True when the segment a-b crosses the wall's footprint (x = 0, |z| < 6), widened by `margin`.
bool CrossesWall(const Vec3& a, const Vec3& b, float margin) {
  if ((a.x < 0.f) == (b.x < 0.f)) return std::abs(a.x) < 0.5f + margin && std::abs(a.z) < 6.f + margin;
  const float t = a.x / (a.x - b.x);
  const float z = a.z + (b.z - a.z) * t;
  return std::abs(z) < 6.f + margin;
}
}  // namespace

TEST(NavMesh, BuildsWalkableSurface) {
  auto mesh = navtest::WalledFloorMesh();
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->polygonCount(), 0);
  EXPECT_NEAR(mesh->boundsMin().x, -10.f, 0.5f);
  EXPECT_NEAR(mesh->boundsMax().x, 33.f, 0.5f);
}

TEST(NavMesh, PathGoesAroundAnObstacle) {
  auto mesh = navtest::WalledFloorMesh();
  const NavPath path = mesh->CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f});
  ASSERT_EQ(path.status, PathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);  // start, at least one corner past the wall's end, end
  EXPECT_NEAR(path.corners.front().x, -5.f, 0.1f);
  EXPECT_NEAR(path.corners.back().x, 5.f, 0.1f);
  // Around the wall's end: at least 2 * hypot(5, 6.4); straight through would be 10.
  EXPECT_GT(path.Length(), 16.f);
  EXPECT_LT(path.Length(), 19.f);
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    EXPECT_FALSE(CrossesWall(path.corners[i - 1], path.corners[i], 0.3f)) << "segment " << i;
  }
}

TEST(NavMesh, UnreachableTargetGivesPartialPath) {
  auto mesh = navtest::WalledFloorMesh();
  const NavPath path = mesh->CalculatePath({-5.f, 0.f, 0.f}, {30.f, 0.f, 0.f});
  ASSERT_EQ(path.status, PathStatus::Partial);
  // Ends on the main floor at the point nearest to the island.
  EXPECT_GT(path.corners.back().x, 9.f);
  EXPECT_LT(path.corners.back().x, 10.f);
}

TEST(NavMesh, SamplingFindsOnlyPointsWithinTheDistance) {
  auto mesh = navtest::WalledFloorMesh();
  struct Case {
    Vec3 source;
    float maxDistance;
    bool found;
  };
  const Case cases[] = {
      {{3.f, 0.5f, 3.f}, 1.f, true},    // just above the floor
      {{3.f, 5.f, 3.f}, 1.f, false},    // too high above it
      {{3.f, 5.f, 3.f}, 6.f, true},     // within reach of a larger radius
      {{50.f, 0.f, 50.f}, 5.f, false},  // far off the mesh
      {{0.f, 0.f, 0.f}, 0.2f, false},   // under the wall, where nothing can stand
      {{30.f, 0.2f, 0.f}, 0.5f, true},  // the island is mesh too, even if unreachable
      {{3.f, 0.f, 3.f}, -1.f, false},   // a negative distance finds nothing
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    EXPECT_EQ(mesh->SamplePosition(c.source, c.maxDistance, hit), c.found)
        << c.source.x << "," << c.source.y << "," << c.source.z << " within " << c.maxDistance;
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
      EXPECT_NEAR(hit.position.y, 0.f, 0.15f);
      EXPECT_LE(hit.distance, c.maxDistance);
    }
  }
}

TEST(NavMesh, BoxesAreSolidsWithNoFloorInside) {
  // A block taller than the agent on a floor, straight and turned: the floor it covers is not walkable,
  // its top is, and the floor around it is.
  for (const float yaw : {0.f, 30.f}) {
    SCOPED_TRACE(yaw);
    NavMeshSource s;
    s.AddBox({0.f, -0.25f, 0.f}, {20.f, 0.5f, 20.f});
    s.AddBox({0.f, 1.25f, 0.f}, {6.f, 2.5f, 6.f}, engine::EulerToQuat({0.f, yaw, 0.f}));
    auto mesh = NavMesh::Build(s);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    EXPECT_FALSE(mesh->SamplePosition({0.f, 0.f, 0.f}, 1.f, hit)) << hit.position.x << "," << hit.position.y;
    ASSERT_TRUE(mesh->SamplePosition({0.f, 2.5f, 0.f}, 0.5f, hit));
    EXPECT_NEAR(hit.position.y, 2.5f, 0.15f);
    ASSERT_TRUE(mesh->SamplePosition({7.f, 0.f, 7.f}, 0.5f, hit));
    EXPECT_NEAR(hit.position.y, 0.f, 0.15f);
  }
}

TEST(NavMesh, RefusesInputWithoutWalkableSurface) {
  std::string error;
  EXPECT_FALSE(NavMesh::Build(NavMeshSource{}, {}, &error));
  EXPECT_EQ(error, "no triangles to build from");

  NavMeshSource wall;
  wall.AddTriangle({0, 0, 0}, {0.5f, 3, 0}, {0, 0, 3});  // far too steep
  EXPECT_FALSE(NavMesh::Build(wall, {}, &error));
  EXPECT_EQ(error, "the geometry has no walkable surface for this agent");

  NavMeshSource bad;
  bad.vertices = {{0, 0, 0}};
  bad.triangles = {0, 0, 7};
  EXPECT_FALSE(NavMesh::Build(bad, {}, &error));
  EXPECT_EQ(error, "a triangle index is outside the vertex list");

  NavMeshSource downward;  // a floor triangle wound to face down is a ceiling, not a floor
  downward.AddTriangle({0, 0, 0}, {4, 0, 0}, {0, 0, 4});
  EXPECT_FALSE(NavMesh::Build(downward, {}, &error));
}
