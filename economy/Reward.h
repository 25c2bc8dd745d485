// One claimable reward of the timed rewards' claim panel: a unit ("Coins"), an amount and a picture.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Texture.h"

struct Reward {
  std::string unit;
  int reward = 0;
  std::shared_ptr<ui::Texture> sprite;
};
