// A navigation agent: moves its object over the client's navigation mesh towards a destination.
//
// Callers may rely on:
// - SetDestination computes the whole path at once, so right after it returns true hasPath() is true,
//   pathPending() is false and remainingDistance() is the length of the new path (never a stale 0 that
//   would read as an arrival). It returns false, keeping the previous path, when the agent is not on
//   the mesh or no mesh lies near the destination; an unreachable destination gives a partial path to
//   the reachable point nearest to it.
// - remainingDistance() is the distance along the path from the agent to the path's end; 0 without a
//   path (after ResetPath, Warp, or before any destination).
// - The agent moves in the frame step (after Update, see NavWorld) at up to `speed`, changing speed by
//   at most `acceleration` per second, and brakes so that it comes to rest where the remaining
//   distance equals `stoppingDistance` (at once when the path is already shorter). `isStopped` brakes
//   it on its path without dropping the path. velocity() is the agent's current velocity.
// - Positions: the agent stands on the mesh; its object is placed `baseOffset` above that point. Warp
//   and SetDestination take points at mesh level. Moving the object's transform by other code places
//   the agent at the mesh point nearest to the new position (the path to the destination is computed
//   again from there).
// - The object turns about the vertical axis towards its direction of travel at up to `angularSpeed`
//   degrees per second (unless updateRotation is off).
// - Disabling the component or deactivating its object stops the agent and drops its path; enabling it
//   places it on the mesh again.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/nav/NavMesh.h"

namespace nav {

class NavWorld;

class NavMeshAgent : public engine::Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  // Settings, read every step.
  float speed = 3.5f;
  float acceleration = 8.f;
  float angularSpeed = 120.f;
  float stoppingDistance = 0.f;
  float baseOffset = 0.f;
  bool isStopped = false;
  bool autoBraking = true;
  bool updateRotation = true;

  bool SetDestination(const Vec3& target);
  // The destination last accepted by SetDestination (the requested point).
  Vec3 destination() const { return destination_; }
  bool pathPending() const { return false; }
  bool hasPath() const { return hasPath_; }
  PathStatus pathStatus() const { return hasPath_ ? status_ : PathStatus::Invalid; }
  float remainingDistance() const { return hasPath_ ? remaining_ : 0.f; }
  Vec3 velocity() const { return velocity_; }
  // The next corner the agent is heading for (its own position without a path).
  Vec3 steeringTarget() const { return steeringTarget_; }
  // The agent's point on the mesh.
  Vec3 nextPosition() const { return position_; }
  bool isOnNavMesh() const { return onMesh_; }

  void ResetPath();
  // Moves the agent to the mesh point nearest to `position` without walking; drops the path.
  bool Warp(const Vec3& position);

  void OnEnable() override;
  void OnDisable() override;

  struct Path;  // the Detour corridor; defined in the .cpp

 private:
  friend class NavWorld;

  void Step(float deltaTime);
  bool PlaceAt(const Vec3& meshPosition);
  bool ComputePath(const Vec3& target);
  void RefreshCorners();
  void WriteTransform();
  NavMesh* Mesh() const;

  NavWorld* world_ = nullptr;
  std::unique_ptr<Path> path_;
  std::uint64_t generation_ = 0;
  bool onMesh_ = false;
  bool hasPath_ = false;
  PathStatus status_ = PathStatus::Invalid;
  Vec3 destination_{0.f};
  Vec3 position_{0.f};
  Vec3 velocity_{0.f};
  Vec3 steeringTarget_{0.f};
  Vec3 lastWritten_{0.f};
  float remaining_ = 0.f;
  float cornerDistance_ = 0.f;  // straight distance to the steering target
};

}  // namespace nav
