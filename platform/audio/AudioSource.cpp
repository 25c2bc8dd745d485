#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioRecorder.h"
#include "platform/engine/Engine.h"

namespace audio {

double AudioSource::Now() const {
  return engine().time().realTime;
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  engine::Debug::LogWarning(std::string("AudioSource ") + name() + ": cannot " + what + " while disabled");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay("play")) return;
  clipPlaying_ = true;
  clipEnd_ = Now() + clip->length;
  AudioRecorder::Current().Record(SoundPlay{PlayKind::Play, name(), clip->name, volume_, Now()});
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
  if (!c || !CanPlay("play a one-shot")) return;
  oneShotEnd_ = std::max(oneShotEnd_, Now() + c->length);
  AudioRecorder::Current().Record(
      SoundPlay{PlayKind::OneShot, name(), c->name, std::clamp(volume_ * volumeScale, 0.f, 1.f), Now()});
}

void AudioSource::Stop() {
  clipPlaying_ = false;
  oneShotEnd_ = 0.0;
}

bool AudioSource::isPlaying() const {
  if (!isActiveAndEnabled()) return false;
  const double now = Now();
  const bool clipSounds = clipPlaying_ && (loop || now < clipEnd_);
  return clipSounds || now < oneShotEnd_;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::PlayClipAtPoint(const ClipRef& c, const engine::Vec3& position, float volume) {
  if (!c) return;
  engine::Engine& e = engine::Engine::Current();
  engine::GameObject* go = e.CreateGameObject("One shot audio");
  go->transform().setPosition(position);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = c;
  source->setVolume(volume);
  source->clipPlaying_ = true;
  source->clipEnd_ = source->Now() + c->length;
  AudioRecorder::Current().Record(
      SoundPlay{PlayKind::AtPoint, go->name(), c->name, source->volume_, source->Now()});
  e.Destroy(go, c->length);
}

}  // namespace audio
