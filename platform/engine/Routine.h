// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine Heartbeat() {
//     co_await engine::WaitSeconds(2.f);
//     SendBeat();
//     StartRoutine(Heartbeat());      // the game's habit: a fresh copy restarts itself
//   }
//   RoutineHandle h = StartRoutine(Heartbeat());
//
// Callers may rely on:
// - StartRoutine runs the body at once, up to its first co_await, before it returns.
// - Waits: WaitSeconds (scaled game time), WaitRealSeconds (unscaled), NextFrame, EndOfFrame,
//   NextFixedStep, WaitUntil / WaitWhile (a condition checked once per frame), and another Routine or
//   RoutineHandle (resumes once that one has ended). Every wait but EndOfFrame and NextFixedStep ends
//   in a later frame than the one it began in, even WaitSeconds(0).
// - Game- and real-time waits, frame waits and conditions resume in the routine pass of the frame
//   (after the frame step), in the order the routines were started; NextFixedStep resumes after the
//   physics of the next fixed step; EndOfFrame resumes at the end of the current frame.
// - Stopping a routine that is suspended ends it at once (its locals are destroyed); a routine that
//   stops itself, or whose object is deactivated while it runs, ends at its next co_await. Stopping
//   an ended or empty handle does nothing. Several copies of one routine may run at once.
// - An exception escaping a routine is logged as an error and ends that routine only.
// - Never capture by reference in a lambda coroutine: the lambda object dies before the routine.
// - Give a condition's wait a name before awaiting it (`WaitUntil ready([p] { return p->done; });
//   co_await ready;`): the compiler we build with (GCC 12) destroys a lambda written inside a co_await
//   expression twice, releasing its captures early. scripts/check-coroutines finds the short form.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutinePromise;

// Scheduler-side record of one running routine.
struct RoutineState {
  enum class Wait : std::uint8_t { None, GameTime, RealTime, Frame, EndOfFrame, Fixed, Condition, Child };

  std::coroutine_handle<RoutinePromise> handle;
  Component* owner = nullptr;
  Wait wait = Wait::None;
  double until = 0.0;       // for time waits
  std::uint64_t frame = 0;  // frame in which the wait began
  std::uint64_t tick = 0;   // scheduler tick at which the wait began
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
  bool running = false;  // inside resume() right now
  bool stopped = false;  // asked to stop while running
  bool done = false;
};

class Routine {
 public:
  using promise_type = RoutinePromise;

  explicit Routine(std::coroutine_handle<RoutinePromise> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  std::coroutine_handle<RoutinePromise> release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }

  // `co_await SubRoutine();` runs it as a routine of the same owner and resumes when it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  std::coroutine_handle<RoutinePromise> handle_;
};

struct RoutinePromise {
  std::shared_ptr<RoutineState> state;

  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

// A handle to a started routine; empty when nothing was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool valid() const { return state_ != nullptr; }
  explicit operator bool() const { return valid(); }
  // True once the routine has ended (finished or stopped); an empty handle counts as done.
  bool done() const { return !state_ || state_->done; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
// Registers the wait of the suspending routine with the current engine's scheduler.
void RegisterWait(RoutineState& s, RoutineState::Wait wait, double amount, std::function<bool()> cond);
bool StartChild(RoutineState& parent, std::coroutine_handle<RoutinePromise> child);

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds : detail::WaitBase {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::GameTime, seconds, {});
  }
};

struct WaitRealSeconds : detail::WaitBase {
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::RealTime, seconds, {});
  }
};

struct NextFrame : detail::WaitBase {
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::Frame, 0.0, {});
  }
};

struct EndOfFrame : detail::WaitBase {
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::EndOfFrame, 0.0, {});
  }
};

struct NextFixedStep : detail::WaitBase {
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::Fixed, 0.0, {});
  }
};

struct WaitUntil : detail::WaitBase {
  explicit WaitUntil(std::function<bool()> c) : cond(std::move(c)) {}
  std::function<bool()> cond;
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::Condition, 0.0, std::move(cond));
  }
};

struct WaitWhile : detail::WaitBase {
  explicit WaitWhile(std::function<bool()> c) : cond(std::move(c)) {}
  std::function<bool()> cond;
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::Condition, 0.0,
                         [c = std::move(cond)] { return !c(); });
  }
};

// `co_await handle;` waits for a routine started elsewhere.
struct WaitFor : detail::WaitBase {
  explicit WaitFor(RoutineHandle h) : target(std::move(h)) {}
  RoutineHandle target;
  bool await_ready() const noexcept { return target.done(); }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    auto t = target.state();
    detail::RegisterWait(*h.promise().state, RoutineState::Wait::Condition, 0.0, [t] { return t->done; });
  }
};
inline WaitFor operator co_await(const RoutineHandle& h) {
  return WaitFor(h);
}

struct Routine::ChildAwaiter {
  std::coroutine_handle<RoutinePromise> child;
  bool await_ready() const noexcept { return !child; }
  // Starts the child; when it ends without suspending, the parent goes on at once.
  bool await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    return detail::StartChild(*parent.promise().state, child);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
