/*
 * Drives a small login panel from the answers of the social service. Awake starts the service or
 * finds it running, InitCallback then sets the buttons and asks for name and picture, and each
 * answer comes back to a handler that writes to its widget. Login state is read from the service
 * each time and not stored here.
 */
#include "services/FB_Manager.h"

#include <memory>

#include "platform/ui/Texture.h"

thread_local engine::Ref<FB_Manager> FB_Manager::static_;

namespace {
services::SocialNetwork& Social() {
  return services::SocialNetwork::Current();
}
}  // namespace

FB_Manager* FB_Manager::Static() {
  return static_.get();
}

void FB_Manager::Awake() {
  if (!static_) {
    static_ = this;
  } else if (static_.get() != this) {
    engine().Destroy(&gameObject());
  }
  engine().DontDestroyOnLoad(&gameObject());
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    return;
  }
  // The callbacks hold a Ref and test it, because the service may answer after the panel has been
  // destroyed; a late answer is then dropped.
  engine::Ref<FB_Manager> self(this);
  Social().Init(
      [self] {
        if (self) self->InitCallback();
      },
      [self](bool isGameShown) {
        if (self) self->OnHideKiln(isGameShown);
      });
}

void FB_Manager::InitCallback() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else {
    engine::Debug::Log("Failed to Initialize the Facebook SDK");
    Status("Failed to Initialize the Facebook SDK");
  }
  // This check also runs after a failed initialisation, so the buttons are set in either case.
  if (!Social().IsLoggedIn()) {
    ShowButtons(false);
    return;
  }
  engine::Ref<FB_Manager> self(this);
  Social().GraphGet("/me?friends=name", [self](const services::SocialGraphResult& r) {
    if (self) self->DispName(r);
  });
  Social().GraphGet("me/picture?type=square&height=128&width=128",
                    [self](const services::SocialGraphResult& r) {
                      if (self) self->GetPicture(r);
                    });
  ShowButtons(true);
}

void FB_Manager::OnHideKiln(bool isGameShown) {
  engine::Time::setTimeScale(isGameShown ? 1.f : 0.f);
}

void FB_Manager::FB_Login() {
  engine::Ref<FB_Manager> self(this);
  Social().LogInWithReadPermissions({"public_profile"}, [self](const services::SocialLoginResult& r) {
    if (self) self->AuthCallback(r);
  });
}

void FB_Manager::FB_Logout() {
  Social().LogOut();
  ShowButtons(false);
}

void FB_Manager::AuthCallback(const services::SocialLoginResult& result) {
  // The service's state decides, not the result, so a login that failed with an error is reported
  // with the same text as a cancelled one.
  if (!Social().IsLoggedIn()) {
    engine::Debug::Log("User cancelled login");
    Status("User cancelled login");
    return;
  }
  const auto token = Social().CurrentAccessToken();
  // The token may be absent, and the id is then the empty text.
  const std::string userId = token ? token->userId : "";
  engine::Debug::Log(userId);
  Status("Your user id is " + userId);
  if (result.accessToken) {
    for (const std::string& permission : result.accessToken->permissions) engine::Debug::Log(permission);
  }
}

void FB_Manager::DispName(const services::SocialGraphResult& result) {
  if (!result.error.empty()) {
    Status(result.error);
    return;
  }
  // An answer without a dictionary or without a name leaves both labels as they were.
  if (!result.dictionary) return;
  const auto it = result.dictionary->find("name");
  if (it == result.dictionary->end()) return;
  Status("Name: " + it->second);
  if (oyuncuIsmi) oyuncuIsmi->setText(it->second);
}

void FB_Manager::GetPicture(const services::SocialGraphResult& result) {
  // On an error, or with no texture in the answer, the picture already shown stays.
  if (!result.error.empty() || !result.texture || !profilResmi) return;
  profilResmi->setTexture(
      std::make_shared<ui::Texture>("profile", result.texture->width, result.texture->height));
}

// Both buttons are set from one flag, so whichever exist can't show the same state.
void FB_Manager::ShowButtons(bool loggedIn) {
  if (logOutButton) logOutButton->SetActive(loggedIn);
  if (logInButton) logInButton->SetActive(!loggedIn);
}

void FB_Manager::Status(const std::string& text) {
  if (fbStatu) fbStatu->setText(text);
}
