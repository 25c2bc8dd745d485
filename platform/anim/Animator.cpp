/*
 * Plays an AnimatorController on an object. The game writes parameters into values_, and once per
 * frame AnimationSystem calls Advance, which moves time, fires clip events, takes or finishes
 * transitions, calls the state behaviours and writes the blended pose. current_ is the playing
 * state and next_ the one being faded in, valid only while fading_ is set. Events and behaviours
 * may call back into the animator, so the code copies what it needs and updates its own state
 * before calling out.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace anim {

namespace {

const char* TypeName(ParameterType t) {
  switch (t) {
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

Animator::~Animator() = default;

void Animator::OnEnable() {
  // Enabled again (a respawn): start over, as a freshly built body would.
  if (wasEnabled_) Reset();
  // The first enable skips Reset, so parameters set and states played before it are kept.
  wasEnabled_ = true;
  AnimationSystem::Of(engine()).Add(*this, [this](float dt) { Advance(dt); });
}

void Animator::OnDisable() {
  // Takes effect within the running frame too: the entry is marked dead, and StepAll skips it even
  // in its snapshot.
  AnimationSystem::Of(engine()).Remove(*this);
}

// Drops every state behaviour, since the lists are indexed by the states of the old controller;
// add them again afterwards. No OnStateExit is called for the state that was playing. Clearing
// bound_ makes the next Advance collect the bones anew.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  behaviours_.assign(controller_ ? controller_->states().size() : 0, {});
  bound_ = false;
  Reset();
}

// NaN and infinity are ignored. A negative speed runs states backwards and 0 freezes them.
void Animator::setSpeed(float s) {
  if (std::isfinite(s)) speed_ = s;
}

// Returns parameters to their defaults and forgets the playing state without calling OnStateExit.
// With started_ cleared, the next Advance enters the default state. values_ must keep the order of
// the controller's parameters, because conditions address it by index.
void Animator::Reset() {
  values_.clear();
  if (controller_) {
    for (const AnimatorParameter& p : controller_->parameters())
      values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  current_ = {};
  next_ = {};
  fading_ = false;
  fadeElapsed_ = 0.f;
  started_ = false;
}

void Animator::Rebind() {
  bound_ = true;
  std::vector<std::string> paths;
  if (controller_) {
    // Collects both the named bones, for GetBoneTransform, and the bones that clips move, for
    // WritePose. A path may appear more than once.
    for (const auto& [bone, path] : controller_->bones()) paths.push_back(path);
    for (const AnimatorState& s : controller_->states()) {
      if (!s.clip) continue;
      for (const BoneCurve& c : s.clip->curves()) paths.push_back(c.bone);
    }
  }
  skeleton_.Bind(gameObject(), paths, "Animator");
}

// Call after setController, which empties the lists. Returns false for an unknown state, a null
// behaviour or no controller.
bool Animator::AddStateBehaviour(const std::string& state,
                                 std::shared_ptr<AnimatorStateBehaviour> behaviour) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0 || !behaviour) return false;
  behaviours_[static_cast<std::size_t>(index)].push_back(std::move(behaviour));
  return true;
}

// ---- parameters -------------------------------------------------------------------------------------

int Animator::Param(const std::string& name, ParameterType type, const char* what) const {
  // Common lookup of the setters and getters: gives the index into values_, or logs a warning and
  // gives -1, upon which setters do nothing and getters return false or 0.
  if (!controller_) {
    engine::Debug::LogWarning("Animator on '" + this->name() + "' is not playing a controller");
    return -1;
  }
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    engine::Debug::LogWarning("Parameter '" + name + "' does not exist.");
    return -1;
  }
  const ParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
  // SetBool and GetBool also work on a trigger, which shares the flag; SetTrigger on a bool is
  // refused.
  const bool ok = actual == type || (type == ParameterType::Bool && actual == ParameterType::Trigger);
  if (!ok) {
    engine::Debug::LogWarning("Parameter '" + name + "' is a " + TypeName(actual) + ", not a " + what + ".");
    return -1;
  }
  return index;
}

void Animator::SetBool(const std::string& name, bool value) {
  const int i = Param(name, ParameterType::Bool, "bool");
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(const std::string& name) const {
  const int i = Param(name, ParameterType::Bool, "bool");
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
void Animator::SetFloat(const std::string& name, float value) {
  const int i = Param(name, ParameterType::Float, "float");
  // A NaN would make every greater or less condition false, so values that are not finite are
  // dropped and the old one stays.
  if (i >= 0 && std::isfinite(value)) values_[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(const std::string& name) const {
  const int i = Param(name, ParameterType::Float, "float");
  return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
  const int i = Param(name, ParameterType::Int, "int");
  if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(const std::string& name) const {
  const int i = Param(name, ParameterType::Int, "int");
  return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
void Animator::SetTrigger(const std::string& name) {
  const int i = Param(name, ParameterType::Trigger, "trigger");
  // Stays set until a transition with a condition on it is taken, or until ResetTrigger or Reset
  // clears it.
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  const int i = Param(name, ParameterType::Trigger, "trigger");
  if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}
bool Animator::HasParameter(const std::string& name) const {
  // Logs nothing, so it suits a test before a setter that would warn.
  return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- states -----------------------------------------------------------------------------------------

AnimatorStateInfo Animator::Info(const Playing& p) const {
  AnimatorStateInfo info;
  // Without a valid state the default info is returned.
  if (!controller_ || p.state < 0 || static_cast<std::size_t>(p.state) >= controller_->states().size())
    return info;
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(p.state)];
  info.index = p.state;
  info.name = s.name;
  info.length = s.length;
  info.speed = s.speed;
  info.loop = s.loop;
  // Not wrapped: 2.5 s into a looping 1 s state gives 2.5, two full loops and a half.
  info.normalizedTime = static_cast<float>(p.time / s.length);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  return Info(current_);
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
  return fading_ ? Info(next_) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int) const {
  return fading_;
}

// Makes the state current before calling its behaviours, so they see it as playing. The list is
// copied because a behaviour may add others or replace the controller, which would invalidate the
// loop.
void Animator::Enter(int state, double time) {
  current_ = {state, time, true};
  const AnimatorStateInfo info = Info(current_);
  const auto hooks = behaviours_[static_cast<std::size_t>(state)];
  for (const auto& b : hooks) b->OnStateEnter(*this, info);
}

void Animator::Exit(const Playing& p) {
  // Covers the time before any state has played. Callers pass a copy of the state rather than
  // current_ itself, which a behaviour may rewrite.
  if (p.state < 0 || static_cast<std::size_t>(p.state) >= behaviours_.size()) return;
  const AnimatorStateInfo info = Info(p);
  const auto hooks = behaviours_[static_cast<std::size_t>(p.state)];
  for (const auto& b : hooks) b->OnStateExit(*this, info);
}

// Switches at once and ends a running fade, so both of its states get OnStateExit before the new
// one gets OnStateEnter. normalizedTime counts in state lengths: 0.5 on a 2 s state starts at 1 s.
// Playing the current state again restarts it.
bool Animator::Play(const std::string& state, float normalizedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    engine::Debug::LogWarning("Animator on '" + name() + "' has no state '" + state + "'");
    return false;
  }
  const Playing old = current_;
  const Playing oldNext = next_;
  const bool wasFading = fading_;
  fading_ = false;
  next_ = {};
  // Keeps the next Advance from entering the default state over this one.
  started_ = true;
  Exit(old);
  if (wasFading) Exit(oldNext);
  const float t = std::isfinite(normalizedTime) ? normalizedTime : 0.f;
  Enter(index, static_cast<double>(t) * controller_->states()[static_cast<std::size_t>(index)].length);
  return true;
}

bool Animator::CrossFade(const std::string& state, float duration) {
  // The negated test also catches a NaN duration. Before the first state there is nothing to fade
  // from, so the state is played directly.
  if (!(duration > 0.f) || !started_) return Play(state, 0.f);
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) return Play(state, 0.f);  // logs
  if (fading_) {                           // a fade already running ends where it was going
    const Playing old = current_;
    current_ = next_;
    fading_ = false;
    Exit(old);
  }
  // A transition without conditions, so Take clears no triggers.
  AnimatorTransition t;
  t.to = index;
  t.duration = duration;
  Take(t);
  return true;
}

// d is already scaled by the animator's speed and is scaled again by the state's: 0.02 s at speeds
// 2 and 1.5 moves time by 0.06 s. Time keeps growing past the length, as exit times and loops are
// worked out from the unwrapped value.
void Animator::AdvanceState(Playing& p, double d) {
  if (p.state < 0) return;
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(p.state)];
  const double from = p.time;
  p.time += d * s.speed;
  const bool fresh = p.fresh;
  // Cleared before the events fire, so an event that enters a new state leaves that state's own
  // fresh mark intact.
  p.fresh = false;
  if (s.clip) {
    // Copies: an event may switch the state (and so rewrite `p`) while it runs.
    const std::shared_ptr<const AnimationClip> clip = s.clip;
    const double to = p.time;
    detail::FireEvents(gameObject(), *clip, s.loop ? WrapMode::Loop : WrapMode::Once, from, to, fresh, *this);
  }
}

// All conditions must hold; an empty list holds, which leaves the decision to the exit time.
bool Animator::Holds(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const ParameterType type = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type;
    const float number = type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v.b; break;
      case ConditionMode::IfNot: ok = !v.b; break;
      case ConditionMode::Greater: ok = number > c.threshold; break;
      case ConditionMode::Less: ok = number < c.threshold; break;
      // Compared as whole numbers, with the fraction of the threshold cut off: 2.9 matches 2.
      case ConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
      case ConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

const AnimatorTransition* Animator::FindTransition(const Playing& p, double before, double after) const {
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(p.state)];
  const double nb = before / s.length;
  const double na = after / s.length;
  auto exitReached = [&](const AnimatorTransition& t) {
    if (!t.hasExitTime) return true;
    // A plain threshold that stays reached, so a condition that comes true later still lets the
    // transition through.
    if (!s.loop || t.exitTime >= 1.f) return na >= t.exitTime;
    // Once per loop: the latest loop's exit point must lie within this step.
    const double at = t.exitTime + std::floor(na - t.exitTime);
    // With exit time 0.9, a step from 1.85 to 1.95 gives the point 1.9 and passes; the next, from
    // 1.95 to 2.05, gives 1.9 again and does not. The first test rejects points before the start:
    // at 0.5 the formula gives -0.1.
    return at >= 0.0 && at > nb && at <= na;
  };
  // Transitions from any state are tried first, then those of the playing state; within each pass
  // the first match in the controller's order wins.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions()) {
      const bool any = t.from == AnimatorTransition::kAnyState;
      if (pass == 0 ? !any : t.from != p.state) continue;
      // Without this, a lasting condition such as a bool would restart the state it leads to on
      // each step.
      if (any && t.to == p.state && !t.canTransitionToSelf) continue;
      if (Holds(t) && exitReached(t)) return &t;
    }
  }
  return nullptr;
}

void Animator::Take(const AnimatorTransition& t) {
  // Uses up the triggers the transition asked for, so one SetTrigger causes one transition.
  // Triggers named only by other transitions stay set.
  for (const AnimatorCondition& c : t.conditions) {
    if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
      values_[static_cast<std::size_t>(c.parameter)].b = false;
    }
  }
  if (!(t.duration > 0.f)) {
    const Playing old = current_;
    Exit(old);
    Enter(t.to, 0.0);
    return;
  }
  // The target is entered as the fade begins, while the old state gets OnStateExit only when
  // Advance finishes the fade. Between the two, both states run.
  next_ = {t.to, 0.0, true};
  fading_ = true;
  fadeElapsed_ = 0.f;
  fadeDuration_ = t.duration;
  const AnimatorStateInfo info = Info(next_);
  const auto hooks = behaviours_[static_cast<std::size_t>(t.to)];
  for (const auto& b : hooks) b->OnStateEnter(*this, info);
}

void Animator::Advance(float deltaTime) {
  if (!controller_ || controller_->states().empty()) return;
  if (!bound_) Rebind();
  // Holding the pointer also keeps the old controller's states and transitions alive while this
  // step still refers to them.
  const auto keep = controller_;  // an event handler may replace the controller
  if (!started_) {
    started_ = true;
    // The clamp turns an unset or out of range default into an existing state; the list is known
    // not to be empty here.
    Enter(std::clamp(controller_->defaultState(), 0, static_cast<int>(controller_->states().size()) - 1),
          0.0);
  }
  const double d = static_cast<double>(deltaTime) * speed_;
  const double before = current_.time;
  AdvanceState(current_, d);
  // After an event has replaced the controller, the indices held here belong to the old one, so
  // the rest of the step is dropped. The same goes for an animator that was just disabled.
  if (controller_ != keep || !isActiveAndEnabled()) return;
  const double after = current_.time;
  if (fading_) {
    AdvanceState(next_, d);
    if (controller_ != keep || !isActiveAndEnabled()) return;
    // The absolute value lets a fade finish at negative speed as well. State speeds do not affect
    // it, but at animator speed 0 a fade stands still.
    fadeElapsed_ += static_cast<float>(std::fabs(d));
    // fading_ is tested again because an event of either state may have called Play and ended the
    // fade.
    if (fading_ && fadeElapsed_ >= fadeDuration_) {
      const Playing old = current_;
      current_ = next_;
      next_ = {};
      fading_ = false;
      Exit(old);
    }
  } else if (const AnimatorTransition* t = FindTransition(current_, before, after)) {
    // Looked for only when no fade runs, so a trigger set during a fade waits until the fade is
    // over.
    Take(*t);
  }
  if (controller_ != keep) return;
  for (const Playing* p : {&current_, fading_ ? &next_ : nullptr}) {
    // A behaviour of the first state may have ended the fade, which leaves next_ without a state.
    if (!p || p->state < 0) continue;
    const AnimatorStateInfo info = Info(*p);
    const auto hooks = behaviours_[static_cast<std::size_t>(p->state)];
    for (const auto& b : hooks) b->OnStateUpdate(*this, info);
  }
  WritePose();
}

void Animator::WritePose() {
  if (skeleton_.empty() || !controller_) return;
  // The share of the incoming state: 0.05 s into a 0.2 s fade gives 0.25, leaving 0.75 for the
  // current one.
  const float w = fading_ && fadeDuration_ > 0.f ? std::clamp(fadeElapsed_ / fadeDuration_, 0.f, 1.f) : 0.f;
  skeleton_.Begin();
  skeleton_.BeginLayer();
  auto add = [&](const Playing& p, float weight) {
    if (p.state < 0) return;
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(p.state)];
    // A state without a clip adds nothing to the pose and serves only as timing.
    if (!s.clip) return;
    // A state that does not loop holds its last frame here, since WrapMode::Once would rewind
    // while the state waits for a transition.
    const WrapMode wrap = s.loop ? WrapMode::Loop : WrapMode::ClampForever;
    skeleton_.AddClip(*s.clip, detail::WrappedTime(p.time, s.clip->length(), wrap), weight, nullptr);
  };
  add(current_, 1.f - w);
  if (fading_) add(next_, w);
  skeleton_.EndLayer();
  skeleton_.Write();
}

engine::Transform* Animator::GetBoneTransform(const std::string& bone) const {
  if (!controller_) return nullptr;
  auto it = controller_->bones().find(bone);
  if (it == controller_->bones().end()) return nullptr;
  // Binds on demand, so bones can be asked for before the first Advance. Names missing from the
  // controller's bone map give null.
  if (!bound_) const_cast<Animator*>(this)->Rebind();
  return skeleton_.Bone(skeleton_.IndexOf(it->second));
}

}  // namespace anim
