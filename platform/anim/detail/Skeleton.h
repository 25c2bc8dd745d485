// Private to platform/anim: the bones a player poses, bound to transforms below its object, with their
// rest poses, and the layered blend that writes them.
//
// Blend rule (the legacy clip player's): layers from highest to lowest; within a layer the weights of
// the states touching a bone are normalised when they add up to more than 1; a layer takes its share
// of what the layers above left; whatever weight is left at the end goes to the rest pose.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace anim::detail {

class Skeleton {
 public:
  // Resolves `paths` below `root` (a path of child names, or a single name searched in depth) and
  // records each bone's current local pose as its rest pose. Unknown paths are logged once and left
  // out. `owner` names the player in the log.
  void Bind(engine::GameObject& root, const std::vector<std::string>& paths, const std::string& owner);
  bool empty() const { return bones_.empty(); }
  std::size_t size() const { return bones_.size(); }
  // Bone index of a path given to Bind, or -1.
  int IndexOf(const std::string& path) const;
  engine::Transform* Bone(int index) const;

  // The bone index of each of the clip's curves (-1 for unknown bones), cached per clip.
  const std::vector<int>& CurveBones(const AnimationClip& clip);

  void Begin();
  void BeginLayer();
  // Adds a clip sampled at `time` with `weight`; `mask` (bone indices; empty means all) limits it.
  void AddClip(const AnimationClip& clip, float time, float weight, const std::vector<char>* mask);
  void EndLayer();
  // Gives the remaining weight to the rest pose and writes every bone, or only the bones some clip
  // moved since Begin.
  void Write(bool onlyTouched = false);

 private:
  struct Joint {
    engine::Ref<engine::GameObject> object;
    engine::Vec3 restPosition{0.f};
    engine::Quat restRotation = engine::IdentityQuat();
    // This layer's sums and the blend so far.
    float layerWeight = 0.f;
    engine::Vec3 layerPosition{0.f};
    engine::Vec4 layerRotation{0.f};
    float remaining = 1.f;
    engine::Vec3 position{0.f};
    engine::Vec4 rotation{0.f};
    bool touched = false;
  };
  std::vector<Joint> bones_;
  std::unordered_map<std::string, int> index_;
  std::unordered_map<const AnimationClip*, std::vector<int>> curveBones_;
  engine::GameObject* root_ = nullptr;
};

// Calls the clip's events whose times the play time passed going from `from` to `to` (play time runs
// on across loops; `includeFrom` counts `from` itself, for a state that has just started). Stops
// early when `live` turns false (a handler disabled the player). Receivers are the components of
// `target` that have the named method; an event nobody receives is logged as an error.
void FireEvents(engine::GameObject& target, const AnimationClip& clip, WrapMode wrap, double from, double to,
                bool includeFrom, const engine::Component& player);

// Clip time for a play time under a wrap mode.
float WrappedTime(double playTime, float length, WrapMode wrap);

}  // namespace anim::detail
