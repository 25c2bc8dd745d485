// One client's end of the game backend: its login state and the asynchronous calls the game makes.
//
// One per engine (BackendClient::Current()). Requests go to the embedded backend (the engine's own,
// kept in its data folder, or one given with UseEmbedded, e.g. ClientHarness::Shared<LocalBackend>())
// or, after SetServerAddress, to a backend server over HTTP through the platform's HTTP client. Both
// roads carry the same operations and bodies (BackendProtocol.h). Callers may rely on:
// - Every call gets exactly one callback, on the main thread, in the Services phase of a later frame
//   and not before `delay` seconds of the engine's real clock have passed since the call.
// - A server that does not answer within the timeout gives ConnectionError ("no answer within ...");
//   one that cannot be reached gives ConnectionError too; an answer that does not parse UnknownError.
// - A successful login or registration makes the client logged in with that session (before the
//   callback runs); a call that needs a session fails with NotAuthenticated without being sent when
//   there is none; an answer NotAuthenticated (an expired session) logs the client out.
// - Injected failures (InjectFailure) answer like the backend would with the given code, without
//   reaching it, so tests can walk every failure road.
// - The session token is held here and in the game's login fields only; it never reaches a log line.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendError.h"
#include "platform/backend/LocalBackend.h"

namespace backend {

template <class T>
struct Result {
  std::optional<T> value;
  BackendError error;
  bool ok() const { return value.has_value(); }
};

struct LoginResult {
  std::string sessionToken;
  std::string entityId;
  std::string playerId;
  bool newlyCreated = false;
};

struct AccountInfo {
  std::string playerId;
  std::string displayName;
};

enum class Permission { Private, Public };

struct DataEntry {
  std::string key;
  std::string value;
  Permission permission = Permission::Private;
};

struct UserData {
  std::string playerId;
  std::vector<DataEntry> entries;  // only keys that exist and that the caller may read, in asked order
  const DataEntry* Find(const std::string& key) const;
};

struct Done {};

class BackendClient {
 public:
  template <class T>
  using Callback = std::function<void(const Result<T>&)>;

  static constexpr double kDefaultTimeout = 10.0;

  BackendClient();
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  static BackendClient& Current();

  // ---- where requests go ----
  // The given embedded backend (which must outlive this client's calls); null: the engine's own.
  void UseEmbedded(LocalBackend* backend);
  // "host:port" (plain http for loopback hosts, https otherwise), or "http://host:port" (loopback
  // only) or "https://host:port"; empty: the embedded backend. A malformed or refused address is
  // refused (false, `error`) and the setting stays as it was.
  bool SetServerAddress(const std::string& address, std::string* error = nullptr);
  const std::string& serverUrl() const { return serverUrl_; }
  void SetCaFile(std::string path) { caFile_ = std::move(path); }
  void SetTimeout(double seconds) { timeout_ = seconds; }

  // ---- test controls ----
  void SetDelay(float seconds) { delay_ = seconds; }
  // The next `count` calls of `operation` ("" for any) after `after` passing ones fail with `code`.
  void InjectFailure(const std::string& operation, ErrorCode code, int count = 1, int after = 0);
  void ClearFailures() { failures_.clear(); }
  // Operation names in the order they were called (no arguments, so no secrets).
  const std::vector<std::string>& calls() const { return calls_; }
  std::size_t pending() const { return waiting_.size() + inFlight_; }

  // ---- login state ----
  bool IsLoggedIn() const { return login_.has_value(); }
  const std::optional<LoginResult>& login() const { return login_; }
  // Forgets the session here and ends it on the backend (its answer is not waited for).
  void ForgetAllCredentials();

  // ---- operations ----
  void RegisterUser(const std::string& username, const std::string& password,
                    bool requireBothUsernameAndEmail, Callback<LoginResult> done);
  void LoginWithUsername(const std::string& username, const std::string& password,
                         Callback<LoginResult> done);
  void LoginWithSocialToken(const std::string& accessToken, bool createAccount, Callback<LoginResult> done);
  void GetAccountInfo(const std::string& displayName, Callback<AccountInfo> done);
  void UpdateDisplayName(const std::string& displayName, Callback<std::string> done);
  // No player id reads the caller's own data.
  void GetUserData(const std::optional<std::string>& playerId, const std::vector<std::string>& keys,
                   Callback<UserData> done);
  void UpdateUserData(const std::vector<DataEntry>& entries, Callback<Done> done);
  void AddVirtualCurrency(const std::string& currency, std::int64_t amount, Callback<std::int64_t> done);
  void SubtractVirtualCurrency(const std::string& currency, std::int64_t amount, Callback<std::int64_t> done);
  void GetVirtualCurrency(Callback<std::map<std::string, std::int64_t>> done);

 private:
  using Raw = Result<nlohmann::json>;
  struct Waiting {
    double due;
    std::uint64_t sentFrame;
    Raw result;
    std::function<void(const Raw&)> done;
  };

  // Sends one operation; `done` gets the reply's "data" or the error.
  void Call(const std::string& operation, nlohmann::json body, bool needsSession,
            std::function<void(const Raw&)> done);
  void Queue(double due, std::uint64_t sentFrame, Raw result, std::function<void(const Raw&)> done);
  void Deliver();
  void LoginCall(const std::string& operation, nlohmann::json body, Callback<LoginResult> done);
  LocalBackend* Embedded();
  static Raw Decode(int status, const std::string& body);

  struct Failure {
    std::string operation;
    ErrorCode code;
    int count;
    int after;
  };

  int hookId_ = 0;
  LocalBackend* embedded_ = nullptr;
  std::unique_ptr<LocalBackend> own_;
  bool ownTried_ = false;
  std::string serverUrl_;
  std::string caFile_;
  double timeout_ = kDefaultTimeout;
  float delay_ = 0.f;
  std::vector<Failure> failures_;
  std::vector<std::string> calls_;
  std::optional<LoginResult> login_;
  std::deque<Waiting> waiting_;
  std::size_t inFlight_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace backend
