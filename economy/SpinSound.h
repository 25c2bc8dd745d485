// The prize wheel's tick: on the wheel's pointer, each contact with a peg tagged "Spin" plays the spin
// clip of the sound player.
#pragma once

#include "platform/engine/Component.h"

class SpinSound : public engine::Component {
 public:
  void OnTriggerEnter(physics::Collider& other) override;
};
