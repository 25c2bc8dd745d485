#include "platform/ui/TweenService.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Widget.h"

namespace ui {

namespace {
// Slack for sums of float frame steps against a duration.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

TweenService::TweenService() {
  engine::Engine::Current().AddHook(engine::Phase::AfterUpdate, [this] { Step(); });
}

TweenService& TweenService::Current() {
  return engine::Engine::Current().Service<TweenService>();
}

Tween TweenService::To(const void* target, const std::function<float()>& getter,
                       std::function<void(float)> setter, float to, float duration, engine::Object* owner) {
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
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& s) { return s->running && s->target == target; });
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
