// Game and real time of one client, as the game reads them.
//
// Game time is a 32-bit float of scaled seconds since start (kept in double inside, so it does not
// drift over hours); real time is unscaled seconds since start. Inside a fixed step, time() and
// deltaTime() read the fixed clock and the fixed delta, as fixed-step code expects.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0.0;           // scaled game time
  double fixedTime = 0.0;      // game time of the last fixed step
  double realTime = 0.0;       // unscaled, since start
  double unscaledTime = 0.0;   // unscaled, capped like deltaTime
  double sceneLoadTime = 0.0;  // game time when the active scene loaded
  float deltaTime = 0.f;
  float unscaledDeltaTime = 0.f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;
  float timeScale = 1.f;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float time();
  static float deltaTime();
  static float fixedTime();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static float timeSinceLevelLoad();
  static float timeScale();
  static void setTimeScale(float scale);
  static int frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
