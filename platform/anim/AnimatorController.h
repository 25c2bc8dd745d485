// The data of a state-machine animator: parameters, states, transitions and the bones it knows by
// name. Built by AnimationLibrary from a data file (or by hand in tests), then shared read-only by
// every Animator that plays it.
//
// Rules the Animator applies to it:
// - Transitions from "Any" are checked before those of the current state, each list in file order;
//   the first whose conditions all hold (and, with an exit time, whose exit time has been reached)
//   is taken. A transition's trigger parameters are consumed when it is taken.
// - An exit time is a normalized state time: below 1 it is met once in every loop of a looping state
//   (at exitTime, 1 + exitTime, ...); 1 or more is met once.
// - `duration` is a cross-fade in seconds; 0 switches at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace anim {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode {
  If,        // bool or trigger set
  IfNot,     // bool clear
  Greater,   // float or int above threshold
  Less,      // float or int below threshold
  Equals,    // int equal to threshold
  NotEqual,  // int not equal to threshold
};

struct AnimatorCondition {
  int parameter = 0;  // index into parameters()
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.f;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: then `length` and `loop` stand alone
  float length = 1.f;
  bool loop = false;
  float speed = 1.f;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.f;
  float duration = 0.f;
  bool canTransitionToSelf = false;  // for "Any" transitions
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Building; names must be unique (a duplicate returns -1 and changes nothing).
  int AddParameter(AnimatorParameter p);
  int AddState(AnimatorState s);
  void AddTransition(AnimatorTransition t);
  void setDefaultState(int index) { defaultState_ = index; }
  // A bone the animator knows by name ("Chest"), found by its path below the animator's object.
  void MapBone(const std::string& bone, const std::string& path) { bones_[bone] = path; }

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  const std::map<std::string, std::string>& bones() const { return bones_; }

  int FindParameter(const std::string& name) const;
  int FindState(const std::string& name) const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::unordered_map<std::string, int> parameterIndex_;
  std::unordered_map<std::string, int> stateIndex_;
  std::map<std::string, std::string> bones_;
  int defaultState_ = 0;
};

}  // namespace anim
