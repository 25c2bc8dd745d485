// A clip: its name, length, default wrap mode, the events at its times and, optionally, keyed poses of
// bones.
//
// Headless, a clip is mostly a timeline: its length decides when states end and its events call the
// game's methods. Bone curves (local position and rotation keys per bone path) let a clip pose the
// bones it names, so blending, cross-fades and mixing transforms have something to act on. A clip is
// built, then shared read-only (std::shared_ptr<const AnimationClip>) by every player of it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/MethodTable.h"

namespace anim {

enum class WrapMode {
  Default,       // the player's, else the clip's own
  Once,          // stops at the end and rewinds
  Loop,          // starts over at the end
  PingPong,      // plays back and forth
  ClampForever,  // holds the last frame and keeps playing
};

// Calls `function` by name on the components of the player's object when the clip's time passes
// `time`; `argument` is empty, an int, a float or a std::string.
struct AnimationEvent {
  float time = 0.f;
  std::string function;
  engine::MethodArg argument;
};

struct PositionKey {
  float time = 0.f;
  engine::Vec3 value{0.f};
};

struct RotationKey {
  float time = 0.f;
  engine::Quat value = engine::IdentityQuat();
};

// Keys for one bone, a path of child names below the player's object ("Hips/Spine/Spine2"). Either
// list may be empty: that part of the bone keeps its rest pose.
struct BoneCurve {
  std::string bone;
  std::vector<PositionKey> position;  // sorted by time
  std::vector<RotationKey> rotation;  // sorted by time
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  // Seconds; always above zero.
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  bool looping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

  // Events in time order; events at the same time keep the order they were added in.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent e);
  const std::vector<BoneCurve>& curves() const { return curves_; }
  void AddCurve(BoneCurve c);

  // Pose of curve `index` at clip time `t` (clamped to 0..length), interpolated linearly (rotations
  // spherically). Parts without keys keep the given values.
  void Sample(std::size_t index, float t, engine::Vec3& position, engine::Quat& rotation) const;

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<AnimationEvent> events_;
  std::vector<BoneCurve> curves_;
};

}  // namespace anim
