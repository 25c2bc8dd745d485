// A particle effect on a scene object (impacts, confetti, cash).
//
// Play starts emitting at the object's current pose and is recorded (AudioRecorder); on an inactive
// object or a disabled component it does nothing. Stop ends emission (particles already out stay
// until Clear or until the effect's duration has passed); Clear removes every particle.
#pragma once

#include "platform/engine/Component.h"

namespace audio {

class ParticleSystem : public engine::Component {
 public:
  float duration = 1.f;  // seconds a play lasts
  bool loop = false;

  void Play();
  void Stop();
  void Clear();
  bool isPlaying() const;
  bool hasParticles() const;
  int playCount() const { return playCount_; }

 private:
  double Now() const;
  bool emitting_ = false;
  bool particles_ = false;
  double end_ = 0.0;
  int playCount_ = 0;
};

}  // namespace audio
