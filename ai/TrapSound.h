// The sound of an animated trap: its animation's event calls PlayTrapSound by name, which plays the
// trap's sound from its start.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

class TrapSound : public engine::Component {
  ENGINE_NAMED_METHODS(TrapSound, engine::Component) { t.Add("PlayTrapSound", &TrapSound::PlayTrapSound); }

 public:
  engine::Ref<audio::AudioSource> audioSource;

  void PlayTrapSound();
};
