// Per-player data with its read permission, and the two currencies.
#include <set>

#include "platform/backend/BackendService.h"
#include "platform/backend/detail/RequestFields.h"

namespace backend {

namespace {

constexpr std::size_t kMaxKeyBytes = 64;

// The range runs from '!' to '~', so spaces, control characters and every byte of a non-ASCII
// character are refused: "save_1" passes, "save 1" does not.
bool ValidKey(const std::string& k) {
  if (k.empty() || k.size() > kMaxKeyBytes) return false;
  for (unsigned char c : k) {
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

bool ValidCurrency(const std::string& c) {
  return c == "GD" || c == "DD";
}

}  // namespace

// Checks the whole request before taking the lock, then runs one prepared statement per distinct
// key. Results follow the order of the request. A missing key and another player's private key are
// both left out silently, so the reply doesn't reveal that a private key exists.
BackendService::Outcome BackendService::GetUserData(const std::string& caller, const Json& body) {
  std::string owner = caller;
  if (body.contains("playerId")) {
    if (!body["playerId"].is_string())
      return Outcome::Fail(ErrorCode::InvalidParams, "\"playerId\" must be a string");
    owner = body["playerId"].get<std::string>();
  }
  if (!body.contains("keys") || !body["keys"].is_array())
    return Outcome::Fail(ErrorCode::InvalidParams, "\"keys\" must be an array of strings");
  const Json& keys = body["keys"];
  // Counts the entries as sent, before repeats are dropped: 101 copies of one key are refused too.
  if (keys.size() > kMaxKeysPerRead)
    return Outcome::Fail(ErrorCode::DataKeyLimitExceeded,
                         "at most " + std::to_string(kMaxKeysPerRead) + " keys per read");
  for (const Json& k : keys) {
    if (!k.is_string() || !ValidKey(k.get<std::string>()))
      return Outcome::Fail(ErrorCode::InvalidDataKey, "a key is 1 to 64 printable ASCII characters");
  }
  std::lock_guard<std::mutex> lock(mutex_);
  auto exists = db_.Prepare("SELECT 1 FROM accounts WHERE player_id = ?1");
  auto read = db_.Prepare("SELECT value, public FROM player_data WHERE player_id = ?1 AND key = ?2");
  if (!exists || !read) return Outcome::Fail(ErrorCode::InternalServerError, "no data store");
  exists->Bind(1, owner);
  if (!exists->Step()) return Outcome::Fail(ErrorCode::AccountNotFound, "no account has this player id");
  // Compares ids rather than asking whether "playerId" was sent, so a caller who names himself
  // still sees his private keys.
  const bool own = owner == caller;
  Json data = Json::array();
  std::set<std::string> seen;
  for (const Json& k : keys) {
    const std::string key = k.get<std::string>();
    // A repeated key is answered once, whereas UpdateUserData refuses repeats.
    if (!seen.insert(key).second) continue;
    // SQLite doesn't accept new bindings on a statement that has been stepped until it is reset.
    read->Reset();
    read->Bind(1, owner).Bind(2, key);
    if (!read->Step()) continue;  // only keys that exist
    const bool isPublic = read->Int(1) != 0;
    if (!own && !isPublic) continue;  // private keys are the owner's alone
    data.push_back({{"key", key}, {"value", read->Text(0)}, {"permission", isPublic ? "Public" : "Private"}});
  }
  return Outcome::Ok({{"playerId", owner}, {"data", std::move(data)}});
}

// Works in two passes: every entry is checked and copied into `writes` first, and only then is the
// database touched. One bad entry among ten therefore refuses all ten.
BackendService::Outcome BackendService::UpdateUserData(const std::string& playerId, const Json& body) {
  if (!body.contains("data") || !body["data"].is_array())
    return Outcome::Fail(ErrorCode::InvalidParams, "\"data\" must be an array of {key, value, permission}");
  const Json& data = body["data"];
  if (data.empty()) return Outcome::Fail(ErrorCode::InvalidParams, "\"data\" is empty");
  if (data.size() > kMaxKeysPerWrite)
    return Outcome::Fail(ErrorCode::DataKeyLimitExceeded,
                         "at most " + std::to_string(kMaxKeysPerWrite) + " keys per write");
  struct Write {
    std::string key, value;
    bool isPublic;
  };
  std::vector<Write> writes;
  std::set<std::string> seen;
  for (const Json& item : data) {
    // The order of the tests matters: reading a missing member of a const Json is undefined
    // behaviour, and get<std::string>() throws on another type. The reads below rely on this
    // check.
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("value") ||
        !item["value"].is_string() || !item.contains("permission") || !item["permission"].is_string())
      return Outcome::Fail(ErrorCode::InvalidParams, "each entry needs a string key, value and permission");
    Write w{item["key"].get<std::string>(), item["value"].get<std::string>(), false};
    const std::string permission = item["permission"].get<std::string>();
    if (!ValidKey(w.key))
      return Outcome::Fail(ErrorCode::InvalidDataKey, "a key is 1 to 64 printable ASCII characters");
    // Two entries for one key could carry different values or permissions, so the request is
    // refused instead of letting the last one win.
    if (!seen.insert(w.key).second) return Outcome::Fail(ErrorCode::InvalidParams, "a key appears twice");
    if (w.value.size() > kMaxValueBytes)
      return Outcome::Fail(ErrorCode::DataValueTooLong,
                           "a value is at most " + std::to_string(kMaxValueBytes) + " bytes");
    if (permission != "Public" && permission != "Private")
      return Outcome::Fail(ErrorCode::InvalidParams, "\"permission\" is \"Public\" or \"Private\"");
    w.isPublic = permission == "Public";
    writes.push_back(std::move(w));
  }
  std::lock_guard<std::mutex> lock(mutex_);
  SqliteDatabase::Transaction tx(db_);
  if (!tx.open()) return Outcome::Fail(ErrorCode::ServiceUnavailable, "the database is busy");
  // An existing key gets both its value and its permission replaced. Writing a public key again as
  // "Private" hides it from other players from then on.
  auto st = db_.Prepare(
      "INSERT INTO player_data(player_id, key, value, public) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, public = excluded.public");
  if (!st) return Outcome::Fail(ErrorCode::InternalServerError, "no data store");
  for (const Write& w : writes) {
    st->Reset();
    // The permission is stored as 1 or 0, which GetUserData reads back as public when it is not 0.
    // A failure here returns before Commit, so entries already run in this loop are not committed.
    if (!st->Bind(1, playerId).Bind(2, w.key).Bind(3, w.value).Bind(4, std::int64_t{w.isPublic}).Run())
      return Outcome::Fail(ErrorCode::InternalServerError, "the data could not be stored");
  }
  if (!tx.Commit()) return Outcome::Fail(ErrorCode::InternalServerError, "the data could not be stored");
  return Outcome::Ok(Json::object());
}

// `sign` is multiplied into the amount: 1 adds and -1 subtracts. Reading the balance, checking the
// result and writing it happen under one lock and in one transaction; otherwise two changes could
// start from the same balance and one would be lost.
BackendService::Outcome BackendService::ChangeCurrency(const std::string& playerId, const Json& body,
                                                       int sign) {
  BackendError e;
  const auto currency = detail::StringMember(body, "currency", e, ErrorCode::InvalidCurrency);
  if (!currency) return {false, {}, e};
  if (!ValidCurrency(*currency))
    return Outcome::Fail(ErrorCode::InvalidCurrency, "the currencies are \"GD\" and \"DD\"");
  // The lower bound of 1 matters for more than zero: a negative amount would turn a subtraction
  // into an addition.
  const auto amount = detail::IntMember(body, "amount", 1, kMaxAmount, e, ErrorCode::InvalidAmount);
  if (!amount) return {false, {}, e};
  std::lock_guard<std::mutex> lock(mutex_);
  SqliteDatabase::Transaction tx(db_);
  if (!tx.open()) return Outcome::Fail(ErrorCode::ServiceUnavailable, "the database is busy");
  auto read = db_.Prepare("SELECT balance FROM currencies WHERE player_id = ?1 AND code = ?2");
  if (!read) return Outcome::Fail(ErrorCode::InternalServerError, "no currency store");
  read->Bind(1, playerId).Bind(2, *currency);
  // A player has no row for a currency until the first change, and that counts as a balance of 0.
  const std::int64_t balance = read->Step() ? read->Int(0) : 0;
  // The sum needs 64 bits: 2147483647 + 1000000000 is 3147483647, beyond a 32-bit int, and must be
  // computed before it can be refused. Downwards, a balance of 300 less 500 gives -200 and is
  // refused as insufficient funds.
  const std::int64_t next = balance + sign * *amount;
  if (next < 0) return Outcome::Fail(ErrorCode::InsufficientFunds, "the balance is smaller than the amount");
  if (next > kMaxBalance)
    return Outcome::Fail(ErrorCode::InvalidAmount, "the balance would pass " + std::to_string(kMaxBalance));
  auto write = db_.Prepare(
      "INSERT INTO currencies(player_id, code, balance) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(player_id, code) DO UPDATE SET balance = excluded.balance");
  // The || chain fixes the order: Commit is reached only when the statement was prepared and has
  // run.
  if (!write || !write->Bind(1, playerId).Bind(2, *currency).Bind(3, next).Run() || !tx.Commit())
    return Outcome::Fail(ErrorCode::InternalServerError, "the balance could not be stored");
  return Outcome::Ok({{"currency", *currency}, {"balance", next}});
}

BackendService::Outcome BackendService::GetCurrencies(const std::string& playerId) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto st = db_.Prepare("SELECT code, balance FROM currencies WHERE player_id = ?1");
  if (!st) return Outcome::Fail(ErrorCode::InternalServerError, "no currency store");
  st->Bind(1, playerId);
  // nlohmann/json turns a list of string-first pairs into an object. Starting both currencies at 0
  // means a player without any rows still gets both; the rows found then overwrite these values.
  Json balances = {{"DD", 0}, {"GD", 0}};
  while (st->Step()) balances[st->Text(0)] = st->Int(1);
  return Outcome::Ok({{"balances", std::move(balances)}});
}

}  // namespace backend
