// Logins, registration, logout and display names.
#include <algorithm>

#include "core/backend/QuayManager.h"
#include "core/backend/QuayManagerDetail.h"
#include "core/save/CloudProfileSync.h"
#include "platform/backend/BackendClient.h"

using backend::BackendClient;
using quaydetail::Client;
using quaydetail::Fail;

// These hold the session of the last successful login, with one copy per thread: LoginFinished
// fills the copies of the thread its answer arrives on, and code on another thread reads its own.
thread_local std::string QuayManager::token;
thread_local std::string QuayManager::entityID;
thread_local std::string QuayManager::quayID;

namespace {

// The display-name checks read these as "no account has the name".
bool MeansNoAccount(const backend::BackendError& e) {
  constexpr std::int32_t kCodes[] = {1001, 1058, 1134, 1423, 3001};
  return std::find(std::begin(kCodes), std::end(kCodes), e.code) != std::end(kCodes);
}

// A player id of 3 characters or fewer counts as no account.
bool UsablePlayerId(const std::string& id) {
  // The test is on length alone: "abc" is refused and "abcd" passes.
  return id.size() > 3;
}

// Swaps an empty callback for one that does nothing, so the answer handlers below can call theirs
// without testing it first.
QuayManager::Callback Guard(QuayManager::Callback c) {
  return c ? c : [](bool, ServerErrorPtr) {};
}

// Shared end of the three login roads. The ids are stored before the callback runs, so the
// callback can already make calls that depend on quayID; a failed login leaves the earlier values
// untouched.
void LoginFinished(const backend::Result<backend::LoginResult>& r, const QuayManager::Callback& callback) {
  if (!r.ok()) return Fail(r.error, callback);
  QuayManager::token = r.value->sessionToken;
  QuayManager::entityID = r.value->entityId;
  QuayManager::quayID = r.value->playerId;
  callback(true, nullptr);
}

// The save store's road to the cloud copy: this client's QuayManager.
class QuayCloudProfileSync : public CloudProfileSync {
 public:
  // Both halves are needed: quayID is set only by a login that came through LoginFinished, while
  // IsLoggedIn asks the backend client itself.
  bool HasSession() const override { return !QuayManager::quayID.empty() && QuayManager::IsLoggedIn(); }
  void SaveProfile(const std::shared_ptr<Profile>& profile, std::function<void(bool)> done) override {
    QuayManager::SaveProfile(profile, [done = std::move(done)](bool ok, ServerErrorPtr) {
      // The save store learns only whether the save worked; the ServerError is dropped here.
      if (done) done(ok);
    });
  }
};

}  // namespace

bool QuayManager::IsLoggedIn() {
  return Client().IsLoggedIn();
}

void QuayManager::InstallCloudSync() {
  // Each login road calls this, so an installed sync of this type is kept and a repeated login
  // does not replace it.
  if (dynamic_cast<QuayCloudProfileSync*>(&CloudProfileSync::Current())) return;
  CloudProfileSync::Install(std::make_shared<QuayCloudProfileSync>());
}

void QuayManager::LoginWithVornak(const std::string& username, const std::string& password,
                                  Callback callback) {
  // The sync goes in before the request is sent, so it is in place by the time the login callback
  // runs.
  InstallCloudSync();
  Client().LoginWithUsername(username, password, [callback = Guard(std::move(callback))](const auto& r) {
    LoginFinished(r, callback);
  });
}

void QuayManager::RegisterWithVornak(const std::string& username, const std::string& password,
                                     Callback callback) {
  InstallCloudSync();
  // No e-mail and no display name at registration; the display name comes with the first profile.
  Client().RegisterUser(username, password, false, [callback = Guard(std::move(callback))](const auto& r) {
    LoginFinished(r, callback);
  });
}

void QuayManager::LoginWithFB(const std::string& fbToken, Callback callback) {
  InstallCloudSync();
  Client().LoginWithSocialToken(
      fbToken, true, [callback = Guard(std::move(callback))](const auto& r) { LoginFinished(r, callback); });
}

// Clearing quayID makes HasSession answer false. The installed sync object stays and serves the
// next login.
void QuayManager::LogOut() {
  token.clear();
  entityID.clear();
  quayID.clear();
  Client().ForgetAllCredentials();
}

// Looks the name up and turns the result round: finding somebody else's account is the refusal,
// finding none is the success. Before a login quayID is empty, so an account with a usable id
// counts as someone else's.
void QuayManager::CheckDisplayNameIsUseable(const std::string& name, Callback callback) {
  Client().GetAccountInfo(name, [callback = Guard(std::move(callback))](const auto& r) {
    if (r.ok()) {
      // The caller's own account does not make its own name taken.
      const bool someoneElse = UsablePlayerId(r.value->playerId) && r.value->playerId != QuayManager::quayID;
      // The request itself succeeded here, so the error is built from a fixed code and nothing is
      // logged.
      if (someoneElse) return callback(false, ServerError::Create(1058));
      return callback(true, nullptr);
    }
    if (MeansNoAccount(r.error)) return callback(true, nullptr);
    Fail(r.error, callback);
  });
}

// The opposite question to CheckDisplayNameIsUseable, and the caller's own account counts as
// existing here. An unusable id and a "no account" code both become PlayerNotFounded; other
// failures keep their backend code.
void QuayManager::CheckDisplayNameIsExist(const std::string& name, Callback callback) {
  Client().GetAccountInfo(name, [callback = Guard(std::move(callback))](const auto& r) {
    if (r.ok() && UsablePlayerId(r.value->playerId)) return callback(true, nullptr);
    if (r.ok() || MeansNoAccount(r.error))
      return callback(false, ServerError::Create(ServerErrorCode::PlayerNotFounded));
    Fail(r.error, callback);
  });
}

void QuayManager::UpdateDisplayName(const std::string& name, Callback callback) {
  Client().UpdateDisplayName(name, [callback = Guard(std::move(callback))](const auto& r) {
    if (r.ok()) return callback(true, nullptr);
    Fail(r.error, callback);
  });
}

// Uses no Guard, because a TextCallback takes a third argument; the empty case is tested in the
// answer instead. MeansNoAccount is not consulted, so a "no account" failure arrives as its
// backend code, and PlayerNotFounded is reported only for an answer whose id is too short.
void QuayManager::GetPlayerIDByDisplayName(const std::string& name, TextCallback callback) {
  Client().GetAccountInfo(name, [callback = std::move(callback)](const auto& r) {
    if (!callback) return;
    if (r.ok() && UsablePlayerId(r.value->playerId)) return callback(true, nullptr, r.value->playerId);
    if (r.ok()) return callback(false, ServerError::Create(ServerErrorCode::PlayerNotFounded), std::nullopt);
    quaydetail::LogFailure(r.error);
    callback(false, ServerError::Create(r.error.code), std::nullopt);
  });
}

void QuayManager::GetPlayerName(const std::string& playerID, TextCallback callback) {
  Client().GetUserData(
      playerID, {Profile::ProfileDateKeys::username}, [callback = std::move(callback)](const auto& r) {
        // With no callback the answer is dropped before the log call, so a failure leaves no
        // record either.
        if (!callback) return;
        if (!r.ok()) {
          quaydetail::LogFailure(r.error);
          return callback(false, ServerError::Create(r.error.code), std::nullopt);
        }
        if (const backend::DataEntry* e = r.value->Find(Profile::ProfileDateKeys::username))
          return callback(true, nullptr, e->value);
        // The request worked but the player's data has no username entry.
        callback(false, ServerError::Create(ServerErrorCode::PlayerNotFounded), std::nullopt);
      });
}

// Sends one GetPlayerName request per id and answers once, after the last reply. The result is
// always reported as true: a name that could not be read is an empty optional in its own slot. An
// empty list returns at once and the callback is not run. A repeated id gets a request and a slot
// for each occurrence.
void QuayManager::GetPlayersName(const std::vector<std::string>& playerIDs, ListCallback callback) {
  if (playerIDs.empty()) return;
  struct Gather {
    std::vector<std::optional<std::string>> names;
    std::size_t answers = 0;
    ListCallback callback;
  };
  auto gather = std::make_shared<Gather>();
  // The slots are made before the first request because the finish test compares the answer count
  // with names.size().
  gather->names.assign(playerIDs.size(), std::string());
  gather->callback = std::move(callback);
  for (std::size_t i = 0; i < playerIDs.size(); ++i) {
    // Each reply holds a share of gather, which keeps it alive after this method returns, and its
    // own index, which keeps the names in the order of playerIDs. With three ids answered in the
    // order 2, 0, 1, the count reaches 3 on the reply for slot 1, and only that reply runs the
    // callback.
    GetPlayerName(playerIDs[i], [gather, i](bool ok, ServerErrorPtr, std::optional<std::string> name) {
      gather->names[i] = ok ? std::move(name) : std::nullopt;
      if (++gather->answers == gather->names.size() && gather->callback)
        gather->callback(true, nullptr, gather->names);
    });
  }
}

// The JSON library does the quoting: id "A1" with isPlayer false gives {"Id":"A1","Type":"group"}.
std::string QuayManager::EntityJson(const std::string& entityId, bool isPlayer) {
  return nlohmann::json{{"Id", entityId}, {"Type", isPlayer ? "master_player_account" : "group"}}.dump();
}

// Joins the pairs in the order given and writes each value as a quoted string, so ("a", "1"),
// ("b", "2") gives { "a" : "1", "b" : "2" }.
std::string QuayManager::GenerateJson(const std::vector<std::pair<std::string, std::string>>& map) {
  std::string out = "{ ";
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (i) out += ", ";
    out += "\"" + map[i].first + "\" : \"" + map[i].second + "\"";
  }
  return out + " }";
}
