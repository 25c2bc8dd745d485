// Marks a ghost soldier; nothing reads it.
#pragma once

#include "platform/engine/Component.h"

class PlayerGhost : public engine::Component {
 public:
  bool playerGhost = false;
};
