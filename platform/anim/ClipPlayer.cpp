/*
 * Plays named clips by moving each enabled state's time and weight forward once per step, then
 * blending the states that have weight into one pose. Play, CrossFade, Blend and Stop only change
 * flags, weights and fade rates; Advance acts on them at its next call and ends in WritePose. The
 * skeleton is bound late: AddClip clears bound_, and the next Advance or Sample binds again before
 * posing. Clip events run in the middle of a step and may change this player.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace anim {

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnEnable() {
  // The callback holds a bare this, so OnDisable has to take it out again. States are left
  // untouched by both, so a clip that was playing goes on from its old time when enabled again.
  AnimationSystem::Of(engine()).Add(*this, [this](float dt) { Advance(dt); });
}

void ClipPlayer::OnDisable() {
  AnimationSystem::Of(engine()).Remove(*this);
}

void ClipPlayer::Start() {
  if (playAutomatically_ && defaultClip_) Play();
}

// Each state is a separate heap object, so the returned pointer survives growth of states_; it
// ends when the clip is removed or replaced under the same name.
ClipState* ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
  if (!clip) return nullptr;
  const std::string key = name.empty() ? clip->name() : name;
  RemoveClip(key);
  states_.push_back(std::make_unique<ClipState>(key, std::move(clip)));
  bound_ = false;
  return states_.back().get();
}

void ClipPlayer::RemoveClip(const std::string& name) {
  states_.erase(
      std::remove_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name() == name; }),
      states_.end());
}

ClipState* ClipPlayer::state(const std::string& name) const {
  for (const auto& s : states_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

void ClipPlayer::setClip(std::shared_ptr<const AnimationClip> clip) {
  defaultClip_ = std::move(clip);
  if (defaultClip_ && !state(defaultClip_->name())) AddClip(defaultClip_);
}

// The first mode that is not Default wins: state, then player, then clip. With the state on
// Default, the player on ClampForever and the clip on Once, the result is ClampForever.
WrapMode ClipPlayer::ModeOf(const ClipState& s) const {
  if (s.wrapMode() != WrapMode::Default) return s.wrapMode();
  if (wrapMode_ != WrapMode::Default) return wrapMode_;
  return s.clip().wrapMode();
}

// Rewinds as well as disables, so a later Play starts at 0. The weight is left as it was, because
// Play, CrossFade and Blend set it when they start a stopped state.
void ClipPlayer::StopState(ClipState& s) {
  s.enabled_ = false;
  s.time_ = 0.0;
  s.fresh_ = false;
  s.fadeRate_ = 0.f;
  s.stopWhenFaded_ = false;
}

bool ClipPlayer::Play(PlayMode mode) {
  if (!defaultClip_) return false;
  return Play(defaultClip_->name(), mode);
}

bool ClipPlayer::Play(const std::string& name, PlayMode mode) {
  ClipState* s = state(name);
  if (!s) {
    engine::Debug::LogWarning("The animation state " + name +
                              " could not be played because it couldn't be found!");
    return false;
  }
  for (const auto& other : states_) {
    if (other.get() != s && other->enabled_ && (mode == PlayMode::StopAll || other->layer_ == s->layer_))
      StopState(*other);
  }
  // A state already playing is not marked fresh, or the events at its present time would be due a
  // second time.
  if (!s->enabled_) {
    s->enabled_ = true;
    s->fresh_ = true;
  }
  s->weight_ = 1.f;
  // Ends any fade still running; otherwise a clip that was fading out would keep losing weight and
  // be stopped despite this call.
  s->fadeRate_ = 0.f;
  s->stopWhenFaded_ = false;
  return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
  // Written as a negation so that a NaN length also takes the immediate path.
  if (!(fadeLength > 0.f)) return Play(name, mode);
  ClipState* s = state(name);
  if (!s) return Play(name, mode);  // logs
  for (const auto& other : states_) {
    if (other.get() == s || !other->enabled_ || (mode != PlayMode::StopAll && other->layer_ != s->layer_))
      continue;
    other->targetWeight_ = 0.f;
    // The rate comes from the clip's own weight, so all clips fading out reach 0 together: weight
    // 0.5 over 0.25 seconds gives 2 per second. The small floor keeps the rate above 0 for a clip
    // already at weight 0, since Advance skips a rate of 0 and would never stop it.
    other->fadeRate_ = std::max(other->weight_, 1e-6f) / fadeLength;
    other->stopWhenFaded_ = true;
  }
  if (!s->enabled_) {
    s->enabled_ = true;
    s->fresh_ = true;
    s->weight_ = 0.f;
  }
  s->targetWeight_ = 1.f;
  // A clip already playing fades in from its present weight: from 0.4 over 0.3 seconds the rate is
  // 2 per second.
  s->fadeRate_ = std::max(std::fabs(1.f - s->weight_), 1e-6f) / fadeLength;
  s->stopWhenFaded_ = false;
  return true;
}

bool ClipPlayer::Blend(const std::string& name, float targetWeight, float fadeLength) {
  ClipState* s = state(name);
  if (!s) {
    engine::Debug::LogWarning("The animation state " + name +
                              " could not be blended because it couldn't be found!");
    return false;
  }
  if (!std::isfinite(targetWeight)) return false;
  if (!s->enabled_) {
    s->enabled_ = true;
    s->fresh_ = true;
    s->weight_ = 0.f;
  }
  targetWeight = std::max(targetWeight, 0.f);
  if (!(fadeLength > 0.f)) {
    s->weight_ = targetWeight;
    s->fadeRate_ = 0.f;
  } else {
    s->targetWeight_ = targetWeight;
    s->fadeRate_ = std::max(std::fabs(targetWeight - s->weight_), 1e-6f) / fadeLength;
  }
  // Cancels the stop left by an earlier CrossFade. A clip blended to 0 therefore stays enabled,
  // its time running and its events still called.
  s->stopWhenFaded_ = false;
  return true;
}

void ClipPlayer::Stop() {
  for (const auto& s : states_) StopState(*s);
}

void ClipPlayer::Stop(const std::string& name) {
  if (ClipState* s = state(name)) StopState(*s);
}

void ClipPlayer::Rewind() {
  for (const auto& s : states_) s->setTime(0.f);
}

void ClipPlayer::Rewind(const std::string& name) {
  if (ClipState* s = state(name)) s->setTime(0.f);
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
  const ClipState* s = state(name);
  return s && s->enabled_;
}

void ClipPlayer::Rebind() {
  bound_ = true;
  std::vector<std::string> paths;
  for (const auto& s : states_) {
    for (const BoneCurve& c : s->clip().curves()) paths.push_back(c.bone);
  }
  skeleton_.Bind(gameObject(), paths, "ClipPlayer");
  // Masks are indexed by bone position in the skeleton, so a new binding makes the old ones
  // meaningless.
  for (const auto& s : states_) s->maskDirty_ = true;
}

const std::vector<char>* ClipPlayer::MaskOf(ClipState& s) {
  // Null means the clip is not limited at all, whereas a mask of zeros, as when every mixing
  // object is gone, selects no bone.
  if (s.mixing_.empty()) return nullptr;
  if (s.maskDirty_) {
    s.mask_.assign(skeleton_.size(), 0);
    for (std::size_t i = 0; i < skeleton_.size(); ++i) {
      const engine::Transform* bone = skeleton_.Bone(static_cast<int>(i));
      if (!bone) continue;
      for (const auto& m : s.mixing_) {
        const engine::GameObject* root = m.bone.get();
        if (!root) continue;
        if (&bone->gameObject() == root || (m.recursive && bone->IsChildOf(root->transform())))
          s.mask_[i] = 1;
      }
    }
    s.maskDirty_ = false;
  }
  return &s.mask_;
}

void ClipPlayer::Advance(float deltaTime) {
  if (!bound_) Rebind();
  engine::Ref<ClipPlayer> self(this);
  // Index loop over a snapshot of the states: an event may add, remove or restart clips.
  std::vector<ClipState*> playing;
  for (const auto& s : states_) {
    if (s->enabled_) playing.push_back(s.get());
  }
  for (ClipState* s : playing) {
    if (!self || !isActiveAndEnabled()) return;
    // Looks the state up by address before reading it, because an earlier clip's event may have
    // destroyed it.
    if (std::none_of(states_.begin(), states_.end(), [s](const auto& p) { return p.get() == s; }) ||
        !s->enabled_)
      continue;
    if (s->fadeRate_ > 0.f) {
      s->weight_ = engine::MoveTowards(s->weight_, s->targetWeight_, s->fadeRate_ * deltaTime);
      if (s->weight_ == s->targetWeight_) {
        s->fadeRate_ = 0.f;
        if (s->stopWhenFaded_ && s->weight_ <= 0.f) {
          StopState(*s);
          continue;
        }
      }
    }
    const WrapMode mode = ModeOf(*s);
    const double from = s->time_;
    s->time_ += static_cast<double>(deltaTime) * s->speed_;
    const double to = s->time_;
    const bool fresh = s->fresh_;
    // Cleared before the events run, so that an event which rewinds this clip can set it again for
    // the next step.
    s->fresh_ = false;
    const std::shared_ptr<const AnimationClip> clip = s->clip_;
    detail::FireEvents(gameObject(), *clip, mode == WrapMode::ClampForever ? WrapMode::Once : mode, from, to,
                       fresh, *this);
    if (!self || !isActiveAndEnabled()) return;
    if (mode == WrapMode::Once && s->enabled_ && s->time_ == to && (to >= clip->length() || to < 0.0))
      StopState(*s);
  }
  WritePose();
}

void ClipPlayer::Sample() {
  if (!bound_) Rebind();
  WritePose();
}

void ClipPlayer::WritePose() {
  if (skeleton_.empty()) return;
  std::map<int, std::vector<ClipState*>, std::greater<int>> layers;
  for (const auto& s : states_) {
    if (s->enabled_ && s->weight_ > 0.f) layers[s->layer_].push_back(s.get());
  }
  // Returning before Begin leaves the bones as they stand when no clip has any weight.
  if (layers.empty()) return;
  skeleton_.Begin();
  for (auto& [layer, states] : layers) {
    skeleton_.BeginLayer();
    for (ClipState* s : states) {
      const WrapMode mode = ModeOf(*s);
      // The stored time runs on past the clip's length and is wrapped only for sampling.
      skeleton_.AddClip(s->clip(), detail::WrappedTime(s->time_, s->length(), mode), s->weight_, MaskOf(*s));
    }
    skeleton_.EndLayer();
  }
  skeleton_.Write(true);
}

}  // namespace anim
