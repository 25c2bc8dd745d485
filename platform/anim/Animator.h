// A headless state-machine animator: parameters, states with clip lengths, transitions and bones.
//
// Callers may rely on:
// - It steps once per frame after the frame step (see AnimationSystem), by the frame time times
//   `speed` times the state's speed, while enabled on an active object; parameters may be set at any
//   time and are read at the next step. Disabling it and enabling it again starts over from the
//   default state with default parameters, as a respawned body expects.
// - Each step: the current (and, during a cross-fade, the next) state's time advances and the events
//   of its clip that the time passed are called; then, when no cross-fade runs, the first transition
//   that holds is taken (see AnimatorController.h); a finished cross-fade makes the next state
//   current. Behaviours of a state hear its enter, update and exit (AnimatorStateBehaviour.h).
// - Bones: every bone of the controller's bone map and every bone a clip curve names is put into its
//   pose each step (the rest pose where no clip poses it), after the events; a LateUpdate may then
//   override them for the rest of the frame. GetBoneTransform finds a mapped bone ("Chest").
// - Setting an unknown parameter, or one of another type, logs a warning and changes nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/anim/detail/Skeleton.h"
#include "platform/engine/Component.h"

namespace engine {
class Transform;
}

namespace anim {

class Animator : public engine::Component {
 public:
  ~Animator() override;

  // Replaces the controller: default parameters, the default state, bones bound again.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  float speed() const { return speed_; }
  void setSpeed(float s);

  // ---- parameters ---------------------------------------------------------------------------------
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  // ---- states -------------------------------------------------------------------------------------
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // The state a cross-fade leads to; index -1 when none runs.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Switches at once (at the given normalized time); false when there is no such state.
  bool Play(const std::string& state, float normalizedTime = 0.f);
  // Cross-fades from the current state over `duration` seconds.
  bool CrossFade(const std::string& state, float duration);

  // ---- bones and hooks ----------------------------------------------------------------------------
  engine::Transform* GetBoneTransform(const std::string& bone) const;
  // Finds the bones again and takes their current local poses as rest poses.
  void Rebind();
  // False when the controller has no such state.
  bool AddStateBehaviour(const std::string& state, std::shared_ptr<AnimatorStateBehaviour> behaviour);

  // One step of `deltaTime` game seconds (the animation system calls it).
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = -1;
    double time = 0.0;   // seconds of play, running on across loops
    bool fresh = false;  // just entered: events at its start time are due
  };
  struct Value {
    float f = 0.f;
    int i = 0;
    bool b = false;
  };

  int Param(const std::string& name, ParameterType type, const char* what) const;
  void Reset();
  AnimatorStateInfo Info(const Playing& p) const;
  void Enter(int state, double time);
  void Exit(const Playing& p);
  void AdvanceState(Playing& p, double d);
  const AnimatorTransition* FindTransition(const Playing& p, double before, double after) const;
  bool Holds(const AnimatorTransition& t) const;
  void Take(const AnimatorTransition& t);
  void WritePose();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<std::vector<std::shared_ptr<AnimatorStateBehaviour>>> behaviours_;
  detail::Skeleton skeleton_;
  Playing current_;
  Playing next_;
  bool fading_ = false;
  float fadeElapsed_ = 0.f;
  float fadeDuration_ = 0.f;
  float speed_ = 1.f;
  bool bound_ = false;
  bool started_ = false;
  bool wasEnabled_ = false;
};

}  // namespace anim
