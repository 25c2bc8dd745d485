// The navigation mesh of a map: built from the solid geometry the map marks for navigation (its
// walkable parts are what Recast finds standable), with the soldier-sized agent of NavBuildSettings.
#pragma once

#include <memory>
#include <string>

#include "match/MapData.h"
#include "platform/nav/NavMesh.h"

class MapNavMesh {
 public:
  // The triangles of every geometry piece with `navigation` set, in world space.
  static nav::NavMeshSource Source(const MapData& map);
  // nullptr with `error` set ("<file>: navigation: <why>") when no mesh can be built.
  static std::shared_ptr<nav::NavMesh> Build(const MapData& map, std::string* error = nullptr);
};
