// A sound emitter on a scene object.
//
// Callers may rely on:
// - Play starts the source's clip from the beginning; PlayOneShot plays a clip over whatever plays,
//   without replacing the source's clip. Both are recorded (AudioRecorder) and do nothing, with a
//   warning, while the source is disabled or its object inactive; a missing clip plays nothing.
// - isPlaying is true while the clip or any one-shot still sounds: until its length has passed in
//   real time, or until Stop for a looping clip. Stop silences the clip and every one-shot.
// - Volume is kept in 0..1. Enabling a source with playOnAwake plays its clip; disabling stops it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace audio {

class AudioSource : public engine::Component {
 public:
  ClipRef clip;
  bool loop = false;
  bool playOnAwake = false;
  float pitch = 1.f;  // kept for the caller; the recorder plays every clip at its own pitch

  float volume() const { return volume_; }
  void setVolume(float v);

  void Play();
  void PlayOneShot(const ClipRef& c, float volumeScale = 1.f);
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

  // Plays a clip once at a world point on a temporary object that removes itself afterwards.
  static void PlayClipAtPoint(const ClipRef& c, const engine::Vec3& position, float volume = 1.f);

 private:
  bool CanPlay(const char* what) const;
  double Now() const;

  float volume_ = 1.f;
  bool clipPlaying_ = false;
  double clipEnd_ = 0.0;
  double oneShotEnd_ = 0.0;
};

}  // namespace audio
