// The backend's operations as they travel: each is "POST /v1/<operation>" on the backend server, with
// a JSON body and, for every operation but the three logins, "Authorization: Bearer <session token>".
// The embedded backend takes the same operation names and bodies.
#pragma once

namespace backend {

struct BackendProtocol {
  static constexpr const char* kPathPrefix = "/v1/";
  static constexpr const char* RegisterUser = "RegisterUser";
  static constexpr const char* LoginWithUsername = "LoginWithUsername";
  static constexpr const char* LoginWithSocialToken = "LoginWithSocialToken";
  static constexpr const char* Logout = "Logout";
  static constexpr const char* GetAccountInfo = "GetAccountInfo";
  static constexpr const char* UpdateDisplayName = "UpdateDisplayName";
  static constexpr const char* GetUserData = "GetUserData";
  static constexpr const char* UpdateUserData = "UpdateUserData";
  static constexpr const char* AddUserVirtualCurrency = "AddUserVirtualCurrency";
  static constexpr const char* SubtractUserVirtualCurrency = "SubtractUserVirtualCurrency";
  static constexpr const char* GetUserVirtualCurrency = "GetUserVirtualCurrency";
};

}  // namespace backend
