/*
 * Keeps each list beside a map from name to position; nothing is ever removed, so an index handed
 * out stays valid.
 */
#include "platform/anim/AnimatorController.h"

namespace anim {

int AnimatorController::AddParameter(AnimatorParameter p) {
  if (parameterIndex_.count(p.name)) return -1;
  const int index = static_cast<int>(parameters_.size());
  // The name is copied into the map before p is moved from, so the key is still intact.
  parameterIndex_.emplace(p.name, index);
  parameters_.push_back(std::move(p));
  return index;
}

int AnimatorController::AddState(AnimatorState s) {
  if (stateIndex_.count(s.name)) return -1;
  // A clip's own length and looping replace whatever the caller had filled in.
  if (s.clip) {
    s.length = s.clip->length();
    s.loop = s.clip->looping();
  }
  const int index = static_cast<int>(states_.size());
  stateIndex_.emplace(s.name, index);
  states_.push_back(std::move(s));
  return index;
}

void AnimatorController::AddTransition(AnimatorTransition t) {
  transitions_.push_back(std::move(t));
}

int AnimatorController::FindParameter(const std::string& name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindState(const std::string& name) const {
  auto it = stateIndex_.find(name);
  return it == stateIndex_.end() ? -1 : it->second;
}

}  // namespace anim
