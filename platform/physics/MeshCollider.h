// Triangle-mesh geometry. Static level geometry and kinematic bodies collide with its triangles; a
// dynamic body with a mesh collider collides as the convex hull of the mesh's vertices. A mesh is a
// surface: a shape wholly inside a closed mesh does not touch it. Without a mesh the collider stays
// out of the world.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

namespace physics {

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
  // A mesh with a Problem() is refused (logged); the collider keeps its previous mesh.
  void setMesh(std::shared_ptr<const TriangleMesh> mesh);
  ShapeDesc Describe() const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace physics
