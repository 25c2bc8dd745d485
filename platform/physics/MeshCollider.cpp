#include "platform/physics/MeshCollider.h"

#include "platform/engine/Debug.h"

namespace physics {

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
  if (!mesh) {
    engine::Debug::LogError("MeshCollider on '" + name() + "': no mesh given");
    return;
  }
  if (const std::string problem = mesh->Problem(); !problem.empty()) {
    engine::Debug::LogError("MeshCollider on '" + name() + "': mesh " + problem);
    return;
  }
  mesh_ = std::move(mesh);
  ShapeChanged();
}

ShapeDesc MeshCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Mesh;
  d.mesh = mesh_;
  return d;
}

}  // namespace physics
