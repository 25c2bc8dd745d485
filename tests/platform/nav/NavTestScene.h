// A 20 x 20 m floor with a 12 m wall across its middle, and an unreachable platform beside it.
#pragma once

#include <memory>

#include "platform/nav/NavMesh.h"

namespace navtest {

inline nav::NavMeshSource WalledFloor() {
  nav::NavMeshSource s;
  s.AddBox({0.f, -0.25f, 0.f}, {20.f, 0.5f, 20.f});  // floor, top at y = 0
  s.AddBox({0.f, 1.f, 0.f}, {1.f, 2.f, 12.f});       // wall from z = -6 to 6
  s.AddBox({30.f, -0.25f, 0.f}, {6.f, 0.5f, 6.f});   // island, no way onto it
  return s;
}

inline std::shared_ptr<nav::NavMesh> WalledFloorMesh() {
  static std::shared_ptr<nav::NavMesh> mesh = nav::NavMesh::Build(WalledFloor());
  return mesh;
}

}  // namespace navtest
