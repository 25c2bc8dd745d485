// Waits of the tests that drive real sockets or processes: pump until a condition holds, bounded by
// the wall clock.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace nettest {

// Calls `pump` until `pred` holds (true at once when it already does); after `seconds` of wall-clock
// time, false and a test failure naming `what`.
inline bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& pred, double seconds,
                      const char* what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (pred()) return true;
    pump();
  }
  if (pred()) return true;
  ADD_FAILURE() << what << " not reached in " << seconds << " s";
  return false;
}

}  // namespace nettest
