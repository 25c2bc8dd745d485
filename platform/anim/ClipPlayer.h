// A clip player without a state machine: named clips played, cross-faded and blended on layers.
//
// Callers may rely on:
// - It steps once per frame after the frame step (see AnimationSystem) while enabled on an active
//   object. Each step every playing clip's time advances by the frame time times its speed; fades move
//   weights; the events its time passed are called (components of this object, by method name); a
//   clip that plays Once and reaches its end stops and rewinds; a ClampForever clip holds its last
//   frame and keeps playing.
// - Play stops the other clips of the same layer (or all, with PlayMode::StopAll) and plays the clip
//   at full weight from where it stands (Stop and Rewind put it back to 0; a clip already playing
//   goes on). CrossFade fades the clip in and the others of its layer out over `fadeLength` seconds,
//   stopping them once faded. Blend fades one clip towards a weight and leaves the others alone.
// - Pose: layers from highest to lowest, each taking its share of the weight the layers above left
//   (see detail/Skeleton.h); mixing transforms limit a clip to a subtree. Bones no playing clip moves
//   are left alone. Sample poses the bones at the current times without advancing or calling events.
// - With playAutomatically (the default) the default clip starts playing when the component starts.
// - Playing a name that is not there logs a warning and returns false.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipState.h"
#include "platform/anim/detail/Skeleton.h"
#include "platform/engine/Component.h"

namespace anim {

enum class PlayMode { StopSameLayer, StopAll };

class ClipPlayer : public engine::Component {
 public:
  ~ClipPlayer() override;

  // Adds a clip under `name` (the clip's own name when empty); a clip of that name is replaced.
  ClipState* AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = {});
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  ClipState* state(const std::string& name) const;
  ClipState* operator[](const std::string& name) const { return state(name); }

  // The default clip (added when set).
  const std::shared_ptr<const AnimationClip>& clip() const { return defaultClip_; }
  void setClip(std::shared_ptr<const AnimationClip> clip);
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool value) { playAutomatically_ = value; }
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m; }

  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
  bool CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  bool Blend(const std::string& name, float targetWeight = 1.f, float fadeLength = 0.3f);
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  void Rewind(const std::string& name);
  void Sample();
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;

  // One step of `deltaTime` game seconds (the animation system calls it).
  void Advance(float deltaTime);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  WrapMode ModeOf(const ClipState& s) const;
  void StopState(ClipState& s);
  void Rebind();
  void WritePose();
  const std::vector<char>* MaskOf(ClipState& s);

  std::vector<std::unique_ptr<ClipState>> states_;
  std::shared_ptr<const AnimationClip> defaultClip_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;
  detail::Skeleton skeleton_;
  bool bound_ = false;
};

}  // namespace anim
