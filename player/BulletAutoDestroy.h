// Destroys its object timeOut seconds after the component starts (a projectile's life).
#pragma once

#include "platform/engine/Component.h"

class BulletAutoDestroy : public engine::Component {
 public:
  float timeOut = 5.f;

  void Start() override;
};
