// The service's frame: opening and migrating the database, decoding a request, dispatching it and
// encoding the reply; and the inspection calls of tests and tools.
#include "platform/backend/BackendService.h"

#include <chrono>

#include "platform/backend/BackendProtocol.h"

namespace backend {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  player_id TEXT PRIMARY KEY,
  entity_id TEXT NOT NULL UNIQUE,
  username TEXT UNIQUE,
  password_hash TEXT,
  social_id TEXT UNIQUE,
  display_name TEXT UNIQUE COLLATE NOCASE,
  created_at INTEGER NOT NULL
) STRICT;
CREATE TABLE IF NOT EXISTS sessions(
  token_hash BLOB PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player_id);
CREATE TABLE IF NOT EXISTS player_data(
  player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  public INTEGER NOT NULL CHECK(public IN (0, 1)),
  PRIMARY KEY(player_id, key)
) STRICT;
CREATE TABLE IF NOT EXISTS currencies(
  player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
  code TEXT NOT NULL CHECK(code IN ('GD', 'DD')),
  balance INTEGER NOT NULL CHECK(balance >= 0),
  PRIMARY KEY(player_id, code)
) STRICT;
)sql";

constexpr int kSchemaVersion = 1;

int StatusFor(const BackendError& e) {
  switch (static_cast<ErrorCode>(e.code)) {
    case ErrorCode::NotAuthenticated: return 401;
    case ErrorCode::UnknownOperation: return 404;
    case ErrorCode::RequestTooLarge: return 413;
    case ErrorCode::InternalServerError: return 500;
    case ErrorCode::ServiceUnavailable: return 503;
    default: return 400;
  }
}

std::string Dump(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool NeedsSession(std::string_view op) {
  return op != BackendProtocol::RegisterUser && op != BackendProtocol::LoginWithUsername &&
         op != BackendProtocol::LoginWithSocialToken;
}

}  // namespace

BackendService::BackendService(Options options)
    : options_(std::move(options)), hasher_(options_.settings.passwordCost, options_.maxConcurrentHashes) {}

BackendService::~BackendService() = default;

std::unique_ptr<BackendService> BackendService::Open(Options options, std::string* error) {
  std::unique_ptr<BackendService> s(new BackendService(std::move(options)));
  if (!s->db_.Open(s->options_.databasePath) || !s->Migrate(error)) {
    if (error && error->empty()) *error = s->db_.error();
    return nullptr;
  }
  return s;
}

bool BackendService::Migrate(std::string* error) {
  const auto version = db_.QueryInt("PRAGMA user_version");
  if (!version) {
    if (error) *error = "not a backend database: " + db_.error();
    return false;
  }
  if (*version > kSchemaVersion) {
    if (error)
      *error = "the database was written by a newer backend (schema " + std::to_string(*version) + ")";
    return false;
  }
  if (!db_.Execute("BEGIN IMMEDIATE") || !db_.Execute(kSchema) ||
      !db_.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion)) || !db_.Execute("COMMIT")) {
    if (error) *error = "cannot create the tables: " + db_.error();
    db_.Execute("ROLLBACK");
    return false;
  }
  return true;
}

std::int64_t BackendService::Now() const {
  if (options_.clock) return options_.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

BackendReply BackendService::Handle(std::string_view operation, std::string_view sessionToken,
                                    std::string_view body) {
  Outcome out;
  if (body.size() > kMaxBodyBytes) {
    out = Outcome::Fail(ErrorCode::RequestTooLarge,
                        "the request body is over " + std::to_string(kMaxBodyBytes) + " bytes");
  } else {
    const nlohmann::json j =
        nlohmann::json::parse(body.empty() ? std::string_view("{}") : body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      out = Outcome::Fail(ErrorCode::InvalidRequest, "the request body is not a JSON object");
    } else {
      try {
        out = Dispatch(operation, sessionToken, j);
      } catch (const std::exception&) {
        // A bug must not take the server down nor leak internals: the transaction has rolled back.
        out = Outcome::Fail(ErrorCode::InternalServerError, "the request could not be handled");
      }
    }
  }
  BackendReply reply;
  if (out.ok) {
    reply.body = Dump({{"code", 0}, {"data", out.data.is_null() ? nlohmann::json::object() : out.data}});
  } else {
    reply.status = StatusFor(out.error);
    reply.body =
        Dump({{"code", out.error.code}, {"error", out.error.name}, {"errorMessage", out.error.message}});
  }
  return reply;
}

BackendService::Outcome BackendService::Dispatch(std::string_view op, std::string_view sessionToken,
                                                 const Json& body) {
  using P = BackendProtocol;
  if (op == P::RegisterUser) return Register(body);
  if (op == P::LoginWithUsername) return LoginWithUsername(body);
  if (op == P::LoginWithSocialToken) return LoginWithSocialToken(body);
  const bool known = op == P::Logout || op == P::GetAccountInfo || op == P::UpdateDisplayName ||
                     op == P::GetUserData || op == P::UpdateUserData || op == P::AddUserVirtualCurrency ||
                     op == P::SubtractUserVirtualCurrency || op == P::GetUserVirtualCurrency;
  if (!known || !NeedsSession(op)) return Outcome::Fail(ErrorCode::UnknownOperation, "no such operation");
  const std::optional<std::string> player = SessionPlayer(sessionToken);
  if (!player) return Outcome::Fail(ErrorCode::NotAuthenticated, "no valid session; log in again");
  if (op == P::Logout) return Logout(sessionToken);
  if (op == P::GetAccountInfo) return GetAccountInfo(body);
  if (op == P::UpdateDisplayName) return UpdateDisplayName(*player, body);
  if (op == P::GetUserData) return GetUserData(*player, body);
  if (op == P::UpdateUserData) return UpdateUserData(*player, body);
  if (op == P::AddUserVirtualCurrency) return ChangeCurrency(*player, body, +1);
  if (op == P::SubtractUserVirtualCurrency) return ChangeCurrency(*player, body, -1);
  return GetCurrencies(*player);
}

// ---- inspection ------------------------------------------------------------------------------------

std::optional<std::int64_t> BackendService::Balance(const std::string& playerId,
                                                    const std::string& currency) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto st = db_.Prepare("SELECT balance FROM currencies WHERE player_id = ?1 AND code = ?2");
  if (!st) return std::nullopt;
  st->Bind(1, playerId).Bind(2, currency);
  if (!st->Step()) return std::nullopt;
  return st->Int(0);
}

std::optional<std::string> BackendService::StoredValue(const std::string& playerId, const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto st = db_.Prepare("SELECT value FROM player_data WHERE player_id = ?1 AND key = ?2");
  if (!st) return std::nullopt;
  st->Bind(1, playerId).Bind(2, key);
  if (!st->Step()) return std::nullopt;
  return st->Text(0);
}

std::optional<std::string> BackendService::PlayerIdOfUsername(const std::string& username) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto st = db_.Prepare("SELECT player_id FROM accounts WHERE username = ?1");
  if (!st) return std::nullopt;
  st->Bind(1, username);
  if (!st->Step()) return std::nullopt;
  return st->Text(0);
}

std::int64_t BackendService::Count(const std::string& table) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Table names cannot be bound; only the four known names are accepted.
  for (const char* known : {"accounts", "sessions", "player_data", "currencies"}) {
    if (table == known) return db_.QueryInt("SELECT count(*) FROM " + table).value_or(-1);
  }
  return -1;
}

std::string BackendService::DumpAllText() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string out;
  constexpr const char* kAccounts =
      "SELECT player_id, entity_id, ifnull(username, ''), ifnull(password_hash, ''), ifnull(social_id, ''), "
      "ifnull(display_name, '') FROM accounts";
  const char* queries[] = {
      kAccounts,
      "SELECT hex(token_hash), player_id, '', '', '', '' FROM sessions",
      "SELECT player_id, key, value, '', '', '' FROM player_data",
  };
  for (const char* q : queries) {
    auto st = db_.Prepare(q);
    while (st && st->Step()) {
      for (int c = 0; c < 6; ++c) out += st->Text(c) + "\n";
    }
  }
  return out;
}

}  // namespace backend
