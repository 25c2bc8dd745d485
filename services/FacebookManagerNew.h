// The login side of the social network: the thin, stateless layer through which the start-up scene
// signs the player in. Its access token is the backend's credential for a social login; it never talks
// to the backend, never touches the save store and shows nothing.
//
// Callers may rely on (every callback on the main thread, exactly once):
// - Init: already initialised, callback(true) inside the call; otherwise the service initialises
//   (without a hide handler, so the game is never paused) and answers whether it now is.
// - Login: not initialised, callback(false) inside the call. Logged in already: the token is refreshed
//   and the answer is true unless the refresh was cancelled or failed. Otherwise a login with the read
//   permission "public_profile"; the answer is whether a user is logged in afterwards, and a failed
//   login's error text goes to the debug log.
// - Logout: only when initialised and logged in.
// - GetFacebookUniqueID: the current access token's text when initialised and logged in, else "".
//   The token is a credential: it is never logged.
// - GetUserProfile: GET "/me?fields=id,name" at once; callback(true, name, id) only when both are
//   non-empty texts, else an error line beginning "FB Error: " and callback(false, none, none).
#pragma once

#include <functional>
#include <optional>
#include <string>

class FacebookManagerNew {
 public:
  using Done = std::function<void(bool success)>;
  using ProfileDone =
      std::function<void(bool success, std::optional<std::string> name, std::optional<std::string> id)>;

  static constexpr const char* kProfileQuery = "/me?fields=id,name";
  static constexpr const char* kReadPermission = "public_profile";

  static void Init(Done callback);
  static void Logout();
  static void Login(Done callback);
  static std::string GetFacebookUniqueID();
  static void GetUserProfile(ProfileDone callback);
};
