/*
 * Owns the coroutine frames of started routines and resumes them in passes. Start takes over a
 * frame and runs it to its first wait; the awaiters call back into RegisterWait or StartChild,
 * which record what the routine waits for. Each Pass then asks Ready about every listed routine
 * and hands the ready ones to Resume, and Finish destroys the frame once the body has ended or was
 * stopped. Ended records stay listed until Compact, which must not run inside a pass because Pass
 * walks the list by index.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {
// Frame times are sums of float steps; without a little slack a 0.1 s wait at 0.01 s frames could
// end a frame late.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The old frame has no other owner and would leak. The self-check above keeps this from
    // destroying the frame that is about to be kept.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  // Only a routine that was not released still has a handle here. Its body has not run, since the
  // coroutine suspends at its start.
  if (handle_) handle_.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && {
  // Releasing passes the frame on to the scheduler; otherwise the temporary Routine would destroy
  // it too.
  return ChildAwaiter{release()};
}

void RoutinePromise::unhandled_exception() {
  try {
    // Rethrows the exception being handled to learn its type. Nothing leaves this function, so the
    // coroutine reaches its final suspend point, Resume sees it as done, and the pass goes on with
    // the other routines.
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine ended by an unknown exception");
  }
}

namespace detail {
void RegisterWait(RoutineState& s, RoutineState::Wait wait, double amount, std::function<bool()> cond) {
  // The current engine must be the one running the routine, because the wait is stamped with that
  // scheduler's clock and tick.
  Engine::Current().routines().RegisterWait(s, wait, amount, std::move(cond));
}
bool StartChild(RoutineState& parent, std::coroutine_handle<RoutinePromise> child) {
  return Engine::Current().routines().StartChild(parent, child);
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : routines_) {
    if (!s->done && s->handle) {
      s->handle.destroy();
      s->handle = nullptr;
      s->done = true;
    }
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::coroutine_handle<RoutinePromise> h) {
  if (!h) return {};
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->owner = &owner;
  owner.hadRoutines_ = true;
  // Must be set before Resume, since the awaiters reach their record through the promise. Listing
  // the routine first also places it ahead of any routine its own body starts.
  h.promise().state = s;
  routines_.push_back(s);
  Resume(s);
  return RoutineHandle(s);
}

bool RoutineScheduler::StartChild(RoutineState& parent, std::coroutine_handle<RoutinePromise> child) {
  RoutineHandle h = Start(*parent.owner, child);
  if (h.done()) return false;  // finished synchronously: the parent goes straight on
  // The child is listed after its parent, so when it ends in a frame pass the parent has already
  // been checked and resumes in the next frame's pass.
  parent.wait = RoutineState::Wait::Child;
  parent.child = h.state();
  parent.frame = frame_;
  parent.tick = ++tick_;
  return true;
}

void RoutineScheduler::RegisterWait(RoutineState& s, RoutineState::Wait wait, double amount,
                                    std::function<bool()> cond) {
  s.wait = wait;
  s.frame = frame_;
  s.tick = ++tick_;
  s.condition = std::move(cond);
  if (wait == RoutineState::Wait::GameTime) s.until = gameTime_ + amount;
  if (wait == RoutineState::Wait::RealTime) s.until = realTime_ + amount;
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (s.handle) {
    // Destroying the frame also releases the promise's reference to this record, so the caller
    // must hold another one for the lines below.
    s.handle.destroy();
    s.handle = nullptr;
  }
  s.condition = nullptr;
  // Only drops the link. The child has its own list entry and keeps running when its parent is
  // stopped.
  s.child.reset();
  s.done = true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  s->wait = RoutineState::Wait::None;
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->stopped || s->handle.done()) Finish(*s);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done) return;
  if (s->running) {
    s->stopped = true;  // ends at its next suspension, once it is off the stack
    return;
  }
  Finish(*s);
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (!owner.hadRoutines_) return;  // most components never start one
  // Stopping may not start routines, so iterating the live list is safe.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (!s->done && s->owner == &owner) Stop(s);
  }
}

bool RoutineScheduler::Ready(const RoutineState& s, PassKind kind, std::uint64_t passTick) const {
  using W = RoutineState::Wait;
  // A wait registered during a pass has a tick above passTick and is left for a later pass. If the
  // pass has tick 8, a routine that waits again gets at least 9.
  if (s.done || s.running || s.tick >= passTick) return false;
  switch (kind) {
    case PassKind::Fixed: return s.wait == W::Fixed;
    case PassKind::EndOfFrame: return s.wait == W::EndOfFrame;
    case PassKind::Frame:
      if (s.frame >= frame_) return false;  // every frame wait ends in a later frame
      switch (s.wait) {
        case W::Frame: return true;
        case W::GameTime: return gameTime_ + kTimeEpsilon >= s.until;
        case W::RealTime: return realTime_ + kTimeEpsilon >= s.until;
        case W::Condition: return !s.condition || s.condition();
        case W::Child: return !s.child || s.child->done;
        default: return false;
      }
  }
  return false;
}

void RoutineScheduler::Pass(PassKind kind, std::uint64_t frame, double gameTime, double realTime) {
  SetClock(frame, gameTime, realTime);
  const std::uint64_t passTick = ++tick_;
  // Routines started during the pass are appended and have a later tick, so they wait their turn.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The copy is needed because a resumed body may start routines, which can reallocate the list.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (Ready(*s, kind, passTick)) Resume(s);
  }
}

void RoutineScheduler::Compact() {
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->done; }),
                  routines_.end());
}

std::size_t RoutineScheduler::liveCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
