// Triangles for a mesh collider, as level geometry data gives them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace physics {

// Vertices in the owning object's local space; three indices per triangle.
struct TriangleMesh {
  std::vector<engine::Vec3> vertices;
  std::vector<std::uint32_t> indices;

  // Empty when the mesh is usable; otherwise what is wrong with it (an index out of range, a count
  // that is not a multiple of three, a vertex that is not finite, no triangles).
  std::string Problem() const;
};

}  // namespace physics
