/*
 * Maps a tween's progress through its easing curve and ends tweens. The handle methods act on a
 * state shared by all copies of the handle and do nothing without one. Kill and the service's step
 * both end in FinishTween, so stopping follows one order everywhere.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
}  // namespace

// Both ends return early, so rounding in sin, cos or pow cannot leave a curve slightly off 0 or 1.
// Between them the Back curves leave the 0..1 range: at t = 0.5 InBack gives about -0.088 and
// OutBack about 1.088, so setters must accept values beyond either end.
float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine: return std::sin(t * kPi / 2.f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
    case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.f;
      return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c + 1.f) * 2.f * t - c)) / 2.f
                      : (std::pow(2.f * t - 2.f, 2.f) * ((c + 1.f) * (t * 2.f - 2.f) + c) + 2.f) / 2.f;
    }
  }
  return t;
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  if (state_) state_->onComplete = std::move(action);
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_ || !state_->running) return;
  auto keep = state_;  // the completion action may drop the last handle
  detail::FinishTween(*keep, complete);
}

void detail::FinishTween(detail::TweenState& s, bool complete) {
  // Cleared before any callback: a setter or action that kills this tween again then finds it
  // stopped, and the action cannot run twice.
  s.running = false;
  if (!complete) return;
  if (s.setter) s.setter(s.to);
  s.completed = true;
  if (s.onComplete) s.onComplete();
}

}  // namespace ui
