// One clip as a ClipPlayer plays it: time, speed, wrap mode, layer, weight, and the bones it may move.
//
// Owned by its ClipPlayer; a pointer stays valid until the clip is removed or the player destroyed.
// `time` is play time in seconds and runs on across loops (normalizedTime may exceed 1); the pose is
// taken at the wrapped time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace anim {

class ClipPlayer;

class ClipState {
 public:
  ClipState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : name_(std::move(name)), clip_(std::move(clip)) {}

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }

  float time() const { return static_cast<float>(time_); }
  void setTime(float seconds);
  float normalizedTime() const { return static_cast<float>(time_ / clip_->length()); }
  void setNormalizedTime(float t) { setTime(t * clip_->length()); }
  float speed() const { return speed_; }
  void setSpeed(float s);
  // Default defers to the player's wrap mode, then to the clip's.
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  float weight() const { return weight_; }
  void setWeight(float w);
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);

  // Limits the clip to `bone` (and, when recursive, everything below it). With no mixing transforms
  // the clip moves every bone it has curves for.
  void AddMixingTransform(engine::Transform& bone, bool recursive = true);
  void RemoveMixingTransform(engine::Transform& bone);

 private:
  friend class ClipPlayer;
  struct Mixing {
    engine::Ref<engine::GameObject> bone;
    bool recursive;
  };

  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0.0;
  float speed_ = 1.f;
  WrapMode wrapMode_ = WrapMode::Default;
  int layer_ = 0;
  float weight_ = 0.f;
  bool enabled_ = false;
  bool fresh_ = false;  // just started: events at its start time are due
  float targetWeight_ = 0.f;
  float fadeRate_ = 0.f;  // weight per second towards targetWeight_; 0 when not fading
  bool stopWhenFaded_ = false;
  std::vector<Mixing> mixing_;
  std::vector<char> mask_;  // per skeleton bone; rebuilt when maskDirty_
  bool maskDirty_ = true;
};

}  // namespace anim
