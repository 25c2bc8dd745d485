// What one client played, in order: every sound that started and every particle effect that was
// played, with where and when. Tests read it; the headless game may print it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace audio {

enum class PlayKind { Play, OneShot, AtPoint };

struct SoundPlay {
  PlayKind kind;
  std::string source;  // the name of the source's object
  std::string clip;
  float volume;  // the source's volume times a one-shot's scale
  double time;   // real seconds since start
};

struct EffectPlay {
  std::string effect;  // the name of the particle system's object
  engine::Vec3 position;
  engine::Quat rotation;
  double time;
};

class AudioRecorder {
 public:
  static AudioRecorder& Current();

  void Record(SoundPlay p) { sounds_.push_back(std::move(p)); }
  void Record(EffectPlay p) { effects_.push_back(std::move(p)); }
  const std::vector<SoundPlay>& sounds() const { return sounds_; }
  const std::vector<EffectPlay>& effects() const { return effects_; }
  int CountClip(const std::string& clip) const;
  int CountEffect(const std::string& effect) const;
  // The clip names in play order.
  std::vector<std::string> ClipNames() const;
  void Clear() {
    sounds_.clear();
    effects_.clear();
  }

 private:
  std::vector<SoundPlay> sounds_;
  std::vector<EffectPlay> effects_;
};

}  // namespace audio
