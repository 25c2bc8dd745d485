/*
 * Ties the client's current navigation mesh to this component's life.
 */
#include "match/MapNavigation.h"

#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"

void MapNavigation::Install(std::shared_ptr<nav::NavMesh> mesh) {
  mesh_ = std::move(mesh);
  engine().Service<nav::NavWorld>().SetNavMesh(mesh_);
}

void MapNavigation::OnDestroy() {
  auto* world = engine().FindService<nav::NavWorld>();
  // Compares meshes so that one set later by another scene stays.
  if (world && mesh_ && world->sharedNavMesh() == mesh_) world->ClearNavMesh();
  mesh_.reset();
}
