// What the screens read of the timed rewards: whether a spin may be taken and the two countdowns as
// text. Static() is the holder created last on this client, nullptr once it is gone.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class IntegrationTimedRewards : public engine::Component {
 public:
  static IntegrationTimedRewards* Static();

  bool spinHazir = false;
  std::string timeString;
  std::string timeString_Weapon;

  void Awake() override;
};
