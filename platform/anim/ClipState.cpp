/*
 * Changes a state's play values from outside the player, ignoring non-finite numbers, and raises
 * the flags that make ClipPlayer call start events or rebuild a bone mask.
 */
#include "platform/anim/ClipState.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace anim {

void ClipState::setTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  time_ = seconds;
  fresh_ = enabled_;  // events at the new time are due again
}

void ClipState::setSpeed(float s) {
  if (std::isfinite(s)) speed_ = s;
}

void ClipState::setWeight(float w) {
  if (!std::isfinite(w)) return;
  weight_ = std::max(w, 0.f);
  // Ends a running fade, which would otherwise move the weight away again at the next step.
  fadeRate_ = 0.f;
}

void ClipState::setEnabled(bool value) {
  // Disabling here keeps the time, so enabling again resumes there.
  if (value && !enabled_) fresh_ = true;
  enabled_ = value;
}

void ClipState::AddMixingTransform(engine::Transform& bone, bool recursive) {
  mixing_.push_back({&bone.gameObject(), recursive});
  maskDirty_ = true;
}

void ClipState::RemoveMixingTransform(engine::Transform& bone) {
  mixing_.erase(std::remove_if(mixing_.begin(), mixing_.end(),
                               [&](const Mixing& m) { return m.bone.get() == &bone.gameObject(); }),
                mixing_.end());
  maskDirty_ = true;
}

}  // namespace anim
