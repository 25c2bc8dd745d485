/*
 * Walks an object along a Detour path corridor on the mesh its NavWorld holds. PlaceAt pins the
 * agent to a mesh point, ComputePath fills the corridor with polygons towards a target, and
 * RefreshCorners turns that corridor into the cached steering target and remaining distance. Step,
 * run by NavWorld, reads those cached values to pick a speed, moves the corridor, and writes the
 * transform. Before planning or stepping, the mesh generation and the transform are compared with
 * the last known ones, because polygon references belong to one mesh and other code may have moved
 * the object.
 */
#include "platform/nav/NavMeshAgent.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/detail/DetourMesh.h"

namespace nav {

namespace {
constexpr int kMaxCorners = 64;
// A transform further than this from where the agent last put it was moved by other code.
constexpr float kMovedEpsilon = 1e-3f;
}  // namespace

// The corridor's buffer has the same size as the polygon array in ComputePath, so whatever
// findPath returns fits into it. init must run before any reset or setCorridor, hence the
// constructor.
struct NavMeshAgent::Path {
  dtPathCorridor corridor;
  Path() { corridor.init(kMaxPathPolys); }
};

NavMeshAgent::NavMeshAgent() : path_(std::make_unique<Path>()) {}

// OnDisable and the destructor of NavWorld both clear world_, so a pointer still set here means
// the agent is still listed there.
NavMeshAgent::~NavMeshAgent() {
  if (world_) world_->Unregister(this);
}

NavMesh* NavMeshAgent::Mesh() const {
  return world_ ? world_->navMesh() : nullptr;
}

void NavMeshAgent::OnEnable() {
  world_ = &engine().Service<NavWorld>();
  world_->Register(this);
  velocity_ = engine::vec3::zero;
  hasPath_ = false;
  onMesh_ = false;
  // Recorded before placing, so the next Step does not take the current mesh for a new one. With
  // no mesh yet, onMesh_ stays false and Step tries again once there is one.
  generation_ = world_->meshGeneration();
  if (Mesh()) PlaceAt(transform().position() - engine::vec3::up * baseOffset);
}

void NavMeshAgent::OnDisable() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
  velocity_ = engine::vec3::zero;
  hasPath_ = false;
  onMesh_ = false;
  remaining_ = 0.f;
}

// Drops the path before anything can fail, so a false return leaves the agent off the mesh and
// without a path. Velocity is untouched: an agent shifted by other code keeps its speed, and
// callers that want it at rest zero it themselves.
bool NavMeshAgent::PlaceAt(const Vec3& meshPosition) {
  hasPath_ = false;
  remaining_ = 0.f;
  NavMesh* mesh = Mesh();
  if (!mesh || !Finite(meshPosition)) {
    onMesh_ = false;
    return false;
  }
  NavMesh::Impl& m = mesh->impl();
  float p[3], ext[3], nearest[3];
  ToDt(meshPosition, p);
  ToDt(mesh->queryExtents(), ext);
  dtPolyRef ref = 0;
  // Detour reports success with a zero reference when no polygon lies in the search box, so both
  // results are tested.
  if (dtStatusFailed(m.query->findNearestPoly(p, ext, &m.filter, &ref, nearest)) || !ref) {
    onMesh_ = false;
    return false;
  }
  path_->corridor.reset(ref, nearest);
  position_ = FromDt(nearest);
  steeringTarget_ = position_;
  onMesh_ = true;
  WriteTransform();
  return true;
}

// Whatever can fail runs before setCorridor, so a false return leaves the current corridor,
// corners and status as they were.
bool NavMeshAgent::ComputePath(const Vec3& target) {
  NavMesh* mesh = Mesh();
  if (!mesh || !onMesh_) return false;
  NavMesh::Impl& m = mesh->impl();
  float t[3], ext[3], endPos[3];
  ToDt(target, t);
  ToDt(mesh->queryExtents(), ext);
  dtPolyRef endRef = 0;
  if (dtStatusFailed(m.query->findNearestPoly(t, ext, &m.filter, &endRef, endPos)) || !endRef) return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  // The start is the corridor's own polygon rather than a new search, which keeps the agent on the
  // surface it already stands on where floors overlap.
  const dtPolyRef startRef = path_->corridor.getFirstPoly();
  if (dtStatusFailed(m.query->findPath(startRef, endRef, path_->corridor.getPos(), endPos, &m.filter, polys,
                                       &count, kMaxPathPolys)) ||
      count == 0) {
    return false;
  }
  // findPath still succeeds when the end is out of reach and then stops at another polygon. The
  // end point is pulled onto that last polygon, since a corridor's target has to lie within it.
  const bool partial = polys[count - 1] != endRef;
  if (partial) m.query->closestPointOnPoly(polys[count - 1], endPos, endPos, nullptr);
  path_->corridor.setCorridor(endPos, polys, count);
  hasPath_ = true;
  status_ = partial ? PathStatus::Partial : PathStatus::Complete;
  RefreshCorners();
  return true;
}

// Must run after each change of path or position, as Step trusts these cached values. With corners
// 3 m ahead and then 4 m further, cornerDistance_ becomes 3 and remaining_ becomes 7.
void NavMeshAgent::RefreshCorners() {
  if (!hasPath_) {
    remaining_ = 0.f;
    steeringTarget_ = position_;
    cornerDistance_ = 0.f;
    return;
  }
  NavMesh::Impl& m = Mesh()->impl();
  float verts[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  const int n = path_->corridor.findCorners(verts, flags, refs, kMaxCorners, m.query, &m.filter);
  const Vec3 target = FromDt(path_->corridor.getTarget());
  if (n == 0) {
    // Within a hair of the end (the corridor drops corners closer than 1 cm).
    steeringTarget_ = target;
    cornerDistance_ = engine::Distance(position_, target);
    remaining_ = cornerDistance_;
    return;
  }
  steeringTarget_ = FromDt(verts);
  cornerDistance_ = engine::Distance(position_, steeringTarget_);
  float total = cornerDistance_;
  for (int i = 1; i < n; ++i) total += engine::Distance(FromDt(&verts[(i - 1) * 3]), FromDt(&verts[i * 3]));
  if (n == kMaxCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
    total += engine::Distance(FromDt(&verts[(n - 1) * 3]), target);
  }
  remaining_ = total;
}

void NavMeshAgent::WriteTransform() {
  engine::Transform& t = transform();
  t.setPosition(position_ + engine::vec3::up * baseOffset);
  // Reads the position back instead of keeping the computed one, so rounding inside the transform
  // is not mistaken for a move by other code.
  lastWritten_ = t.position();
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  if (!isActiveAndEnabled() || !world_ || !Mesh() || !Finite(target)) return false;
  // Catch up with a mesh change or a move by other code first, so the path starts where the object is.
  const bool moved = engine::Distance(transform().position(), lastWritten_) > kMovedEpsilon;
  if (generation_ != world_->meshGeneration() || !onMesh_ || moved) {
    generation_ = world_->meshGeneration();
    if (!PlaceAt(transform().position() - engine::vec3::up * baseOffset)) return false;
  }
  if (!ComputePath(target)) return false;
  destination_ = target;
  return true;
}

// hasPath_ is cleared first so that RefreshCorners takes its branch without a path. The corridor
// then shrinks to the polygon under the agent.
void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  velocity_ = engine::vec3::zero;
  RefreshCorners();
  if (onMesh_) path_->corridor.reset(path_->corridor.getFirstPoly(), path_->corridor.getPos());
}

bool NavMeshAgent::Warp(const Vec3& position) {
  if (!world_ || !Mesh() || !Finite(position)) return false;
  generation_ = world_->meshGeneration();
  velocity_ = engine::vec3::zero;
  return PlaceAt(position);
}

void NavMeshAgent::Step(float deltaTime) {
  if (!Mesh()) {
    onMesh_ = false;
    hasPath_ = false;
    velocity_ = engine::vec3::zero;
    return;
  }
  const Vec3 here = transform().position() - engine::vec3::up * baseOffset;
  if (generation_ != world_->meshGeneration() || !onMesh_) {
    generation_ = world_->meshGeneration();
    if (!PlaceAt(here)) return;
  } else if (engine::Distance(transform().position(), lastWritten_) > kMovedEpsilon) {
    // PlaceAt clears hasPath_, so it is saved first to decide whether to plan again to the old
    // destination.
    const bool hadPath = hasPath_;
    if (!PlaceAt(here)) return;
    if (hadPath) ComputePath(destination_);
  }
  // Written as a negation so that NaN ends here too, along with a paused frame.
  if (!(deltaTime > 0.f)) {
    WriteTransform();
    return;
  }

  // Speed along the path: full speed, less when braking so as to stop at the stopping distance.
  float desired = 0.f;
  const float left = remaining_ - stoppingDistance;
  if (hasPath_ && !isStopped && left <= 1e-4f) {
    // Arrived: rest here; the path stays, so remainingDistance keeps telling how far the end is.
    velocity_ = engine::vec3::zero;
    WriteTransform();
    return;
  }
  const bool moving = hasPath_ && !isStopped;
  if (moving) {
    desired = speed;
    // The highest speed from which the agent can still stop in the distance left. With
    // acceleration 8, braking from 3.5 starts about 0.77 before the stopping point; at 0.5 the cap
    // is about 2.83.
    if (autoBraking && acceleration > 0.f) desired = std::min(desired, std::sqrt(2.f * acceleration * left));
  }
  const float currentSpeed = engine::Magnitude(velocity_);
  const float newSpeed = std::max(0.f, engine::MoveTowards(currentSpeed, desired, acceleration * deltaTime));
  // An agent that is stopped or has no path keeps its old heading while its speed falls to zero.
  Vec3 direction = engine::Normalized(velocity_);
  if (moving) {
    const Vec3 toCorner = engine::Normalized(steeringTarget_ - position_);
    if (engine::SqrMagnitude(toCorner) > 0.f) direction = toCorner;
  }
  velocity_ = direction * newSpeed;

  float step = newSpeed * deltaTime;
  // Never walk past the next corner or the stopping point within one step.
  if (moving) step = std::min({step, cornerDistance_, left});
  if (step > 0.f && engine::SqrMagnitude(direction) > 0.f) {
    NavMesh::Impl& m = Mesh()->impl();
    float next[3];
    ToDt(position_ + direction * step, next);
    path_->corridor.movePosition(next, m.query, &m.filter);
    // movePosition keeps the point on the mesh surface and may end short of the requested one, so
    // the result is read back.
    position_ = FromDt(path_->corridor.getPos());
  }
  if (hasPath_) RefreshCorners();
  if (!moving && newSpeed <= 0.f) velocity_ = engine::vec3::zero;

  WriteTransform();
  if (updateRotation && angularSpeed > 0.f) {
    const Vec3 flat(velocity_.x, 0.f, velocity_.z);
    // Below a horizontal speed of 0.001 the heading means nothing, so the object keeps its facing.
    // Otherwise the turn is capped: 120 degrees per second over 0.02 s allows 2.4 degrees.
    if (engine::SqrMagnitude(flat) > 1e-6f) {
      engine::Transform& t = transform();
      const Vec3 e = t.eulerAngles();
      const float wanted = std::atan2(flat.x, flat.z) * engine::kRad2Deg;
      const float turn =
          std::clamp(engine::DeltaAngle(e.y, wanted), -angularSpeed * deltaTime, angularSpeed * deltaTime);
      t.setEulerAngles(Vec3(e.x, e.y + turn, e.z));
    }
  }
}

}  // namespace nav
