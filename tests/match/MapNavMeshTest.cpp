#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "match/MapNavMesh.h"
#include "match/MapRegistry.h"

TEST(MapNavMesh, EveryShippedMapHasEverySpawnPointOnItsMesh) {
  for (const MapData& m : MapRegistry::Shipped().maps()) {
    SCOPED_TRACE(m.MapName);
    std::string error;
    auto mesh = MapNavMesh::Build(m, &error);
    ASSERT_TRUE(mesh) << error;
    std::vector<MapPose> points = m.spawnPointsA;
    points.insert(points.end(), m.spawnPointsB.begin(), m.spawnPointsB.end());
    for (const MapObject* c : m.ObjectsOfKind("Checkpoint")) points.push_back(c->pose);
    for (const MapPose& p : points) {
      nav::NavMeshHit hit;
      ASSERT_TRUE(mesh->SamplePosition(p.position, 0.5f, hit)) << p.position.x << "," << p.position.z;
      EXPECT_LT(std::hypot(hit.position.x - p.position.x, hit.position.z - p.position.z), 0.05f);
      EXPECT_LT(std::abs(hit.position.y - p.position.y), 0.3f);
    }
    // Each team can walk to the other: the cover leaves the map in one piece.
    const nav::NavPath path = mesh->CalculatePath(m.spawnPointsA[0].position, m.spawnPointsB[0].position);
    EXPECT_EQ(path.status, nav::PathStatus::Complete);
  }
}

TEST(MapNavMesh, MeshGeometryIsWalkable) {
  // Harbor's loading dock (1.2 m up) is reached only by its ramp, a triangle mesh.
  const MapData* harbor = MapRegistry::Shipped().Find("Harbor");
  ASSERT_TRUE(harbor);
  auto mesh = MapNavMesh::Build(*harbor);
  ASSERT_TRUE(mesh);
  nav::NavMeshHit top;
  ASSERT_TRUE(mesh->SamplePosition({23.f, 1.2f, 3.f}, 0.5f, top));
  EXPECT_NEAR(top.position.y, 1.2f, 0.2f);
  const nav::NavPath path = mesh->CalculatePath({10.f, 0.f, 0.f}, top.position);
  EXPECT_EQ(path.status, nav::PathStatus::Complete);

  MapData withoutRamp = *harbor;
  withoutRamp.geometry.erase(
      std::remove_if(withoutRamp.geometry.begin(), withoutRamp.geometry.end(),
                     [](const MapGeometry& g) { return g.shape == MapGeometry::Shape::Mesh; }),
      withoutRamp.geometry.end());
  auto flat = MapNavMesh::Build(withoutRamp);
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->CalculatePath({10.f, 0.f, 0.f}, top.position).status, nav::PathStatus::Partial);
}
