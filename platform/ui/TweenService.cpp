/*
 * Keeps the list of live tween states and advances them once per frame. To reads the start value
 * and appends a state; Step adds frame time, writes the eased value through the setter and
 * finishes or drops the state. Kill only marks states as stopped, and the next Step removes them
 * from the list. States that belong to a sequence are passed over by stepping, killing and
 * counting alike.
 */
#include "platform/ui/TweenService.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widget.h"

namespace ui {

namespace {
// Slack for sums of float frame steps against a duration.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

TweenService::TweenService() {
  // The hook keeps this pointer, so the service must stay alive for as long as the hook can fire.
  engine::Engine::Current().AddHook(engine::Phase::AfterUpdate, [this] { Step(); });
}

TweenService& TweenService::Current() {
  return engine::Engine::Current().Service<TweenService>();
}

// Earlier tweens on the target keep running; two on one value both write each frame, and the one
// made later wins. Without a getter the start value is 0.
Tween TweenService::To(const void* target, const std::function<float()>& getter,
                       std::function<void(float)> setter, float to, float duration, engine::Object* owner) {
  auto s = std::make_shared<detail::TweenState>();
  s->target = target;
  if (owner) {
    s->owner = owner;
    s->hasOwner = true;
  }
  s->getter = getter;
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
  // Completion actions may add tweens and so reallocate the list; the copy keeps the loop valid
  // and leaves tweens they start untouched.
  const auto copy = tweens_;
  for (const auto& s : copy) {
    if (s->running && !s->inSequence && s->target == target) {
      detail::FinishTween(*s, complete);
      ++n;
    }
  }
  return n;
}

bool TweenService::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& s) { return s->running && !s->inSequence && s->target == target; });
}

std::size_t TweenService::runningCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                [](const auto& s) { return s->running && !s->inSequence; }));
}

void TweenService::Step() {
  const engine::TimeState& time = engine::Engine::Current().time();
  const auto copy = tweens_;  // completion actions may start or kill tweens
  for (const auto& s : copy) {
    // The copy shares its states with the list, so a tween killed by an earlier action in this
    // loop is skipped here.
    if (!s->running || s->inSequence || s->startFrame == time.frameCount) continue;
    // hasOwner separates a destroyed owner from a tween made without one, as the reference is
    // empty in both cases. No setter or action runs.
    if (s->hasOwner && !s->owner) {
      s->running = false;
      continue;
    }
    s->elapsed += s->unscaled ? time.unscaledDeltaTime : time.deltaTime;
    // Three steps of 0.1f sum to about 0.3000000045, just below 0.3f at about 0.3000000119; the
    // slack ends the tween on that step instead of a frame later. A duration of 0 or less also
    // ends here, before the division below.
    const bool done = s->duration <= 0.f || s->elapsed + kTimeEpsilon >= s->duration;
    if (done) {
      detail::FinishTween(*s, true);
      continue;
    }
    const float t = static_cast<float>(s->elapsed / s->duration);
    if (s->setter) s->setter(s->from + (s->to - s->from) * Evaluate(s->ease, t));
  }
  // Works on the live list, not the copy, so tweens started during the loop stay.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const auto& s) { return !s->running || s->inSequence; }),
                tweens_.end());
}

Sequence TweenService::NewSequence(engine::Object* owner) {
  return Sequence(*this, owner);
}

Tween DOFade(Widget& widget, float to, float duration) {
  // The callbacks hold a checked reference, because they can be called after the widget is gone.
  engine::Ref<Widget> w(&widget);
  return TweenService::Current().To(
      &widget, [w] { return w ? w->alpha() : 0.f; },
      [w](float a) {
        if (w) w->setAlpha(a);
      },
      to, duration, &widget);
}

Tween DOFade(CanvasGroup& group, float to, float duration) {
  engine::Ref<CanvasGroup> g(&group);
  return TweenService::Current().To(
      &group, [g] { return g ? g->alpha : 0.f; },
      [g](float a) {
        if (g) g->alpha = a;
      },
      to, duration, &group);
}

Tween DOAnchorPosY(RectTransform& rect, float to, float duration) {
  engine::Ref<RectTransform> r(&rect);
  return TweenService::Current().To(
      &rect, [r] { return r ? r->anchoredPosition.y : 0.f; },
      [r](float y) {
        if (r) r->anchoredPosition.y = y;
      },
      to, duration, &rect);
}

Tween DOLocalMoveX(engine::Transform& transform, float to, float duration) {
  // The raw transform pointer is used only after the reference to its object has been checked.
  engine::Ref<engine::GameObject> go(&transform.gameObject());
  engine::Transform* t = &transform;
  return TweenService::Current().To(
      t, [go, t] { return go ? t->localPosition().x : 0.f; },
      [go, t](float x) {
        if (!go) return;
        // Reads the position afresh each step, so changes others make to y and z during the tween
        // survive.
        engine::Vec3 p = t->localPosition();
        p.x = x;
        t->setLocalPosition(p);
      },
      to, duration, go.get());
}

}  // namespace ui
