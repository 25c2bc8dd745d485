/*
 * Changes the login record and keeps the stored password in step with it. Each login setter sets
 * the method, overwrites the user name and blanks the password member, then stores or removes the
 * password item. The forced save comes last, so it runs on a record that is already complete.
 * Reading a password asks the secure store first and falls back to the member.
 */
#include "core/save/LoginInfo.h"

#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Debug.h"
#include "platform/services/SecureStore.h"

// The record itself is not passed to the store; without a store the change stays in memory.
void LoginInfo::ForcedLocalWrite() {
  if (SaveManager* sm = SM::sm()) sm->SaveLocal(true);
}

void LoginInfo::ForgetPassword() {
  if (!services::SecureStore::Current().Remove(kPasswordItem)) {
    engine::Debug::LogWarning("LoginInfo: the stored password could not be removed");
  }
}

void LoginInfo::FacebookLogin() {
  loginMethod = LoginMethod::Facebook;
  usernameForVornakLoginMethod = "";
  passwordForVornakLoginMethod = "";
  ForgetPassword();
  ForcedLocalWrite();
}

void LoginInfo::VornakLogin(const std::string& username, const std::string& password) {
  loginMethod = LoginMethod::Vornak;
  usernameForVornakLoginMethod = username;
  passwordForVornakLoginMethod = "";
  if (!services::SecureStore::Current().Set(kPasswordItem, password)) {
    engine::Debug::LogWarning("LoginInfo: the password could not be stored; the next start asks for it");
  }
  ForcedLocalWrite();
}

void LoginInfo::GuestLogin() {
  loginMethod = LoginMethod::Guest;
  usernameForVornakLoginMethod = "";
  passwordForVornakLoginMethod = "";
  ForgetPassword();
  ForcedLocalWrite();
}

void LoginInfo::ResetLogin() {
  loginMethod = LoginMethod::None;
  usernameForVornakLoginMethod = "";
  passwordForVornakLoginMethod = "";
  ForgetPassword();
  ForcedLocalWrite();
}

std::optional<std::string> LoginInfo::GetPassword() const {
  if (auto p = services::SecureStore::Current().Get(kPasswordItem)) return p;
  // An empty member counts as no password, because the setters leave "" there.
  if (passwordForVornakLoginMethod && !passwordForVornakLoginMethod->empty())
    return passwordForVornakLoginMethod;
  return std::nullopt;
}

bool LoginInfo::AdoptLegacyPassword() {
  if (!passwordForVornakLoginMethod || passwordForVornakLoginMethod->empty()) return false;
  if (!services::SecureStore::Current().Set(kPasswordItem, *passwordForVornakLoginMethod)) {
    engine::Debug::LogWarning(
        "LoginInfo: an earlier version's password could not be moved to the secure store");
    return false;
  }
  // Blanked only once the secure store has taken the password; after a refusal the text stays
  // here, where GetPassword still finds it.
  passwordForVornakLoginMethod = "";
  return true;
}
