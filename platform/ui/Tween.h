// A tween of the value-tweening service (TweenService.h): it moves a float from its current value to a target
// over a duration with an easing curve, then runs an optional completion action.
//
// Callers may rely on:
// - The start value is read when the tween is made; the setter then runs once per frame from the
//   next frame on (in the AfterUpdate phase, after every component's Update), on scaled game time
//   unless SetUnscaledTime(true). The last step sets exactly the target value, then the completion
//   action runs, once.
// - A tween lasts its full duration whatever the distance left; a duration of 0 or less ends at the
//   first step.
// - Kill(target) stops every running tween on that target; without `complete` the completion action
//   never runs and the value stays where it is; with `complete` the value jumps to the target and the
//   action runs.
// - A tween tied to an owner (a widget or other engine object) stops silently once the owner is
//   destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace ui {

class Widget;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack
};

// The eased fraction for t in 0..1 (clamped); 0 gives 0 and 1 gives 1 for every curve.
float Evaluate(Ease ease, float t);

namespace detail {
struct TweenState {
  const void* target = nullptr;
  engine::Ref<engine::Object> owner;
  bool hasOwner = false;
  std::function<float()> getter;  // read again when a sequence reaches the tween
  std::function<void(float)> setter;
  float from = 0.f, to = 0.f, duration = 0.f;
  double elapsed = 0.0;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  std::uint64_t startFrame = 0;
  std::function<void()> onComplete;
  bool running = true;
  bool completed = false;
  bool inSequence = false;
};
// Stops a tween; with `complete` it first sets the target value and runs the completion action.
void FinishTween(TweenState& s, bool complete);
}  // namespace detail

// A handle to one tween; empty handles ignore every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> s) : state_(std::move(s)) {}
  Tween& SetEase(Ease ease);
  Tween& OnComplete(std::function<void()> action);
  Tween& SetUnscaledTime(bool unscaled);
  bool running() const { return state_ && state_->running; }
  bool completed() const { return state_ && state_->completed; }
  float duration() const { return state_ ? state_->duration : 0.f; }
  void Kill(bool complete = false);
  const std::shared_ptr<detail::TweenState>& state() const { return state_; }

 private:
  std::shared_ptr<detail::TweenState> state_;
};

}  // namespace ui
