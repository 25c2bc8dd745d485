// Runs a client's frames paced to real time, for a client that talks to other processes: each frame
// starts one step after the previous one (sleeping for the rest) and advances the engine by the real
// time that passed since the last frame, so the network clock and timeouts follow the wall clock. A
// frame that starts late is not made up for.
#pragma once

#include <chrono>

#include "platform/engine/Engine.h"

class FramePacer {
 public:
  explicit FramePacer(engine::Engine& game, double step = 1.0 / 60.0);

  // Waits for the next frame's time, then runs it.
  void Step();
  // Real seconds since the pacer was made.
  double Elapsed() const;

 private:
  using Clock = std::chrono::steady_clock;
  engine::Engine& game_;
  Clock::duration step_;
  Clock::time_point start_, last_, next_;
};
