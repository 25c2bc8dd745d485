// An older stand-alone social login panel: a status line, the user's name and picture, and a log-in
// and a log-out button shown one at a time. Nothing else in the game refers to it; a scene may carry
// it.
//
// Callers may rely on:
// - Static() is the first live panel; a later one destroys its own object (the rest of its creation
//   step still runs). The panel survives scene loads.
// - Creation: an initialised service gets its app-activation event; otherwise the panel initialises
//   it, with OnHideKiln as the handler that pauses the game (time scale 0) while the service's screens
//   cover it.
// - After the initialisation the buttons follow the login state and, when logged in, the name and
//   picture are asked for; FB_Login's result only reports (status line and log), FB_Logout logs out
//   and switches the buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/SocialNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class FB_Manager : public engine::Component {
 public:
  static FB_Manager* Static();

  engine::Ref<ui::Label> fbStatu;
  std::vector<std::string> perms{"public_profile", "email", "user_friends"};
  engine::Ref<ui::Image> profilResmi;
  engine::Ref<engine::GameObject> logInButton;
  engine::Ref<engine::GameObject> logOutButton;
  engine::Ref<ui::Label> oyuncuIsmi;

  void FB_Login();
  void FB_Logout();

  void Awake() override;

 private:
  void InitCallback();
  void OnHideKiln(bool isGameShown);
  void AuthCallback(const services::SocialLoginResult& result);
  void DispName(const services::SocialGraphResult& result);
  void GetPicture(const services::SocialGraphResult& result);
  void ShowButtons(bool loggedIn);
  void Status(const std::string& text);

  static thread_local engine::Ref<FB_Manager> static_;
};
