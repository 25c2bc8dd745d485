// The login panel of the start-up scene: a sign-in form (user name, password) and a sign-up form (user
// name, password, repeated password) for the own account, which swap with a short slide, and the guest
// and social buttons. It checks what was typed, shows what is wrong as a toast, and hands valid input
// to the login controller.
//
// A scene singleton of scene 0 on an object of its own, so its start step runs at every start of the
// scene whatever panel shows. Callers may rely on:
// - Start step: a password an earlier version left in the plain preference "VornakLoginPass" moves into
//   the secure store (the preference is deleted once the store holds it); the scene fades in; the panel
//   is put at x 0 with the sign-in form shown; the sign-in form is prefilled from "VornakLoginUser" and
//   the remembered password.
// - The checks run in a fixed order and the first failure is the one shown; fields keep what was typed.
// - Opening the sign-up form forgets the remembered sign-in name and password and empties the sign-up
//   fields. Each swap slides the panel to x -135 in 0.2 s, swaps the forms and slides back in 0.2 s
//   (in-out sine); a swap asked for during a slide cancels it and starts from where the panel is.
// - While the sign-up form shows, every character other than an ASCII letter, digit or blank is
//   removed from its user-name field each frame.
#pragma once

#include <string>

#include "core/singletons/SingletonComponent.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Tween.h"

class LoginUIManager : public SingletonComponent<LoginUIManager> {
 public:
  ENGINE_NAMED_METHODS(LoginUIManager, SingletonComponent<LoginUIManager>) {
    t.Add("OnClickSignInButtonOnVornakLogin", &LoginUIManager::OnClickSignInButtonOnVornakLogin);
    t.Add("OnClickGoToSignUpPanelButtonOnVornakLogin",
          &LoginUIManager::OnClickGoToSignUpPanelButtonOnVornakLogin);
    t.Add("OnClickSignUpButtonOnVornakLogin", &LoginUIManager::OnClickSignUpButtonOnVornakLogin);
    t.Add("OnClickBackButtonOnVornakLogin", &LoginUIManager::OnClickBackButtonOnVornakLogin);
    t.Add("OnClickLoginAsGuestButton", &LoginUIManager::OnClickLoginAsGuestButton);
    t.Add("OnClickLoginAsFacebookButton", &LoginUIManager::OnClickLoginAsFacebookButton);
  }

  static constexpr int kMinPasswordLength = 6;
  static constexpr int kMinUsernameLength = 4;
  static constexpr float kSlideX = -135.f;
  static constexpr const char* kLegacyPasswordPreference = "VornakLoginPass";

  engine::Ref<engine::GameObject> vornakLoginPanelTransform;  // the panel that slides
  engine::Ref<engine::GameObject> vornakLoginSignInArea;
  engine::Ref<engine::GameObject> vornakLoginSignUpArea;
  engine::Ref<ui::InputField> vornakLoginSignInAreaUsernameInput;
  engine::Ref<ui::InputField> vornakLoginSignInAreaPasswordInput;
  engine::Ref<ui::InputField> vornakLoginSignUpAreaUsernameInput;
  engine::Ref<ui::InputField> vornakLoginSignUpAreaPasswordInput;
  engine::Ref<ui::InputField> vornakLoginSignUpAreaRePasswordInput;

  void OnClickSignInButtonOnVornakLogin();
  void OnClickGoToSignUpPanelButtonOnVornakLogin();
  void OnClickSignUpButtonOnVornakLogin();
  void OnClickBackButtonOnVornakLogin();
  void OnClickLoginAsGuestButton();
  void OnClickLoginAsFacebookButton();

  // ASCII letters, digits, "_" and blank, at least one character ("^[a-zA-Z0-9_ ]+$").
  static bool IsUsername(const std::string& username);
  // The text without any character other than an ASCII letter, digit or blank ("[^a-zA-Z0-9 ]").
  static std::string FilterUsername(const std::string& text);
  // Moves a password an earlier version kept in the plain preference store into the secure store.
  static void AdoptLegacyPassword();
  // The toast of a password that is too short.
  static std::string PasswordTooShortText();

  void Start() override;
  void Update() override;

 private:
  void Slide(bool toSignUp);
  float vornakLoginAreaTweenDuration = 0.2f;
  ui::Ease vornakLoginAreaTweenEase = ui::Ease::InOutSine;
};
