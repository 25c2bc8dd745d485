/*
 * Sleeps until a steady-clock deadline, then steps the engine by measured time.
 */
#include "app/play/FramePacer.h"

#include <thread>

FramePacer::FramePacer(engine::Engine& game, double step)
    : game_(game),
      step_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step))),
      start_(Clock::now()),
      last_(start_),
      next_(start_ + step_) {}

void FramePacer::Step() {
  std::this_thread::sleep_until(next_);
  const Clock::time_point now = Clock::now();
  // At a 10 ms step, a frame due at 100 that wakes at 104 sets the next to 110; waking at 125 sets
  // it to 125.
  next_ = std::max(next_ + step_, now);  // late: the next frame follows at once, no burst to catch up
  game_.Step(std::chrono::duration<float>(now - last_).count());
  last_ = now;
}

double FramePacer::Elapsed() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}
