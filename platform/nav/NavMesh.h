// A navigation mesh: the walkable surface of a map, built once from its solid triangles.
//
// Build() voxelises the triangles, keeps the surfaces an agent of the given size can stand on (slope,
// head room, step height, clearance from walls) and turns them into polygons for path queries. It runs
// in tens of milliseconds for a map, so a scene builds it once when it loads.
//
// Callers may rely on:
// - Queries never throw. A failed query reports false / an invalid path; a point far from the mesh is
//   not an error.
// - SamplePosition finds the nearest point of the mesh within `maxDistance` (a sphere around the
//   source), as the game's "sample the mesh near a point" expects.
// - CalculatePath returns the straightened path (corners) from the nearest mesh point of `from` to the
//   nearest mesh point of `to`; when `to` cannot be reached the path is partial and ends at the mesh
//   point closest to it.
// - A mesh holds query state: use it from its client's thread only (each client builds its own).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace nav {

using engine::Vec3;

// Triangles in world space; each index triple is one triangle, wound either way. Triangles are
// surfaces; boxes are solids: nothing inside a box counts as walkable (a floor under a box taller than
// the agent is not a room the agent could stand in).
struct NavMeshSource {
  struct SolidBox {
    Vec3 center{0.f};
    Vec3 size{1.f};
    engine::Quat rotation = engine::IdentityQuat();
  };

  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<SolidBox> solids;

  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
  // Adds the 12 triangles of a box given by its centre, full size and rotation, and the box as a solid.
  void AddBox(const Vec3& center, const Vec3& size, const engine::Quat& rotation = engine::IdentityQuat());
  void Append(const NavMeshSource& other);
};

// The agent the mesh is built for and the voxel resolution. Defaults suit a person-sized agent.
struct NavBuildSettings {
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.45f;  // highest step walked up
  float agentMaxSlope = 45.f;   // degrees
  float cellSize = 0.2f;        // horizontal voxel size
  float cellHeight = 0.1f;      // vertical voxel size
  float regionMinSize = 4.f;    // islands smaller than this (in cells squared, rooted) are dropped
  float regionMergeSize = 20.f;
  float edgeMaxLength = 12.f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.f;
  float detailSampleMaxError = 1.f;
};

struct NavMeshHit {
  bool hit = false;
  Vec3 position{0.f};
  float distance = 0.f;  // from the sampled source to `position`
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
  PathStatus status = PathStatus::Invalid;
  std::vector<Vec3> corners;  // first: the start on the mesh, last: the end on the mesh
  float Length() const;
};

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds the mesh; nullptr with `error` set when the input is empty or holds no walkable surface.
  static std::shared_ptr<NavMesh> Build(const NavMeshSource& source, const NavBuildSettings& settings = {},
                                        std::string* error = nullptr);

  bool SamplePosition(const Vec3& source, float maxDistance, NavMeshHit& hit) const;
  NavPath CalculatePath(const Vec3& from, const Vec3& to) const;
  // Half extents of the box searched around a point given to an agent or a path query.
  const Vec3& queryExtents() const { return queryExtents_; }
  void setQueryExtents(const Vec3& e) { queryExtents_ = e; }

  int polygonCount() const;
  const NavBuildSettings& settings() const { return settings_; }
  // Lowest and highest corner of the built mesh.
  Vec3 boundsMin() const { return boundsMin_; }
  Vec3 boundsMax() const { return boundsMax_; }

  struct Impl;  // Detour objects; defined in the library's private header
  Impl& impl() const { return *impl_; }

 private:
  NavMesh();

  std::unique_ptr<Impl> impl_;
  NavBuildSettings settings_;
  Vec3 queryExtents_{1.f, 2.f, 1.f};
  Vec3 boundsMin_{0.f};
  Vec3 boundsMax_{0.f};
};

}  // namespace nav
