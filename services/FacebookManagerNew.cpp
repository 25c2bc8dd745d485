/*
 * Signs the player in and out of the platform's social service and reads back the token, name and
 * id. Nothing is kept between calls: the initialised and logged-in flags are asked of the service
 * afresh. Callers therefore run Init, wait for its answer, then Login, and only after that ask for
 * the token or profile. Asynchronous answers return through the caller's callback, which is copied
 * into the request's lambda and may be empty.
 */
#include "services/FacebookManagerNew.h"

#include "platform/engine/Debug.h"
#include "platform/services/SocialNetwork.h"

namespace {

services::SocialNetwork& Social() {
  return services::SocialNetwork::Current();
}

}  // namespace

void FacebookManagerNew::Init(Done callback) {
  if (Social().IsInitialized()) {
    if (callback) callback(true);
    return;
  }
  Social().Init([callback] {
    if (callback) callback(Social().IsInitialized());
  });
}

void FacebookManagerNew::Logout() {
  if (Social().IsInitialized() && Social().IsLoggedIn()) Social().LogOut();
}

void FacebookManagerNew::Login(Done callback) {
  if (!Social().IsInitialized()) {
    if (callback) callback(false);
    return;
  }
  if (Social().IsLoggedIn()) {
    // This branch answers from the refresh result, not from the logged-in flag: an error gives
    // false even if the user is still logged in.
    Social().RefreshCurrentAccessToken([callback](const services::SocialLoginResult& r) {
      if (callback) callback(!r.cancelled && r.error.empty());
    });
    return;
  }
  Social().LogInWithReadPermissions({kReadPermission}, [callback](const services::SocialLoginResult& r) {
    const bool loggedIn = Social().IsLoggedIn();
    if (!loggedIn && !r.error.empty()) engine::Debug::Log(r.error);
    if (callback) callback(loggedIn);
  });
}

std::string FacebookManagerNew::GetFacebookUniqueID() {
  if (!Social().IsInitialized() || !Social().IsLoggedIn()) return "";
  const auto token = Social().CurrentAccessToken();
  return token ? token->tokenString : "";
}

void FacebookManagerNew::GetUserProfile(ProfileDone callback) {
  Social().GraphGet(kProfileQuery, [callback](const services::SocialGraphResult& r) {
    auto fail = [&](const std::string& line) {
      engine::Debug::LogError(line);
      if (callback) callback(false, std::nullopt, std::nullopt);
    };
    if (!r.error.empty()) return fail("FB Error: " + r.error);
    // A missing dictionary and a missing key both read as nullopt. A key present with empty text
    // passes that test, so id "7" with name "" fails only at the last check.
    auto read = [&](const char* key) -> std::optional<std::string> {
      if (!r.dictionary) return std::nullopt;
      auto it = r.dictionary->find(key);
      if (it == r.dictionary->end()) return std::nullopt;
      return it->second;
    };
    const std::optional<std::string> name = read("name");
    if (!name) return fail("FB Error: Can't get name JSON:" + r.rawResult);
    const std::optional<std::string> id = read("id");
    if (!id) return fail("FB Error: Can't get id JSON:" + r.rawResult);
    if (name->empty() || id->empty()) return fail("FB Error: Can't get name or id or email");
    if (callback) callback(true, name, id);
  });
}
