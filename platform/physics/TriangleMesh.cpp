/*
 * Checks a mesh in order, indices before vertices, and reports only the first problem found.
 */
#include "platform/physics/TriangleMesh.h"

#include <cmath>

namespace physics {

std::string TriangleMesh::Problem() const {
  if (indices.empty()) return "has no triangles";
  if (indices.size() % 3 != 0)
    return "index count " + std::to_string(indices.size()) + " is not a multiple of 3";
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= vertices.size()) {
      // With no vertices the signed cast gives -1 here, where an unsigned size() - 1 would wrap.
      return "index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", past the last vertex " +
             std::to_string(static_cast<long long>(vertices.size()) - 1);
    }
  }
  // A vertex that no triangle uses is checked too.
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const engine::Vec3& v = vertices[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      return "vertex " + std::to_string(i) + " is not finite";
    }
  }
  return {};
}

}  // namespace physics
