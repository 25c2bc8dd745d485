// The login record: how the player logged in last time and the own-account user name. It is written
// to "/LoginInfo.json" beside the profile so the next start can log in again by itself.
//
// Callers may rely on:
// - The setters below are the only way the method changes in the game; each ends in a forced local
//   write of the save store (when one exists), so the file always holds the latest method.
// - The own-account password lives in the platform's secure credential store under kPasswordItem,
//   never in the file (its password member is always written empty) and never in a log line.
// - A record read from an earlier version's file may carry a clear-text password; the save store
//   moves it into the secure store and rewrites the file at once (AdoptLegacyPassword).
#pragma once

#include <optional>
#include <string>

class LoginInfo {
 public:
  enum class LoginMethod : int { None = 0, Facebook = 1, Vornak = 2, Guest = 3 };

  LoginMethod loginMethod = LoginMethod::None;
  std::optional<std::string> usernameForVornakLoginMethod = std::string();
  // Only ever holds a password just read from an earlier version's file, until it is adopted.
  std::optional<std::string> passwordForVornakLoginMethod = std::string();

  static constexpr const char* kPasswordItem = "LoginInfo.vornakPassword";

  void FacebookLogin();
  void VornakLogin(const std::string& username, const std::string& password);
  void GuestLogin();
  void ResetLogin();

  // The record's own-account password: the secure store's item, else a legacy one not yet adopted.
  std::optional<std::string> GetPassword() const;
  // Moves a legacy clear-text password into the secure store. True when one was moved (the file must
  // then be rewritten); false when there was none or the secure store refused it (it then stays in
  // memory only).
  bool AdoptLegacyPassword();

 private:
  static void ForcedLocalWrite();
  static void ForgetPassword();
};
