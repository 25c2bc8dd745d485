// Runs the timed routines of one client (see Routine.h for what routines may rely on).
//
// The engine drives the passes: Pass(Frame) once per frame after the frame step, Pass(Fixed) after
// the physics of each fixed step, Pass(EndOfFrame) at the end of the frame. Within a pass routines
// resume in the order they were started.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  enum class PassKind { Frame, Fixed, EndOfFrame };

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, std::coroutine_handle<RoutinePromise> h);
  void Stop(const std::shared_ptr<RoutineState>& s);
  void StopAll(const Component& owner);

  void Pass(PassKind kind, std::uint64_t frame, double gameTime, double realTime);
  // Drops ended routines from the list; called once per frame.
  void Compact();

  void RegisterWait(RoutineState& s, RoutineState::Wait wait, double amount, std::function<bool()> cond);
  bool StartChild(RoutineState& parent, std::coroutine_handle<RoutinePromise> child);

  // The clock as the waits see it; set by the engine before each step.
  void SetClock(std::uint64_t frame, double gameTime, double realTime) {
    frame_ = frame;
    gameTime_ = gameTime;
    realTime_ = realTime;
  }

  std::size_t liveCount() const;

 private:
  void Resume(const std::shared_ptr<RoutineState>& s);
  void Finish(RoutineState& s);
  bool Ready(const RoutineState& s, PassKind kind, std::uint64_t passTick) const;

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::uint64_t frame_ = 0;
  double gameTime_ = 0.0;
  double realTime_ = 0.0;
  std::uint64_t tick_ = 0;
};

}  // namespace engine
