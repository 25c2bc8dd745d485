// Steps every enabled Animator and ClipPlayer of one client, once per frame in the AfterRoutines phase
// (after the frame step and routines, before the late step, so LateUpdate may override bones).
//
// Players are stepped in the order their components were created, by the frame's scaled delta time.
// One per engine, created on first use (AnimationSystem::Of).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace anim {

class AnimationSystem {
 public:
  using Step = std::function<void(float deltaTime)>;

  static AnimationSystem& Of(engine::Engine& engine);

  // Adds a player; `step` runs once per frame until Remove. Adding twice replaces the step.
  void Add(engine::Component& player, Step step);
  void Remove(engine::Component& player);
  std::size_t size() const { return entries_.size(); }

  // One frame of every player; the AfterRoutines hook calls it.
  void StepAll(float deltaTime);

 private:
  struct Entry {
    engine::Component* player;
    std::uint64_t order;
    Step step;
    bool live = true;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  engine::Engine* engine_ = nullptr;
};

}  // namespace anim
