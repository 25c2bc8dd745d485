/*
 * Advances a clamped factor by frame time and passes it, with its eased value, to the derived
 * component.
 */
#include "platform/ui/TweenPlayer.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace ui {

// Leaves playing_ alone: a running animation restarts, a stopped one stays stopped.
void TweenPlayer::ResetToBeginning() {
  factor_ = 0.f;
  Apply();
}

void TweenPlayer::PlayForward() {
  playing_ = true;
}

void TweenPlayer::Update() {
  if (!playing_) return;
  factor_ = duration <= 0.f ? 1.f : std::min(1.f, factor_ + engine::Time::deltaTime() / duration);
  Apply();
  if (factor_ >= 1.f) playing_ = false;
}

}  // namespace ui
