// Holds a map scene's navigation mesh for as long as the scene lives.
//
// The map scene builder puts one in every map scene and hands its mesh to the client's NavWorld.
// When the scene goes (another scene loads), the mesh leaves the NavWorld with it, unless a newer
// scene has already set its own, so agents and samples never find a map that is no longer loaded.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/nav/NavMesh.h"

class MapNavigation : public engine::Component {
 public:
  const std::shared_ptr<nav::NavMesh>& mesh() const { return mesh_; }
  // Keeps `mesh` and makes it the client's current mesh (nullptr: the map has none).
  void Install(std::shared_ptr<nav::NavMesh> mesh);

  void OnDestroy() override;

 private:
  std::shared_ptr<nav::NavMesh> mesh_;
};
