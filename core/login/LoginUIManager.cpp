/*
 * Turns what is typed in two forms into calls on the login controller. The button handlers read
 * the fields, stop at the first failed check with a toast, and otherwise pass the strings on;
 * nothing here learns how the login ends. Start moves an old plain password into the secure store
 * before it prefills the sign-in form from that same store. Both forms sit on one panel, and Slide
 * changes which of them is active while the panel is off to the side.
 */
#include "core/login/LoginUIManager.h"

#include "core/dialogs/DialogSystem.h"
#include "core/login/LoginManager.h"
#include "core/singletons/ScreenFader.h"
#include "core/sound/SoundController.h"
#include "platform/services/Preferences.h"
#include "platform/services/SecureStore.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TweenService.h"

namespace {

using services::Preferences;

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Counts code points, not bytes, so a password of six two-byte letters has length 6, not 12.
int Length(const std::string& text) {
  return static_cast<int>(ui::TextMetrics::CodePointCount(text));
}

// A missing field reads as empty, so the handlers answer it with their "empty" toast.
std::string TextOf(const engine::Ref<ui::InputField>& input) {
  return input ? input->text() : std::string();
}

void Clear(const engine::Ref<ui::InputField>& input) {
  if (input) input->setText("");
}

void Toast(const std::string& text) {
  DialogSystem::Notify(text);
}

LoginManager* Login() {
  return LoginManager::Instance();
}

}  // namespace

bool LoginUIManager::IsUsername(const std::string& username) {
  if (username.empty()) return false;
  for (char c : username) {
    if (!IsAsciiLetterOrDigit(c) && c != '_' && c != ' ') return false;
  }
  return true;
}

// Works byte by byte: each byte of a multi-byte UTF-8 character lies outside the ASCII ranges, so
// the character goes as a whole and leaves no broken sequence. "Zoé_7 b" becomes "Zo7 b".
std::string LoginUIManager::FilterUsername(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (IsAsciiLetterOrDigit(c) || c == ' ') out += c;
  }
  return out;
}

std::string LoginUIManager::PasswordTooShortText() {
  return "Your password must be at least <b>" + std::to_string(kMinPasswordLength) + "</b> characters";
}

void LoginUIManager::AdoptLegacyPassword() {
  if (!Preferences::HasKey(kLegacyPasswordPreference)) return;
  const std::string legacy = Preferences::GetString(kLegacyPasswordPreference);
  // An empty old value skips the store, so it can't overwrite a password already remembered there,
  // and its key is still deleted.
  if (!legacy.empty() &&
      !services::SecureStore::Current().Set(LoginManager::kRememberedPasswordItem, legacy)) {
    return;  // kept where it is until the secure store takes it
  }
  Preferences::DeleteKey(kLegacyPasswordPreference);
}

void LoginUIManager::Start() {
  AdoptLegacyPassword();
  ScreenFader::Fade(false);
  if (vornakLoginPanelTransform) {
    engine::Transform& t = vornakLoginPanelTransform->transform();
    engine::Vec3 p = t.localPosition();
    // Only x is reset; y and z keep the panel's own layout.
    p.x = 0.f;
    t.setLocalPosition(p);
  }
  if (vornakLoginSignInArea) vornakLoginSignInArea->SetActive(true);
  if (vornakLoginSignUpArea) vornakLoginSignUpArea->SetActive(false);
  if (vornakLoginSignInAreaUsernameInput)
    vornakLoginSignInAreaUsernameInput->setText(Preferences::GetString("VornakLoginUser"));
  if (vornakLoginSignInAreaPasswordInput) {
    vornakLoginSignInAreaPasswordInput->setText(
        services::SecureStore::Current().Get(LoginManager::kRememberedPasswordItem).value_or(""));
  }
}

void LoginUIManager::Update() {
  if (!vornakLoginSignUpArea || !vornakLoginSignUpArea->activeSelf()) return;
  ui::InputField* input = vornakLoginSignUpAreaUsernameInput.get();
  if (!input || input->text().empty()) return;
  const std::string filtered = FilterUsername(input->text());
  // Written back only when something was removed, so a clean name doesn't set the field again
  // every frame.
  if (filtered != input->text()) input->setText(filtered);
}

void LoginUIManager::OnClickSignInButtonOnVornakLogin() {
  const std::string username = TextOf(vornakLoginSignInAreaUsernameInput);
  const std::string password = TextOf(vornakLoginSignInAreaPasswordInput);
  if (username.empty()) {
    engine::Debug::Log("User name can't be empty, please write your username");
    return Toast("Username can't be empty, please write your username");
  }
  if (password.empty()) {
    engine::Debug::Log("Password can't be empty, please write your password");
    return Toast("Password can't be empty, please write your password");
  }
  // Same bound as the sign-up check: 5 characters give the toast, 6 go through. The characters of
  // the name are not checked here, only on sign-up.
  if (Length(password) > kMinPasswordLength - 1) {
    if (LoginManager* login = Login()) login->LoginAsVornak(username, password);
    return;
  }
  Toast(PasswordTooShortText());
}

void LoginUIManager::OnClickSignUpButtonOnVornakLogin() {
  const std::string username = TextOf(vornakLoginSignUpAreaUsernameInput);
  const std::string password = TextOf(vornakLoginSignUpAreaPasswordInput);
  const std::string repeated = TextOf(vornakLoginSignUpAreaRePasswordInput);
  if (username.empty()) return Toast("Username is empty");
  if (password.empty()) return Toast("Password is empty");
  if (repeated.empty()) return Toast("Re-password is empty");
  // Length comes before the comparison: "abc" repeated as "abd" is reported as too short, not as a
  // mismatch.
  if (Length(password) < kMinPasswordLength) return Toast(PasswordTooShortText());
  if (repeated != password) return Toast("Passwords doesn't match.");
  if (Length(username) < kMinUsernameLength)
    return Toast("Username need have at least 4 or more characters length.");
  if (!IsUsername(username)) return Toast("Username contain not allowed characters.");
  if (LoginManager* login = Login()) login->RegisterAsVornak(username, password);
}

void LoginUIManager::OnClickGoToSignUpPanelButtonOnVornakLogin() {
  // Forgotten as soon as the form opens, whether or not a registration follows, so the next Start
  // prefills nothing. The text already in the sign-in fields stays.
  Preferences::SetString("VornakLoginUser", "");
  services::SecureStore::Current().Remove(LoginManager::kRememberedPasswordItem);
  Clear(vornakLoginSignUpAreaUsernameInput);
  Clear(vornakLoginSignUpAreaPasswordInput);
  Clear(vornakLoginSignUpAreaRePasswordInput);
  Slide(true);
}

void LoginUIManager::OnClickBackButtonOnVornakLogin() {
  Slide(false);
}

void LoginUIManager::OnClickLoginAsGuestButton() {
  if (LoginManager* login = Login()) login->LoginAsGuest();
}

void LoginUIManager::OnClickLoginAsFacebookButton() {
  if (LoginManager* login = Login()) login->LoginAsFacebook();
}

void LoginUIManager::Slide(bool toSignUp) {
  if (!vornakLoginPanelTransform) return;
  engine::Transform& panel = vornakLoginPanelTransform->transform();
  // A slide still running would move the same x as the new one, so it is stopped first.
  ui::TweenService::Current().Kill(&panel, false);
  // The callback runs after this call has returned, when the component or its panel may be gone,
  // so it holds a Ref and tests it before use.
  engine::Ref<LoginUIManager> self(this);
  const float duration = vornakLoginAreaTweenDuration;
  const ui::Ease ease = vornakLoginAreaTweenEase;
  // The way back starts inside the completion callback, so the forms swap exactly at kSlideX,
  // between the two halves.
  ui::DOLocalMoveX(panel, kSlideX, duration).SetEase(ease).OnComplete([self, toSignUp, duration, ease] {
    if (!self || !self->vornakLoginPanelTransform) return;
    if (self->vornakLoginSignInArea) self->vornakLoginSignInArea->SetActive(!toSignUp);
    if (self->vornakLoginSignUpArea) self->vornakLoginSignUpArea->SetActive(toSignUp);
    ui::DOLocalMoveX(self->vornakLoginPanelTransform->transform(), 0.f, duration).SetEase(ease);
  });
}
