// The magazine sounds of a weapon model: its reload clip's animation events call PlaySarjorCikar
// (magazine out), PlaySarjorTak (magazine in) and PlaySarjorKilit (bolt) by name, and each plays its
// clip through the sound service's method of the same name. Without a sound service nothing plays.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

class SilahSes : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(SilahSes, engine::Component) {
    t.Add("PlaySarjorCikar", &SilahSes::PlaySarjorCikar);
    t.Add("PlaySarjorTak", &SilahSes::PlaySarjorTak);
    t.Add("PlaySarjorKilit", &SilahSes::PlaySarjorKilit);
  }

  audio::ClipRef sarjozCikar, sarjorTak, sarjorKilit;

  void PlaySarjorCikar();
  void PlaySarjorTak();
  void PlaySarjorKilit();
};
