#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Widget.h"

namespace ui {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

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

TweenService::TweenService() {
  engine::Engine::Current().AddHook(engine::Phase::AfterUpdate, [this] { Step(); });
}

TweenService& TweenService::Current() { return engine::Engine::Current().Service<TweenService>(); }

Tween TweenService::To(const void* target, const std::function<float()>& getter, std::function<void(float)> setter,
                       float to, float duration, engine::Object* owner) {
  auto s = std::make_shared<detail::TweenState>();
  s->target = target;
  if (owner) {
    s->owner = owner;
    s->hasOwner = true;
  }
  s->from = getter ? getter() : 0.f;
  s->to = to;
  s->duration = duration;
  s->setter = std::move(setter);
  s->startFrame = engine::Engine::Current().time().frameCount;
  tweens_.push_back(s);
  return Tween(s);
}

void detail::FinishTween(detail::TweenState& s, bool complete) {
  s.running = false;
  if (!complete) return;
  if (s.setter) s.setter(s.to);
  s.completed = true;
  if (s.onComplete) s.onComplete();
}

int TweenService::Kill(const void* target, bool complete) {
  int n = 0;
  const auto copy = tweens_;
  for (const auto& s : copy) {
    if (s->running && s->target == target) {
      detail::FinishTween(*s, complete);
      ++n;
    }
  }
  return n;
}

bool TweenService::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& s) { return s->running && s->target == target; });
}

std::size_t TweenService::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->running; }));
}

void TweenService::Step() {
  const engine::TimeState& time = engine::Engine::Current().time();
  const auto copy = tweens_;  // completion actions may start or kill tweens
  for (const auto& s : copy) {
    if (!s->running || s->startFrame == time.frameCount) continue;
    if (s->hasOwner && !s->owner) {
      s->running = false;
      continue;
    }
    s->elapsed += s->unscaled ? time.unscaledDeltaTime : time.deltaTime;
    const bool done = s->duration <= 0.f || s->elapsed + kTimeEpsilon >= s->duration;
    if (done) {
      detail::FinishTween(*s, true);
      continue;
    }
    const float t = static_cast<float>(s->elapsed / s->duration);
    if (s->setter) s->setter(s->from + (s->to - s->from) * Evaluate(s->ease, t));
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->running; }),
                tweens_.end());
}

Tween DOFade(Widget& widget, float to, float duration) {
  engine::Ref<Widget> w(&widget);
  return TweenService::Current().To(
      &widget, [w] { return w ? w->alpha() : 0.f; },
      [w](float a) {
        if (w) w->setAlpha(a);
      },
      to, duration, &widget);
}

}  // namespace ui
