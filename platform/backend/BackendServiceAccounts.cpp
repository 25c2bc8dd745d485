// Accounts, logins, sessions and display names.
#include <sodium.h>

#include "platform/backend/BackendService.h"
#include "platform/backend/SocialToken.h"
#include "platform/backend/detail/RequestFields.h"

namespace backend {

namespace {

using detail::PlainUtf8;

constexpr std::size_t kMaxUsernameBytes = 64;
constexpr std::size_t kMinPasswordBytes = 6;
constexpr std::size_t kMaxPasswordBytes = 1024;
constexpr std::size_t kMaxDisplayNameCharacters = 25;
// UTF-8 takes at most 4 bytes per character, so 25 characters fit in 100 bytes. The two
// display-name limits have to change together.
constexpr std::size_t kMaxDisplayNameBytes = 100;

// Returns two digits per random byte, so RandomHex(8, true) gives a 16-digit id and RandomHex(32,
// false) a 64-digit token. sodium_bin2hex also writes a terminating NUL, hence the extra byte that
// is popped afterwards. It writes lower case only, so upper case is made by hand.
std::string RandomHex(std::size_t bytes, bool upper) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
  hex.pop_back();
  if (upper) {
    for (char& c : hex) {
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return hex;
}

// Hashes the token's text, not the bytes its digits encode, and returns raw binary that has to be
// bound as a blob. StartSession, SessionPlayer and Logout must all use this same form, or stored
// sessions would no longer be found. An unkeyed fast hash is enough here because the input has 256
// random bits, unlike a password.
std::string TokenHash(std::string_view token) {
  std::string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
  return hash;
}

bool ValidUsername(const std::string& s) {
  return !s.empty() && s.size() <= kMaxUsernameBytes && PlainUtf8(s);
}

// The order of the tests matters: the byte limit bounds the text PlainUtf8 has to scan, and
// `characters` is compared only after PlainUtf8 has filled it in.
bool ValidDisplayName(const std::string& s) {
  std::size_t characters = 0;
  return !s.empty() && s.size() <= kMaxDisplayNameBytes && PlainUtf8(s, &characters) &&
         characters <= kMaxDisplayNameCharacters;
}

}  // namespace

// Takes no lock itself: Register and LoginWithSocialToken call it with mutex_ held and a
// transaction open, so the account is kept only if they commit. `error` is written without a null
// check on every failure path, so it must point to an object.
std::optional<BackendService::Account> BackendService::CreateAccount(
    const std::optional<std::string>& username, const std::optional<std::string>& passwordHash,
    const std::optional<std::string>& socialId, BackendError* error) {
  // Ids are random; a clash is retried (a clash on the user name or social id is the caller's answer).
  for (int attempt = 0; attempt < 4; ++attempt) {
    Account a{RandomHex(8, true), RandomHex(8, true)};
    auto st = db_.Prepare(
        "INSERT INTO accounts(player_id, entity_id, username, password_hash, social_id, created_at) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    if (!st) break;
    st->Bind(1, a.playerId).Bind(2, a.entityId).Bind(6, Now());
    // A missing value is bound as NULL. SQLite counts NULLs as distinct in a unique key, so many
    // accounts without a user name or without a social id can stand side by side.
    username ? st->Bind(3, *username) : st->BindNull(3);
    passwordHash ? st->Bind(4, *passwordHash) : st->BindNull(4);
    socialId ? st->Bind(5, *socialId) : st->BindNull(5);
    if (st->Run()) return a;
    // Only a constraint failure is worth another attempt with new ids. SQLite undoes just the
    // failed INSERT by default, so the surrounding transaction stays usable for the next try.
    if (!st->ConstraintFailed()) break;
    // Which constraint? A taken user name or social id ends the attempt.
    auto taken = db_.Prepare("SELECT 1 FROM accounts WHERE username = ?1 OR social_id = ?2");
    if (!taken) break;
    // Comparing with NULL is never true in SQL, so the absent half of the OR matches nothing. If
    // no row is found, the clash was on an id and the loop draws new ones.
    username ? taken->Bind(1, *username) : taken->BindNull(1);
    socialId ? taken->Bind(2, *socialId) : taken->BindNull(2);
    if (taken->Step()) {
      *error = BackendError(ErrorCode::UsernameNotAvailable, "the user name is taken");
      return std::nullopt;
    }
  }
  *error = BackendError(ErrorCode::InternalServerError, "the account could not be stored");
  return std::nullopt;
}

// Must be called with mutex_ held, and must not lock it again because std::mutex is not recursive.
// It clears expired sessions, stores the new one and then trims the player's surplus. The plain
// token exists only in the returned data, so a client that loses it has to log in again.
BackendService::Outcome BackendService::StartSession(const Account& account, bool newlyCreated) {
  const std::string token = RandomHex(32, false);  // 256 random bits
  const std::string hash = TokenHash(token);
  const std::int64_t now = Now();
  // The boundary matches SessionPlayer, which wants expires_at > now. With sessionSeconds 60, a
  // login at 1000 expires at 1060: it is accepted at 1059, and refused and removable at 1060.
  auto expired = db_.Prepare("DELETE FROM sessions WHERE expires_at <= ?1");
  auto insert = db_.Prepare("INSERT INTO sessions(token_hash, player_id, expires_at) VALUES(?1, ?2, ?3)");
  // Runs after the insert, so the new session counts towards the limit. With 16 live sessions, the
  // next login makes 17 rows and the one that expires soonest is deleted, which logs that client
  // out.
  auto trim = db_.Prepare(
      "DELETE FROM sessions WHERE player_id = ?1 AND token_hash NOT IN "
      "(SELECT token_hash FROM sessions WHERE player_id = ?1 ORDER BY expires_at DESC LIMIT ?2)");
  if (!expired || !insert || !trim) return Outcome::Fail(ErrorCode::InternalServerError, "no session store");
  expired->Bind(1, now);
  insert->BindBlob(1, hash.data(), hash.size())
      .Bind(2, account.playerId)
      .Bind(3, now + options_.settings.sessionSeconds);
  trim->Bind(1, account.playerId).Bind(2, static_cast<std::int64_t>(kMaxSessionsPerAccount));
  if (!expired->Run() || !insert->Run() || !trim->Run())
    return Outcome::Fail(ErrorCode::InternalServerError, "the session could not be stored");
  return Outcome::Ok({{"sessionToken", token},
                      {"entityId", account.entityId},
                      {"playerId", account.playerId},
                      {"newlyCreated", newlyCreated}});
}

// Locks mutex_ itself, so it must not be called while the lock is held. An unknown token, an
// expired one and a failed query all give nullopt, and the caller can't tell them apart.
std::optional<std::string> BackendService::SessionPlayer(std::string_view sessionToken) {
  // A token is 32 bytes written as 64 hex digits. Any other length, the empty token included, is
  // turned away before hashing or touching the database.
  if (sessionToken.size() != 64) return std::nullopt;
  const std::string hash = TokenHash(sessionToken);
  std::lock_guard<std::mutex> lock(mutex_);
  auto st = db_.Prepare("SELECT player_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2");
  if (!st) return std::nullopt;
  st->BindBlob(1, hash.data(), hash.size()).Bind(2, Now());
  if (!st->Step()) return std::nullopt;
  return st->Text(0);
}

// Works in three stages: check the fields and look for the name, hash the password without the
// lock, then store the account and its first session in one transaction. The reply is the same as
// for a login, with newlyCreated set.
BackendService::Outcome BackendService::Register(const Json& body) {
  BackendError e;
  const auto username = detail::StringMember(body, "username", e, ErrorCode::InvalidUsername);
  const auto password = detail::StringMember(body, "password", e, ErrorCode::InvalidPassword);
  const auto demandEmail = detail::BoolMember(body, "requireBothUsernameAndEmail", true, e);
  if (!username || !password || !demandEmail) return {false, {}, e};
  // The address only has to be present as a string; its content is neither examined nor stored.
  if (*demandEmail && !(body.contains("email") && body["email"].is_string()))
    return Outcome::Fail(ErrorCode::InvalidParams,
                         "an e-mail address is required unless "
                         "\"requireBothUsernameAndEmail\" is false");
  if (!ValidUsername(*username))
    return Outcome::Fail(ErrorCode::InvalidUsername,
                         "a user name is 1 to 64 bytes of text without control characters");
  if (password->size() < kMinPasswordBytes || password->size() > kMaxPasswordBytes)
    return Outcome::Fail(ErrorCode::InvalidPassword, "a password is 6 to 1024 bytes");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // This look-up only spares the cost of a hash when the name is already taken. The lock is
    // released after it, so the INSERT in CreateAccount has the final say.
    auto st = db_.Prepare("SELECT 1 FROM accounts WHERE username = ?1");
    if (!st) return Outcome::Fail(ErrorCode::InternalServerError, "no account store");
    st->Bind(1, *username);
    if (st->Step()) return Outcome::Fail(ErrorCode::UsernameNotAvailable, "the user name is taken");
  }
  // Hashed outside the lock; a registration racing for the same name loses on the unique key below.
  const std::optional<std::string> hash = hasher_.Hash(*password);
  if (!hash) return Outcome::Fail(ErrorCode::InternalServerError, "the password could not be hashed");
  std::lock_guard<std::mutex> lock(mutex_);
  // Declared after the lock and therefore destroyed before it, so the transaction ends while the
  // connection is still held. Keep this order.
  SqliteDatabase::Transaction tx(db_);
  if (!tx.open()) return Outcome::Fail(ErrorCode::ServiceUnavailable, "the database is busy");
  const auto account = CreateAccount(*username, *hash, std::nullopt, &e);
  if (!account) return {false, {}, e};
  Outcome out = StartSession(*account, true);
  // Committing only after the session is stored ties the two together: a failure in StartSession
  // must not leave a registered name behind whose owner was told that registration failed.
  if (out.ok && !tx.Commit())
    return Outcome::Fail(ErrorCode::InternalServerError, "the account could not be stored");
  return out;
}

// Holds the lock twice, for reading the account and for storing the session, so that the slow
// verification in between doesn't block other requests. The id and hash are therefore copied out
// of the statement first.
BackendService::Outcome BackendService::LoginWithUsername(const Json& body) {
  BackendError e;
  const auto username = detail::StringMember(body, "username", e, ErrorCode::InvalidUsernameOrPassword);
  const auto password = detail::StringMember(body, "password", e, ErrorCode::InvalidUsernameOrPassword);
  if (!username || !password) return {false, {}, e};
  std::optional<Account> account;
  std::string hash;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto st = db_.Prepare(
        "SELECT player_id, entity_id, password_hash FROM accounts WHERE username = ?1 AND "
        "password_hash IS NOT NULL");
    if (!st) return Outcome::Fail(ErrorCode::InternalServerError, "no account store");
    st->Bind(1, *username);
    if (st->Step()) {
      account = Account{st->Text(0), st->Text(1)};
      hash = st->Text(2);
    }
  }
  // An unknown name costs one verification too, so timing does not tell names apart.
  const bool match = hasher_.Verify(account ? hash : hasher_.DummyHash(), *password) && account;
  if (!match)
    return Outcome::Fail(ErrorCode::InvalidUsernameOrPassword, "the user name or the password is wrong");
  std::lock_guard<std::mutex> lock(mutex_);
  return StartSession(*account, false);
}

// The token is verified before the lock because that needs no database. Look-up, optional creation
// and session then share one lock and one transaction, so two first logins of the same social user
// through this service can't both create an account.
BackendService::Outcome BackendService::LoginWithSocialToken(const Json& body) {
  BackendError e;
  const auto token = detail::StringMember(body, "accessToken", e, ErrorCode::InvalidSocialToken);
  const auto create = detail::BoolMember(body, "createAccount", false, e);
  if (!token || !create) return {false, {}, e};
  std::string reason;
  const std::optional<std::string> socialId =
      SocialToken::Verify(options_.settings.socialTokenKey, *token, Now(), &reason);
  if (!socialId)
    return Outcome::Fail(ErrorCode::InvalidSocialToken, "the access token is refused: " + reason);
  std::lock_guard<std::mutex> lock(mutex_);
  SqliteDatabase::Transaction tx(db_);
  if (!tx.open()) return Outcome::Fail(ErrorCode::ServiceUnavailable, "the database is busy");
  auto st = db_.Prepare("SELECT player_id, entity_id FROM accounts WHERE social_id = ?1");
  if (!st) return Outcome::Fail(ErrorCode::InternalServerError, "no account store");
  st->Bind(1, *socialId);
  std::optional<Account> account;
  bool created = false;
  if (st->Step()) {
    account = Account{st->Text(0), st->Text(1)};
  } else if (*create) {
    account = CreateAccount(std::nullopt, std::nullopt, *socialId, &e);
    if (!account) return {false, {}, e};
    created = true;
  } else {
    return Outcome::Fail(ErrorCode::AccountNotFound, "no account is linked to this social user");
  }
  Outcome out = StartSession(*account, created);
  if (out.ok && !tx.Commit())
    return Outcome::Fail(ErrorCode::InternalServerError, "the login could not be stored");
  return out;
}

// Deleting a row that isn't there is no error, so logging out twice, or with an expired token,
// also succeeds.
BackendService::Outcome BackendService::Logout(std::string_view sessionToken) {
  const std::string hash = TokenHash(sessionToken);
  std::lock_guard<std::mutex> lock(mutex_);
  auto st = db_.Prepare("DELETE FROM sessions WHERE token_hash = ?1");
  if (!st || !st->BindBlob(1, hash.data(), hash.size()).Run())
    return Outcome::Fail(ErrorCode::InternalServerError, "the session could not be ended");
  return Outcome::Ok(Json::object());
}

BackendService::Outcome BackendService::GetAccountInfo(const Json& body) {
  BackendError e;
  const auto name = detail::StringMember(body, "displayName", e);
  if (!name) return {false, {}, e};
  // UpdateDisplayName stores only names that pass this same test, so an invalid name can't belong
  // to anyone and gets the ordinary not-found answer without a query.
  if (!ValidDisplayName(*name))
    return Outcome::Fail(ErrorCode::AccountNotFound, "no account has this display name");
  std::lock_guard<std::mutex> lock(mutex_);
  auto st = db_.Prepare("SELECT player_id, display_name FROM accounts WHERE display_name = ?1");
  if (!st) return Outcome::Fail(ErrorCode::InternalServerError, "no account store");
  st->Bind(1, *name);
  if (!st->Step()) return Outcome::Fail(ErrorCode::AccountNotFound, "no account has this display name");
  return Outcome::Ok({{"playerId", st->Text(0)}, {"displayName", st->Text(1)}});
}

BackendService::Outcome BackendService::UpdateDisplayName(const std::string& playerId, const Json& body) {
  BackendError e;
  const auto name = detail::StringMember(body, "displayName", e, ErrorCode::InvalidDisplayName);
  if (!name) return {false, {}, e};
  if (!ValidDisplayName(*name))
    return Outcome::Fail(ErrorCode::InvalidDisplayName,
                         "a display name is 1 to 25 characters of text without control characters");
  std::lock_guard<std::mutex> lock(mutex_);
  // Uniqueness is left to the constraint instead of a SELECT beforehand, so there is no gap
  // between check and write. Setting one's own current name again doesn't clash, since it is the
  // same row.
  auto st = db_.Prepare("UPDATE accounts SET display_name = ?1 WHERE player_id = ?2");
  if (!st) return Outcome::Fail(ErrorCode::InternalServerError, "no account store");
  st->Bind(1, *name).Bind(2, playerId);
  if (!st->Run()) {
    if (st->ConstraintFailed())
      return Outcome::Fail(ErrorCode::NameNotAvailable, "the display name is taken");
    return Outcome::Fail(ErrorCode::InternalServerError, "the display name could not be stored");
  }
  return Outcome::Ok({{"displayName", *name}});
}

}  // namespace backend
