/*
 * Answers form posts on one path from tables of player records, gifts, cheat flags and scores.
 * Handle checks path, form type, action name and credentials in that order, then locks the store
 * and lets Answer read or change the tables. The public accessors take the same mutex, so the
 * tables can be set or inspected while requests are being served. A refused request gets an error
 * status, whereas a refused value gets status 200 with the text "0".
 */
#include "platform/services/WebDatabaseServer.h"

#include <algorithm>

#include "platform/util/NumberText.h"
#include "platform/util/Utf8.h"

namespace services {

namespace {

constexpr std::size_t kMaxDigitsField = 256;
// Counted in bytes, not characters: 32 two-byte letters fill it.
constexpr std::size_t kMaxName = 64;

// Equal texts, in a time that depends only on their lengths.
bool SameSecret(const std::string& a, const std::string& b) {
  const std::size_t n = std::max(a.size(), b.size());
  // A length difference has to be marked up front. The loop reads missing bytes as 0, so "ab" and
  // "ab" followed by a zero byte would otherwise compare equal.
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    diff |= static_cast<unsigned char>(x ^ y);
  }
  return diff == 0;
}

// An empty text passes, since all_of holds for an empty range.
bool Digits(const std::string& s) {
  return s.size() <= kMaxDigitsField &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A leaderboard name goes into a comma-separated text answer: UTF-8 without commas or control characters.
bool UsableName(const std::string& s) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative there, and every
  // non-ASCII name would be taken for control characters.
  return !s.empty() && s.size() <= kMaxName && util::IsUtf8(s) &&
         std::none_of(s.begin(), s.end(),
                      [](char c) { return c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

int ValueOrZero(const std::map<std::string, int>& table, const std::string& username) {
  // Uses find rather than operator[], so asking about an unknown player adds no entry.
  const auto it = table.find(username);
  return it == table.end() ? 0 : it->second;
}

}  // namespace

WebDatabaseServer::WebDatabaseServer(WebDatabaseCredentials credentials)
    : credentials_(std::move(credentials)) {}

WebDatabaseServer::~WebDatabaseServer() {
  // Stops in the destructor body, while the tables and the mutex still exist.
  Stop();
}

// Slots 1 and 4 are the two digit-string fields, the same indexes AddMoney treats apart; every
// other slot holds a number as text.
WebDatabaseServer::Record WebDatabaseServer::ZeroRecord(const std::string& inventory,
                                                        const std::string& gunLevels) {
  Record r;
  r.fill("0");
  r[1] = inventory;
  r[4] = gunLevels;
  return r;
}

// ---- the store ---------------------------------------------------------------------------------------

void WebDatabaseServer::SetRecord(const std::string& username, Record record) {
  std::lock_guard<std::mutex> lock(storeMutex_);
  records_[username] = std::move(record);
}

// Returns a copy made under the lock, so the caller can keep it while requests change the table.
std::optional<WebDatabaseServer::Record> WebDatabaseServer::record(const std::string& username) const {
  std::lock_guard<std::mutex> lock(storeMutex_);
  const auto it = records_.find(username);
  if (it == records_.end()) return std::nullopt;
  return it->second;
}

void WebDatabaseServer::SetGift(const std::string& username, int cash) {
  std::lock_guard<std::mutex> lock(storeMutex_);
  gifts_[username] = cash;
}

int WebDatabaseServer::gift(const std::string& username) const {
  std::lock_guard<std::mutex> lock(storeMutex_);
  return ValueOrZero(gifts_, username);
}

void WebDatabaseServer::SetCheat(const std::string& username, int flag) {
  std::lock_guard<std::mutex> lock(storeMutex_);
  cheats_[username] = flag;
}

int WebDatabaseServer::cheat(const std::string& username) const {
  std::lock_guard<std::mutex> lock(storeMutex_);
  return ValueOrZero(cheats_, username);
}

void WebDatabaseServer::SetScore(const std::string& name, int score, int country) {
  std::lock_guard<std::mutex> lock(storeMutex_);
  scores_[name] = {name, score, country};
}

std::vector<WebDatabaseServer::LeaderboardRow> WebDatabaseServer::leaderboard() const {
  std::lock_guard<std::mutex> lock(storeMutex_);
  return SortedRows();
}

// Takes no lock itself: the caller must hold storeMutex_. With ann 50, bob 70 and cid 50 the order
// is bob, ann, cid.
std::vector<WebDatabaseServer::LeaderboardRow> WebDatabaseServer::SortedRows() const {
  std::vector<LeaderboardRow> rows;
  for (const auto& [name, row] : scores_) rows.push_back(row);
  // The map keeps names in order, so a stable sort by score leaves ties by name.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LeaderboardRow& a, const LeaderboardRow& b) { return a.score > b.score; });
  return rows;
}

// ---- requests ----------------------------------------------------------------------------------------

std::string WebDatabaseServer::ScriptKey(const HttpServerRequest& request) const {
  return request.Field("action").value_or("");
}

bool WebDatabaseServer::CredentialsMatch(const HttpServerRequest& request) const {
  const std::string user = request.Field("usernameKiln").value_or("");
  const std::string password = request.Field("passwordKiln").value_or("");
  // Both compared whatever the first gives, so the time tells nothing of which one was wrong.
  const bool userOk = SameSecret(user, credentials_.username);
  const bool passwordOk = SameSecret(password, credentials_.password);
  // Empty configured credentials match nothing; without this test, a request that leaves both
  // fields out would pass.
  return userOk && passwordOk && !credentials_.username.empty() && !credentials_.password.empty();
}

HttpServerReply WebDatabaseServer::Handle(const HttpServerRequest& request) {
  if (request.path != kPath) return {404, "Not Found"};
  // Only the start of the content type is compared, so a suffix such as "; charset=utf-8" is
  // accepted.
  if (request.method != "POST" || request.contentType.rfind("application/x-www-form-urlencoded", 0) != 0)
    return {400, "a form post is expected"};
  const std::string action = request.Field("action").value_or("");
  static constexpr const char* kActions[] = {"CheckGift", "GiftReset",      "CheckCheat", "CheatKabul",
                                             "AddMoney",  "GetPlayerScore", "GetScores",  "AddScore"};
  if (std::find(std::begin(kActions), std::end(kActions), action) == std::end(kActions))
    return {400, "unknown action"};
  if (action != "AddScore" && !CredentialsMatch(request)) return {403, "Access denied"};
  // Held for the whole answer, so each request sees and changes the tables as one step.
  std::lock_guard<std::mutex> lock(storeMutex_);
  return {200, Answer(action, request)};
}

// Runs with storeMutex_ held by Handle. It must use ValueOrZero and SortedRows, never gift(),
// cheat(), record() or leaderboard(), which would lock the same non-recursive mutex again.
std::string WebDatabaseServer::Answer(const std::string& action, const HttpServerRequest& request) {
  const std::string username = request.Field("username").value_or("");
  const auto intField = [&](const char* name) { return util::ParseInt(request.Field(name).value_or("")); };

  if (action == "GetScores") {
    std::string out;
    std::vector<LeaderboardRow> rows = SortedRows();
    if (rows.size() > leaderboardRows) rows.resize(leaderboardRows);
    // Each value is followed by a comma, the last one included: "ann,50,1,bob,40,2,".
    for (const LeaderboardRow& r : rows)
      out += r.name + "," + std::to_string(r.score) + "," + std::to_string(r.country) + ",";
    return out;
  }
  if (action == "AddScore") {
    const std::optional<int> score = intField("score");
    if (!UsableName(username) || !score) return "0";
    // Creates the row on a first score. For a known name, only name and score are assigned, so a
    // country given by SetScore stays.
    LeaderboardRow& row = scores_[username];
    row.name = username;
    row.score = *score;
    return "1";
  }
  // GetPlayerScore answers the empty text here, just as it does for a player without a record.
  if (username.empty()) return action == "GetPlayerScore" ? "" : "0";

  if (action == "CheckGift") return std::to_string(ValueOrZero(gifts_, username));
  if (action == "CheckCheat") return std::to_string(ValueOrZero(cheats_, username));
  if (action == "GiftReset" || action == "CheatKabul") {
    // Only a clear is taken: a client cannot set itself a gift or a flag.
    if (intField(action == "GiftReset" ? "gift" : "cheat") != 0) return "0";
    auto& table = action == "GiftReset" ? gifts_ : cheats_;
    const auto it = table.find(username);
    // "1" means something was cleared: with a gift of 500, the first reset answers "1" and a
    // repeat answers "0".
    if (it == table.end() || it->second <= 0) return "0";
    it->second = 0;
    return "1";
  }
  if (action == "GetPlayerScore") {
    const auto it = records_.find(username);
    if (it == records_.end()) return "";
    std::string out;
    // Here commas only separate, unlike in GetScores, so there is none at the end.
    for (std::size_t i = 0; i < it->second.size(); ++i) out += (i == 0 ? "" : ",") + it->second[i];
    return out;
  }
  // AddMoney
  Record r;
  // Fields are collected in a local record and stored only after the last one passes. One missing
  // or bad field leaves the player's previous record whole.
  for (std::size_t i = 0; i < kRecordFields.size(); ++i) {
    const std::optional<std::string> v = request.Field(kRecordFields[i]);
    if (!v) return "0";
    // These two stay text, so leading zeros and lengths beyond an int survive: "0012" is kept as
    // "0012".
    const bool digitsField = i == 1 || i == 4;
    if (digitsField) {
      if (!Digits(*v)) return "0";
      r[i] = *v;
    } else {
      const std::optional<int> n = util::ParseInt(*v);
      if (!n) return "0";
      // Stores the parsed number written out again, not the client's own text.
      r[i] = std::to_string(*n);
    }
  }
  records_[username] = std::move(r);
  return "1";
}

}  // namespace services
