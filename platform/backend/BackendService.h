// The game backend itself: accounts, sessions, display names, per-player data and the currencies
// "GD" and "DD" on SQLite. The embedded backend and the backend server both hand it the same requests,
// so both behave alike to the letter.
//
// A request is an operation name (BackendProtocol.h lists them), a session token (empty for the login
// operations) and a JSON body; the reply is an HTTP-like status and a JSON body, {"code":0,"data":{..}}
// on success and {"code":N,"error":"Name","errorMessage":".."} on failure. Callers may rely on:
// - Thread-safe: requests may come from several threads; SQL runs under one lock, password hashing
//   outside it (bounded by PasswordHasher).
// - A request that is malformed (not JSON, a member missing or of the wrong type, a value out of
//   range, more than kMaxKeysPerWrite keys, a value over kMaxValueBytes, a body over kMaxBodyBytes)
//   gets a clear error and changes nothing; every write is one transaction.
// - Passwords are stored only as argon2id hashes, sessions only as BLAKE2b hashes of random 256-bit
//   tokens; neither a password nor a token appears in a reply's message or in the database.
// - A wrong user name and a wrong password give the same error (InvalidUsernameOrPassword).
// - Player ids are 16 upper-case hexadecimal digits; display names are unique regardless of ASCII
//   case; own-account user names are unique as typed.
// - Per-player data keeps a read permission per key: the owner reads every key, other players only
//   the public ones; reads return only keys that exist.
// - A subtraction that would take a balance below 0, or an addition past kMaxBalance, is refused and
//   changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/PasswordHasher.h"
#include "platform/backend/SqliteDatabase.h"

namespace backend {

struct BackendReply {
  int status = 200;
  std::string body;
};

class BackendService {
 public:
  static constexpr std::size_t kMaxBodyBytes = 1u << 20;
  static constexpr std::size_t kMaxKeysPerWrite = 10;
  static constexpr std::size_t kMaxKeysPerRead = 100;
  static constexpr std::size_t kMaxValueBytes = 9999;
  static constexpr std::int64_t kMaxBalance = 2147483647;
  static constexpr std::int64_t kMaxAmount = 1000000000;
  static constexpr int kMaxSessionsPerAccount = 16;

  struct Options {
    std::string databasePath = ":memory:";
    BackendSettings settings = BackendSettings::Ephemeral();
    int maxConcurrentHashes = 2;
    std::function<std::int64_t()> clock;  // unix seconds; the system clock when empty
  };

  // Opens (and creates) the database; nullptr with `error` when it cannot.
  static std::unique_ptr<BackendService> Open(Options options, std::string* error);
  ~BackendService();

  BackendReply Handle(std::string_view operation, std::string_view sessionToken, std::string_view body);

  // ---- inspection for tests and tools (never reached by requests) ----
  std::optional<std::int64_t> Balance(const std::string& playerId, const std::string& currency);
  std::optional<std::string> StoredValue(const std::string& playerId, const std::string& key);
  std::optional<std::string> PlayerIdOfUsername(const std::string& username);
  std::int64_t Count(const std::string& table);
  // Every text column of every row, for tests that look for secrets in the database.
  std::string DumpAllText();
  const BackendSettings& settings() const { return options_.settings; }
  std::int64_t Now() const;

 private:
  using Json = nlohmann::json;
  struct Outcome {
    bool ok = false;
    Json data;
    BackendError error;
    static Outcome Ok(Json d) { return {true, std::move(d), {}}; }
    static Outcome Fail(ErrorCode c, std::string message) {
      return {false, {}, BackendError(c, std::move(message))};
    }
  };
  struct Account {
    std::string playerId;
    std::string entityId;
  };

  explicit BackendService(Options options);
  bool Migrate(std::string* error);

  Outcome Dispatch(std::string_view operation, std::string_view sessionToken, const Json& body);
  // ---- accounts (BackendServiceAccounts.cpp) ----
  Outcome Register(const Json& body);
  Outcome LoginWithUsername(const Json& body);
  Outcome LoginWithSocialToken(const Json& body);
  Outcome Logout(std::string_view sessionToken);
  Outcome GetAccountInfo(const Json& body);
  Outcome UpdateDisplayName(const std::string& playerId, const Json& body);
  Outcome StartSession(const Account& account, bool newlyCreated);
  std::optional<std::string> SessionPlayer(std::string_view sessionToken);
  std::optional<Account> CreateAccount(const std::optional<std::string>& username,
                                       const std::optional<std::string>& passwordHash,
                                       const std::optional<std::string>& socialId, BackendError* error);
  // ---- data and currencies (BackendServiceData.cpp) ----
  Outcome GetUserData(const std::string& playerId, const Json& body);
  Outcome UpdateUserData(const std::string& playerId, const Json& body);
  Outcome ChangeCurrency(const std::string& playerId, const Json& body, int sign);
  Outcome GetCurrencies(const std::string& playerId);

  Options options_;
  PasswordHasher hasher_;
  std::mutex mutex_;  // the connection
  SqliteDatabase db_;
};

}  // namespace backend
