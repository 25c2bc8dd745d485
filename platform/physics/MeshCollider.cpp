/*
 * Checks a triangle mesh before accepting it, and hands the accepted one to the world through
 * Describe.
 */
#include "platform/physics/MeshCollider.h"

#include <string>
#include <utility>

namespace physics {

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
  if (!mesh) {
    LogRefused("MeshCollider", "no mesh given");
    return;
  }
  if (const std::string problem = mesh->Problem(); !problem.empty()) {
    LogRefused("MeshCollider", "mesh " + problem);
    return;
  }
  mesh_ = std::move(mesh);
  // Must follow the assignment, because Describe reads mesh_; this call also enters an enabled
  // collider that had no mesh.
  ShapeChanged();
}

ShapeDesc MeshCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Mesh;
  d.mesh = mesh_;
  return d;
}

}  // namespace physics
