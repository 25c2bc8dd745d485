// A sequence of tweens on one timeline: tweens appended one after another, tweens joined to run beside
// the last appended one, and pauses, then one completion action (a toast's slide in, wait, slide out).
//
// Callers may rely on:
// - Append places a tween at the end of the timeline so far; Join places it where the last appended
//   tween (or interval) starts; AppendInterval adds a pause at the end. The sequence lasts until its
//   last tween ends.
// - The sequence runs from the next frame on, in the service's step, on scaled game time unless
//   SetUnscaledTime(true). A tween in it reads its start value when the timeline reaches it, so a tween
//   placed after another starts from where the first left the value; its own completion action runs
//   when its part of the timeline ends; the last step sets exactly each target.
// - The sequence's completion action runs once, after every tween in it has ended. An empty sequence
//   completes at its first step.
// - Kill() stops the sequence where it is, without any completion action; Kill(true) jumps every tween
//   to its target and runs the completion actions. A sequence tied to an owner stops silently once the
//   owner is destroyed.
// - A tween given to a sequence belongs to it: the service no longer runs it alone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Tween.h"

namespace ui {

class TweenService;

namespace detail {
struct SequenceState {
  struct Entry {
    double start = 0.0;
    std::shared_ptr<TweenState> tween;  // null for an empty handle
    double length = 0.0;
    bool begun = false;
  };
  std::vector<Entry> entries;
  double lastStart = 0.0;
  double length = 0.0;
  // The service's record that moves the timeline. It holds the timeline while it runs; the timeline
  // only watches it, so nothing keeps the two alive once the service lets the record go.
  std::weak_ptr<TweenState> driver;
  bool unscaled = false;
  bool finished = false;
  std::function<void()> onComplete;
  void Advance(double elapsed);
  void Resize();
};
}  // namespace detail

class Sequence {
 public:
  Sequence() = default;
  Sequence(TweenService& service, engine::Object* owner);

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& OnComplete(std::function<void()> action);
  Sequence& SetUnscaledTime(bool unscaled);
  void Kill(bool complete = false);

  bool running() const;
  bool completed() const { return state_ && state_->finished; }
  float duration() const { return state_ ? static_cast<float>(state_->length) : 0.f; }

 private:
  void Place(Tween tween, double start);
  std::shared_ptr<detail::SequenceState> state_;
};

}  // namespace ui
