#include "platform/ui/TweenAlpha.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Widget.h"

namespace ui {

void TweenAlpha::ResetToBeginning() {
  factor_ = 0.f;
  Apply();
}

void TweenAlpha::PlayForward() {
  playing_ = true;
}

void TweenAlpha::Update() {
  if (!playing_) return;
  factor_ = duration <= 0.f ? 1.f : std::min(1.f, factor_ + engine::Time::deltaTime() / duration);
  Apply();
  if (factor_ >= 1.f) playing_ = false;
}

void TweenAlpha::Apply() {
  const float alpha = factor_ >= 1.f ? to : from + (to - from) * Evaluate(ease, factor_);
  for (Widget* w : gameObject().GetComponents<Widget>()) w->setAlpha(alpha);
}

}  // namespace ui
