#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Engine.h"

namespace audio {

ClipLibrary& ClipLibrary::Current() { return engine::Engine::Current().Service<ClipLibrary>(); }

ClipRef ClipLibrary::Register(const std::string& name, float length) {
  auto c = MakeClip(name, length);
  clips_[name] = c;
  return c;
}

ClipRef ClipLibrary::Find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

AudioRecorder& AudioRecorder::Current() { return engine::Engine::Current().Service<AudioRecorder>(); }

int AudioRecorder::CountClip(const std::string& clip) const {
  return static_cast<int>(std::count_if(sounds_.begin(), sounds_.end(), [&](const SoundPlay& p) { return p.clip == clip; }));
}

int AudioRecorder::CountEffect(const std::string& effect) const {
  return static_cast<int>(
      std::count_if(effects_.begin(), effects_.end(), [&](const EffectPlay& p) { return p.effect == effect; }));
}

std::vector<std::string> AudioRecorder::ClipNames() const {
  std::vector<std::string> out;
  for (const auto& p : sounds_) out.push_back(p.clip);
  return out;
}

// ---- AudioSource -------------------------------------------------------------------------------

double AudioSource::Now() const { return engine().time().realTime; }

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.f, 1.f); }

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

void AudioSource::OnDisable() { Stop(); }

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
  AudioRecorder::Current().Record(SoundPlay{PlayKind::AtPoint, go->name(), c->name, source->volume_, source->Now()});
  e.Destroy(go, c->length);
}

// ---- ParticleSystem ----------------------------------------------------------------------------

double ParticleSystem::Now() const { return engine().time().realTime; }

void ParticleSystem::Play() {
  if (!isActiveAndEnabled()) return;
  emitting_ = true;
  particles_ = true;
  end_ = Now() + duration;
  ++playCount_;
  AudioRecorder::Current().Record(
      EffectPlay{name(), transform().position(), transform().rotation(), Now()});
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_ = false; }

bool ParticleSystem::isPlaying() const {
  if (!isActiveAndEnabled()) return false;
  return emitting_ && (loop || Now() < end_);
}

bool ParticleSystem::hasParticles() const {
  if (!isActiveAndEnabled()) return false;
  return particles_ && (loop || Now() < end_);
}

}  // namespace audio
