/*
 * Runs a group of tweens from one driver tween that the service steps. The driver's value is the
 * time elapsed on the timeline, and its setter hands that to Advance, which starts, moves and
 * finishes the entries. Adding an entry or pause stretches the driver to the new length.
 */
#include "platform/ui/Sequence.h"

#include <algorithm>

#include "platform/ui/TweenService.h"

namespace ui {

namespace {
// Slack for sums of float frame steps against a position on the timeline.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Takes the absolute time, not a step. Entries are stored in order of start, so when one long
// frame covers two of them, the first finishes before the second reads its start value.
void detail::SequenceState::Advance(double elapsed) {
  for (Entry& e : entries) {
    if (elapsed + kTimeEpsilon < e.start) continue;
    TweenState* t = e.tween.get();
    if (!t || !t->running) continue;
    if (t->hasOwner && !t->owner) {
      t->running = false;
      continue;
    }
    if (!e.begun) {
      e.begun = true;
      if (t->getter) t->from = t->getter();
    }
    const double local = elapsed - e.start;
    // A tween without duration ends here, before the division by duration below.
    if (t->duration <= 0.f || local + kTimeEpsilon >= t->duration) {
      FinishTween(*t, true);
      continue;
    }
    const float f = Evaluate(t->ease, static_cast<float>(local / t->duration));
    if (t->setter) t->setter(t->from + (t->to - t->from) * f);
  }
}

void detail::SequenceState::Resize() {
  if (auto d = driver.lock()) {
    // Target and duration are equal and the ease is linear, so the driver's value is the elapsed
    // seconds.
    d->to = static_cast<float>(length);
    d->duration = static_cast<float>(length);
  }
}

Sequence::Sequence(TweenService& service, engine::Object* owner)
    : state_(std::make_shared<detail::SequenceState>()) {
  // The setter's strong reference keeps the timeline alive while the service holds the driver,
  // even if the Sequence handle is dropped. The completion action needs only a weak one.
  std::shared_ptr<detail::SequenceState> timeline = state_;
  std::weak_ptr<detail::SequenceState> weak = state_;
  Tween driver = service.To(
      state_.get(), [] { return 0.f; }, [timeline](float elapsed) { timeline->Advance(elapsed); }, 0.f, 0.f,
      owner);
  driver.SetEase(Ease::Linear);
  driver.OnComplete([weak] {
    auto s = weak.lock();
    if (!s) return;
    s->finished = true;
    if (s->onComplete) s->onComplete();
  });
  state_->driver = driver.state();
}

bool Sequence::running() const {
  if (!state_) return false;
  auto d = state_->driver.lock();
  return d && d->running;
}

void Sequence::Place(Tween tween, double start) {
  detail::SequenceState::Entry entry;
  entry.start = start;
  entry.tween = tween.state();
  if (entry.tween) {
    entry.tween->inSequence = true;
    entry.tween->unscaled = state_->unscaled;
    entry.length = std::max(0.f, entry.tween->duration);
  }
  // A joined tween may outlast the appended one: append 2 s, join 3 s, and the next append starts
  // at 3.
  state_->length = std::max(state_->length, start + entry.length);
  state_->entries.push_back(std::move(entry));
  state_->Resize();
}

Sequence& Sequence::Append(Tween tween) {
  if (!state_) return *this;
  state_->lastStart = state_->length;
  Place(std::move(tween), state_->lastStart);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (state_) Place(std::move(tween), state_->lastStart);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!state_) return *this;
  // Moving lastStart here makes a following Join run during the pause.
  state_->lastStart = state_->length;
  state_->length += std::max(0.f, seconds);
  state_->Resize();
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> action) {
  if (state_) state_->onComplete = std::move(action);
  return *this;
}

Sequence& Sequence::SetUnscaledTime(bool unscaled) {
  if (!state_) return *this;
  state_->unscaled = unscaled;
  if (auto d = state_->driver.lock()) d->unscaled = unscaled;
  for (auto& e : state_->entries) {
    if (e.tween) e.tween->unscaled = unscaled;
  }
  return *this;
}

void Sequence::Kill(bool complete) {
  if (!state_) return;
  auto d = state_->driver.lock();
  if (!d || !d->running) return;
  if (complete) {
    // Finishing the driver takes the timeline to its end, which finishes the entries still
    // running.
    detail::FinishTween(*d, true);
    return;
  }
  d->running = false;
  for (auto& e : state_->entries) {
    if (e.tween) e.tween->running = false;
  }
}

}  // namespace ui
