#include "platform/ui/TweenPosition.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace ui {

void TweenPosition::ResetToBeginning() {
  factor_ = 0.f;
  Apply();
}

void TweenPosition::PlayForward() {
  playing_ = true;
}

void TweenPosition::Update() {
  if (!playing_) return;
  factor_ = duration <= 0.f ? 1.f : std::min(1.f, factor_ + engine::Time::deltaTime() / duration);
  Apply();
  if (factor_ >= 1.f) playing_ = false;
}

void TweenPosition::Apply() {
  transform().setLocalPosition(factor_ >= 1.f ? to : from + (to - from) * Evaluate(ease, factor_));
}

}  // namespace ui
