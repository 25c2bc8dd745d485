#include "platform/audio/ParticleSystem.h"

#include "platform/audio/AudioRecorder.h"
#include "platform/engine/Engine.h"

namespace audio {

double ParticleSystem::Now() const {
  return engine().time().realTime;
}

void ParticleSystem::Play() {
  if (!isActiveAndEnabled()) return;
  emitting_ = true;
  particles_ = true;
  end_ = Now() + duration;
  ++playCount_;
  AudioRecorder::Current().Record(EffectPlay{name(), transform().position(), transform().rotation(), Now()});
}

void ParticleSystem::Stop() {
  emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_ = false;
}

bool ParticleSystem::isPlaying() const {
  if (!isActiveAndEnabled()) return false;
  return emitting_ && (loop || Now() < end_);
}

bool ParticleSystem::hasParticles() const {
  if (!isActiveAndEnabled()) return false;
  return particles_ && (loop || Now() < end_);
}

}  // namespace audio
