// The start-up scene's login controller: a guest login (a local profile only), an own-account login
// or registration on the game backend, a social login (its access token is the backend credential),
// and, at the next start, the same login again by itself with the stored method. Every successful
// login ends in LoadLobby, which once per install imports an earlier version's preferences and then
// hands over to the loading screen.
//
// A scene singleton of scene 0; the login screens and the privacy notice reach it through Instance().
// Callers may rely on:
// - Creation step: the dialog system exists afterwards, and the frame rate is 60.
// - Start step: the stored method logs in (3 guest, 2 own account with the stored password, 1 social,
//   0 nothing) only once the privacy notice is accepted; before that the method is None in memory.
// - One login at a time: a login asked for while one runs is ignored (logged). A failed login hides
//   the loading overlay, shows the error as a toast and leaves the method None in memory (a failed
//   registration leaves it as it was); a new login may start then.
// - A success stores the method through the login record (file written): guest, own account (its
//   password into the secure store), social. The own account's name is remembered in "VornakLoginUser"
//   and its password in the secure store item kRememberedPasswordItem, for the sign-in form.
// - Passwords and access tokens never reach a log line, a toast or a file.
// - Callbacks that answer after this controller is gone do nothing.
#pragma once

#include <memory>
#include <string>

#include "core/singletons/SingletonComponent.h"

class Profile;
class ServerError;

class LoginManager : public SingletonComponent<LoginManager> {
 public:
  ENGINE_NAMED_METHODS(LoginManager, SingletonComponent<LoginManager>) {
    t.Add("LoginAsGuest", &LoginManager::LoginAsGuest);
    t.Add("LoginAsFacebook", &LoginManager::LoginAsFacebook);
  }

  // The secure store's item of the sign-in form's remembered password.
  static constexpr const char* kRememberedPasswordItem = "VornakLoginPass";
  static constexpr std::size_t kMaxSocialUserName = 15;

  void LoginAsGuest();
  void LoginAsVornak(const std::string& username, const std::string& password);
  void RegisterAsVornak(const std::string& username, const std::string& password);
  void LoginAsFacebook();
  void LoadLobby();

  bool loginRunning() const { return busy_; }
  bool restoreOldProfile() const { return restoreOldProfile_; }

  // The social name as a user name: every blank removed, then its first 15 characters (whole UTF-8
  // sequences).
  static std::string SocialUserName(const std::string& socialName);

  void Awake() override;
  void Start() override;

 private:
  // True when no other login runs; then this one does.
  bool Begin(const char* what);
  engine::Routine GuestLogin();
  // The backend login or registration, then the profile, then the lobby.
  void AccountRoad(bool registration, const std::string& username, const std::string& password);
  // Hides the overlay and shows the text; with resetMethod the login method becomes None in memory.
  void Fail(const std::string& text, bool resetMethod);
  void FinishAccountLogin(const std::string& username, const std::string& password,
                          const std::shared_ptr<Profile>& profile);
  void ImportLegacyPreferences();

  bool restoreOldProfile_ = false;
  bool busy_ = false;
};
