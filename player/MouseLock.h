// Keeps the system cursor hidden during a match: every frame it sets the cursor invisible.
#pragma once

#include "platform/engine/Component.h"

class MouseLock : public engine::Component {
 public:
  void Update() override;
};
