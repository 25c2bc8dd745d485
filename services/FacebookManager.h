// The menu-side social-network manager: the player's social account in the menus and the screenshot
// share of the match HUD. Its object "FBManager" lives across scenes.
//
// Callers may rely on: Instance() is the manager that woke last on this client, or nullptr (callers test
// it); ScreenShot shares a capture of the screen on the player's social account.
#pragma once

#include "platform/engine/Component.h"

class FacebookManager : public engine::Component {
 public:
  static FacebookManager* Instance();

  void Awake() override;
  void ScreenShot();
};
