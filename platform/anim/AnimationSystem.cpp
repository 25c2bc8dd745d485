#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace anim {

AnimationSystem& AnimationSystem::Of(engine::Engine& engine) {
  AnimationSystem& s = engine.Service<AnimationSystem>();
  if (!s.engine_) {
    s.engine_ = &engine;
    AnimationSystem* self = &s;
    // The engine drops its hooks before its services, so this never outlives the system.
    engine.AddHook(engine::Phase::AfterRoutines, [self, &engine] { self->StepAll(engine.time().deltaTime); });
  }
  return s;
}

void AnimationSystem::Add(engine::Component& player, Step step) {
  Remove(player);
  auto e = std::make_shared<Entry>(Entry{&player, player.instanceId(), std::move(step), true});
  auto at = std::upper_bound(entries_.begin(), entries_.end(), e->order,
                             [](std::uint64_t o, const std::shared_ptr<Entry>& x) { return o < x->order; });
  entries_.insert(at, std::move(e));
}

void AnimationSystem::Remove(engine::Component& player) {
  for (auto& e : entries_) {
    if (e->player == &player) e->live = false;
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->live; }),
                 entries_.end());
}

void AnimationSystem::StepAll(float deltaTime) {
  // A copy: event handlers may enable, disable or create players while this runs.
  const auto snapshot = entries_;
  for (const auto& e : snapshot) {
    if (e->live) e->step(deltaTime);
  }
}

}  // namespace anim
