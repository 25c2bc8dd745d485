// One client with the menu scene built as the game builds it (the social panel, the web-database
// client and its companions among the rest), a save store before any login and the embedded social
// service, which the test scripts. The service must be installed before the panel is created, so the
// fixture builds the menu only when Open() is called.
#pragma once

#include <memory>
#include <string>

#include "platform/services/LocalSocialNetwork.h"
#include "services/FBscript.h"
#include "services/FacebookManager.h"
#include "tests/economy/MenuEconomy.h"

namespace servicestest {

class SocialMenu : public economytest::MenuEconomy {
 protected:
  std::shared_ptr<services::LocalSocialNetwork> net = std::make_shared<services::LocalSocialNetwork>();
  FBscript* panel = nullptr;

  SocialMenu() {
    net->SetUser("Blue  Sky <b>Team</b> Alpha One Two Three", "4242");
    net->appLinkUrl = "https://torvo.example/app/4242";
    net->userScore = 77;
    services::SocialNetwork::Install(net);
    FacebookManager::appID().clear();
  }
  void OpenMenu() {
    Open();
    panel = engine::FindObjectOfType<FBscript>();
    ASSERT_TRUE(panel);
  }
  // Lets the social service's answers arrive (each takes answerDelay).
  void Settle(float seconds = 1.f) { e.StepFor(seconds, kFrame); }
  // Initialises the service and logs in, as a login at the start-up screen leaves it.
  void LoggedInBefore() {
    net->Init([] {}, {});
    Settle(0.3f);
    net->LogInWithReadPermissions({"public_profile"}, [](const services::SocialLoginResult&) {});
    Settle(0.3f);
  }
  static bool Active(const FBscript::Object& go) { return go && go->activeSelf(); }
  static std::string Label(const FBscript::Text& label) { return label ? label->text() : "<none>"; }
};

}  // namespace servicestest
