/*
 * Gives access to the current engine's clocks, which are kept in double and narrowed to float only
 * on return. The setters limit their input.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
TimeState& T() {
  return Engine::Current().time();
}
}  // namespace

float Time::time() {
  return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
float Time::deltaTime() {
  return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::fixedTime() {
  return static_cast<float>(T().fixedTime);
}
float Time::fixedDeltaTime() {
  return T().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
  // Zero and negative steps become 0.0001, so the step stays positive.
  T().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::unscaledTime() {
  return static_cast<float>(T().unscaledTime);
}
float Time::unscaledDeltaTime() {
  return T().unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(T().realTime);
}
float Time::timeSinceLevelLoad() {
  // Subtracts before narrowing: near 100000 s neighbouring floats are about 0.008 s apart, which
  // would make short times since a load coarse.
  return static_cast<float>(T().time - T().sceneLoadTime);
}
float Time::timeScale() {
  return T().timeScale;
}
void Time::setTimeScale(float scale) {
  // Zero is allowed; negative scales become 0.
  T().timeScale = std::max(scale, 0.f);
}
int Time::frameCount() {
  return static_cast<int>(T().frameCount);
}
bool Time::inFixedTimeStep() {
  return T().inFixedStep;
}

}  // namespace engine
