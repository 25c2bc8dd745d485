// The game's only client of the hosted game backend: logins, registration, logout, display names,
// the cloud copy of the profile, the login-time reconcile and the two currencies.
//
// Every operation is asynchronous and reports through the caller's callback on the main thread, in a
// later frame: a success flag and a ServerError (null on success), some with a result behind them.
// Nothing throws. Callers may rely on:
// - A successful login or registration fills `token`, `entityID` and `quayID`; LogOut empties them and
//   makes the backend client forget its credentials. The session token never reaches a log line.
// - Every backend failure is written to the error log as the backend's error record
//   ({"code","error","errorMessage"}, never a password or token) before the callback runs, except the
//   display-name checks' not-found codes, which mean "no account has the name".
// - The cloud copy: "username" readable by every player, the profile chunks by their owner only, at
//   most 10 keys per write request. One cloud save runs at a time; saves asked for meanwhile are
//   coalesced into one more save of the latest snapshot after it, each caller still called back once.
//   A failed batch stops its save; batches already written stay written.
// - The logins install QuayManager's CloudProfileSync for this client, so the save store's periodic
//   sync reaches the backend while logged in.
// - Currency posts go out only for own-account and social logins; the backend trusts the amounts the
//   client declares (a known limit of this design).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/backend/ServerError.h"
#include "core/save/LoginInfo.h"
#include "core/save/Profile.h"
#include "platform/backend/EntityKey.h"

class QuayManager {
 public:
  using Callback = std::function<void(bool success, ServerErrorPtr error)>;
  using TextCallback =
      std::function<void(bool success, ServerErrorPtr error, std::optional<std::string> text)>;
  using ListCallback =
      std::function<void(bool success, ServerErrorPtr error, std::vector<std::optional<std::string>> texts)>;
  using ProfileCallback =
      std::function<void(bool success, ServerErrorPtr error, std::shared_ptr<Profile> profile)>;

  static thread_local std::string token;     // the entity token of the login
  static thread_local std::string entityID;  // the entity behind it
  static thread_local std::string quayID;    // the backend's player id of the account
  static constexpr bool LogErrorDetail = true;

  // ---- login, registration, logout (QuayManagerLogin.cpp) ----
  static void LoginWithVornak(const std::string& username, const std::string& password, Callback callback);
  static void RegisterWithVornak(const std::string& username, const std::string& password, Callback callback);
  static void LoginWithFB(const std::string& fbToken, Callback callback);
  static void LogOut();
  // The backend client holds a session.
  static bool IsLoggedIn();
  // Installs this client's CloudProfileSync (done by every login; harmless twice).
  static void InstallCloudSync();

  // ---- display names ----
  static void CheckDisplayNameIsUseable(const std::string& name, Callback callback);
  static void CheckDisplayNameIsExist(const std::string& name, Callback callback);
  static void UpdateDisplayName(const std::string& name, Callback callback);
  static void GetPlayerIDByDisplayName(const std::string& name, TextCallback callback);
  static void GetPlayerName(const std::string& playerID, TextCallback callback);
  // One lookup per id, all at once; one callback when every answer is in. An empty list sends nothing
  // and never calls back.
  static void GetPlayersName(const std::vector<std::string>& playerIDs, ListCallback callback);

  // {"Id": entityId, "Type": "master_player_account" or "group"} read back as the backend's entity key.
  template <class TEntityKey = backend::EntityKey>
  static TEntityKey CreateEntity(const std::string& entityId, bool isPlayer) {
    return nlohmann::json::parse(EntityJson(entityId, isPlayer)).get<TEntityKey>();
  }
  // "{ "k" : "v", ... }" in the map's order. Keys and values are not escaped: not for outside texts.
  static std::string GenerateJson(const std::vector<std::pair<std::string, std::string>>& map);

  // ---- player data, cloud profile, currencies (QuayManagerData.cpp) ----
  static void GetOrCreateProfileForLogin(LoginInfo::LoginMethod loginMethod, const std::string& username,
                                         ProfileCallback callback);
  static void SaveProfile(const std::shared_ptr<Profile>& profile, Callback callback, int dataOffset = 0,
                          const Profile::DataDictionary& dictData = {});
  static void GetMyProfile(ProfileCallback callback);
  static void GetPlayerProfileID(const std::string& playerID, ProfileCallback callback);
  static void GetPlayerProfileByDisplayName(const std::string& name, ProfileCallback callback);
  static void AddOrSubtractVirtualCurrency(const std::string& currency, int amount);

 private:
  static std::string EntityJson(const std::string& entityId, bool isPlayer);
};
