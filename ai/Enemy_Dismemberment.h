// An AI fighter's limbs: torn off at its death and put back at its respawn.
#pragma once

#include "platform/engine/Component.h"

class Enemy_Dismemberment : public engine::Component {
 public:
  // Tears the limbs off (the health component calls it at every death).
  void DismemberObject();
};
