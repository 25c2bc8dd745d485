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
    // Each team can walk to the other from every spawn point: the cover leaves the map in one piece.
    const struct {
      const std::vector<MapPose>& from;
      const MapPose& to;
    } roads[] = {{m.spawnPointsA, m.spawnPointsB[0]}, {m.spawnPointsB, m.spawnPointsA[0]}};
    for (const auto& road : roads) {
      for (const MapPose& from : road.from) {
        EXPECT_EQ(mesh->CalculatePath(from.position, road.to.position).status, nav::PathStatus::Complete)
            << "from " << from.position.x << "," << from.position.z;
      }
    }
  }
}

TEST(MapNavMesh, RaisedAndCutOffPartsAreReachedOnlyByTheirWays) {
  // Each case names the pieces that are the only way between two points: with them the path is
  // complete, without them it ends short.
  const struct {
    const char* map;
    std::vector<std::string> ways;
    engine::Vec3 from, to;
  } cases[] = {
      // Harbor's loading dock (1.2 m up) by its ramp, a triangle mesh.
      {"Harbor", {"Dock Ramp West"}, {10.f, 0.f, 0.f}, {23.f, 1.2f, 3.f}},
      // Rail Yard's platform (1 m up) by its steps of 0.25 m.
      {"Rail Yard",
       {"Platform Step West 0", "Platform Step West 1", "Platform Step West 2", "Platform Step East 0",
        "Platform Step East 1", "Platform Step East 2"},
       {0.f, 0.f, -16.f},
       {0.f, 1.f, 0.f}},
      // Canal's far bank across its bridges: the canal is 2 m deep and the lock gate too narrow.
      {"Canal", {"Bridge North", "Bridge South"}, {-25.f, 0.f, 0.f}, {25.f, 0.f, 0.f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    const MapData* map = MapRegistry::Shipped().Find(c.map);
    ASSERT_TRUE(map);
    auto mesh = MapNavMesh::Build(*map);
    ASSERT_TRUE(mesh);
    nav::NavMeshHit top;
    ASSERT_TRUE(mesh->SamplePosition(c.to, 0.5f, top));
    EXPECT_NEAR(top.position.y, c.to.y, 0.2f);
    EXPECT_EQ(mesh->CalculatePath(c.from, top.position).status, nav::PathStatus::Complete);

    MapData without = *map;
    const auto isWay = [&](const MapGeometry& g) {
      return std::find(c.ways.begin(), c.ways.end(), g.name) != c.ways.end();
    };
    ASSERT_EQ(static_cast<std::size_t>(std::count_if(map->geometry.begin(), map->geometry.end(), isWay)),
              c.ways.size());
    without.geometry.erase(std::remove_if(without.geometry.begin(), without.geometry.end(), isWay),
                           without.geometry.end());
    auto cut = MapNavMesh::Build(without);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->CalculatePath(c.from, top.position).status, nav::PathStatus::Partial);
  }
}
