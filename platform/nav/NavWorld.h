// The navigation of one client: the mesh of the loaded map and the agents walking on it.
//
// One NavWorld per engine (Engine::Service<NavWorld>()); it joins the frame after the frame step
// (Phase::AfterUpdate) and moves every enabled agent there, in the order they were enabled, by the
// frame's scaled delta time. A scene builder hands it the map's mesh with SetNavMesh; agents enabled
// before a mesh exists wait off the mesh and place themselves once one is set. Replacing the mesh
// places every agent again and drops their paths.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/nav/NavMesh.h"

namespace engine {
class Engine;
}

namespace nav {

class NavMeshAgent;

class NavWorld {
 public:
  NavWorld();
  ~NavWorld();
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  // The current engine's world.
  static NavWorld& Current();

  void SetNavMesh(std::shared_ptr<NavMesh> mesh);
  void ClearNavMesh() { SetNavMesh(nullptr); }
  NavMesh* navMesh() const { return mesh_.get(); }
  const std::shared_ptr<NavMesh>& sharedNavMesh() const { return mesh_; }
  // Changes whenever the mesh is replaced; agents compare it to notice.
  std::uint64_t meshGeneration() const { return generation_; }

  // Both answer "nothing" without a mesh.
  bool SamplePosition(const Vec3& source, float maxDistance, NavMeshHit& hit) const;
  NavPath CalculatePath(const Vec3& from, const Vec3& to) const;

  const std::vector<NavMeshAgent*>& agents() const { return agents_; }
  // Moves every registered agent by `deltaTime` seconds (the hook calls it with Time::deltaTime()).
  void Step(float deltaTime);

 private:
  friend class NavMeshAgent;
  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);

  engine::Engine* engine_ = nullptr;
  int hookId_ = 0;
  std::shared_ptr<NavMesh> mesh_;
  std::uint64_t generation_ = 0;
  std::vector<NavMeshAgent*> agents_;
};

// The current engine's mesh queries, as game code calls them.
bool SamplePosition(const Vec3& source, float maxDistance, NavMeshHit& hit);
NavPath CalculatePath(const Vec3& from, const Vec3& to);

}  // namespace nav
