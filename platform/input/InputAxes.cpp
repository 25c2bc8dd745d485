/*
 * Turns held keys into two named axes, each with a raw direction and a smoothed value. A Services
 * hook runs BeginFrame, which steps the stored values toward what Raw reads from the Keyboard
 * service. GetAxis returns the stored value, while GetAxisRaw reads the held keys afresh; both
 * look the name up through Find.
 */
#include "platform/input/InputAxes.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/input/Keyboard.h"

namespace input {

namespace {
// Lands exactly on the target once it is within one step, so the value does not overshoot and
// swing around it.
float MoveToward(float from, float to, float step) {
  if (std::abs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}
}  // namespace

InputAxes::InputAxes()
    : axes_{{"Horizontal", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow},
            {"Vertical", KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow}} {
  engine::Engine& e = engine::Engine::Current();
  Keyboard::Current();  // its hook comes first, so the axes see this frame's keys
  e.AddHook(engine::Phase::Services, [this] { BeginFrame(); });
  BeginFrame();  // first read inside a frame: that frame counts
}

InputAxes& InputAxes::Current() {
  return engine::Engine::Current().Service<InputAxes>();
}

float InputAxes::Raw(const Axis& a) {
  const Keyboard& k = Keyboard::Current();
  const bool neg = k.GetKey(a.negative) || k.GetKey(a.altNegative);
  const bool pos = k.GetKey(a.positive) || k.GetKey(a.altPositive);
  return static_cast<float>(static_cast<int>(pos) - static_cast<int>(neg));
}

void InputAxes::BeginFrame() {
  const float dt = engine::Time::unscaledDeltaTime();
  for (Axis& a : axes_) {
    const float target = Raw(a);
    if (target != 0.f) {
      // With a value of 0.5, the opposite key held and a frame of 0.1 s, the value drops to 0 and
      // then moves to -0.3.
      if (a.value * target < 0.f) a.value = 0.f;  // snap: reversing starts from the middle
      a.value = MoveToward(a.value, target, kSensitivity * dt);
    } else {
      a.value = MoveToward(a.value, 0.f, kGravity * dt);
    }
  }
}

InputAxes::Axis* InputAxes::Find(const std::string& name) {
  for (Axis& a : axes_) {
    if (a.name == name) return &a;
  }
  if (reported_.insert(name).second) engine::Debug::LogError("Input axis " + name + " is not set up");
  return nullptr;
}

float InputAxes::GetAxis(const std::string& name) {
  const Axis* a = Find(name);
  // The dead zone changes only what is returned; the stored value keeps moving.
  if (!a || std::abs(a->value) < kDeadZone) return 0.f;
  return a->value;
}

float InputAxes::GetAxisRaw(const std::string& name) {
  const Axis* a = Find(name);
  return a ? Raw(*a) : 0.f;
}

}  // namespace input
