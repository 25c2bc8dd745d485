#include "platform/audio/AudioRecorder.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace audio {

AudioRecorder& AudioRecorder::Current() {
  return engine::Engine::Current().Service<AudioRecorder>();
}

int AudioRecorder::CountClip(const std::string& clip) const {
  return static_cast<int>(
      std::count_if(sounds_.begin(), sounds_.end(), [&](const SoundPlay& p) { return p.clip == clip; }));
}

int AudioRecorder::CountEffect(const std::string& effect) const {
  return static_cast<int>(std::count_if(effects_.begin(), effects_.end(),
                                        [&](const EffectPlay& p) { return p.effect == effect; }));
}

std::vector<std::string> AudioRecorder::ClipNames() const {
  std::vector<std::string> out;
  for (const auto& p : sounds_) out.push_back(p.clip);
  return out;
}

}  // namespace audio
