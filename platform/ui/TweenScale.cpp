#include "platform/ui/TweenScale.h"

#include "platform/engine/Engine.h"

namespace ui {

void TweenScale::PopIn(engine::GameObject& screen) {
  screen.SetActive(true);
  if (auto* tween = screen.GetComponent<TweenScale>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void TweenScale::ResetToBeginning() {
  factor_ = 0.f;
  Apply();
}

void TweenScale::PlayForward() {
  playing_ = true;
}

void TweenScale::Update() {
  if (!playing_) return;
  factor_ = duration <= 0.f ? 1.f : std::min(1.f, factor_ + engine::Time::deltaTime() / duration);
  Apply();
  if (factor_ >= 1.f) playing_ = false;
}

void TweenScale::Apply() {
  const float k = Evaluate(ease, factor_);
  transform().setLocalScale(from + (to - from) * k);
}

}  // namespace ui
