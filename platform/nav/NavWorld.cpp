#include "platform/nav/NavWorld.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"

namespace nav {

NavWorld::NavWorld() : engine_(&engine::Engine::Current()) {
  hookId_ = engine_->AddHook(engine::Phase::AfterUpdate, [this] { Step(engine::Time::deltaTime()); });
}

NavWorld::~NavWorld() {
  engine_->RemoveHook(hookId_);
  // Objects die before services, so no agent should be left; detach any that is, to be safe.
  for (NavMeshAgent* a : agents_) a->world_ = nullptr;
}

NavWorld& NavWorld::Current() {
  return engine::Engine::Current().Service<NavWorld>();
}

void NavWorld::SetNavMesh(std::shared_ptr<NavMesh> mesh) {
  mesh_ = std::move(mesh);
  ++generation_;
}

bool NavWorld::SamplePosition(const Vec3& source, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  return mesh_ && mesh_->SamplePosition(source, maxDistance, hit);
}

NavPath NavWorld::CalculatePath(const Vec3& from, const Vec3& to) const {
  return mesh_ ? mesh_->CalculatePath(from, to) : NavPath{};
}

void NavWorld::Step(float deltaTime) {
  // An agent's step runs no game code, so the list cannot change while it is walked.
  for (NavMeshAgent* a : agents_) a->Step(deltaTime);
}

void NavWorld::Register(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavWorld::Unregister(NavMeshAgent* agent) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

bool SamplePosition(const Vec3& source, float maxDistance, NavMeshHit& hit) {
  return NavWorld::Current().SamplePosition(source, maxDistance, hit);
}

NavPath CalculatePath(const Vec3& from, const Vec3& to) {
  return NavWorld::Current().CalculatePath(from, to);
}

}  // namespace nav
