// The menu's button that ends the current login: it forgets the login method, leaves the room service
// and the backend, and restarts the game in the start-up scene, where the login panel shows.
//
// Callers may rely on (OnClickButton, in this order): the engine preference "readyToLogin" = 1; the
// click sound; a disconnect from the room service when connected; the backend logout; a forced local
// write of the save store while still logged in (so the profile keeps every change); the login record
// reset (method None, file written); a forced local write again (the login file only); every root
// object of the active scene destroyed (objects kept across scenes stay); scene 0 loaded.
#pragma once

#include "platform/engine/Engine.h"

class LogoutButton : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(LogoutButton, engine::Component) {
    t.Add("OnClickButton", &LogoutButton::OnClickButton);
  }

  void OnClickButton();
};
