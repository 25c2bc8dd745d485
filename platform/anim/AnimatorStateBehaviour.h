// A script attached to one state of an Animator, called as the state is entered, played and left (a
// sound played on entering a state, for one).
//
// OnStateEnter runs when the state becomes the current one or, for a cross-fade, when the fade
// towards it begins; OnStateUpdate once per animator step while it plays; OnStateExit when it stops
// being current or next. One behaviour object may serve several states or animators.
#pragma once

#include <string>

namespace anim {

class Animator;

struct AnimatorStateInfo {
  int index = -1;  // state index in the controller; -1 for none
  std::string name;
  float normalizedTime = 0.f;  // whole loops plus the fraction of the current one
  float length = 0.f;          // seconds, at speed 1
  float speed = 1.f;
  bool loop = false;

  bool IsName(const std::string& n) const { return index >= 0 && n == name; }
};

class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace anim
