// Starts the in-scene billboard advert service from a scene of its own choosing: when its object
// starts it hands the service its camera (GameCamera, or the scene's main camera when none is set,
// which it then keeps in GameCamera) and initialises the service for a player of unknown age segment
// and gender. No scene of the game carries it; the match's spawn hook (BriskController) does the same
// at every local spawn.
#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class InitializeBriskSDK : public engine::Component {
 public:
  engine::Ref<engine::Camera> GameCamera;

  void Start() override;
};
