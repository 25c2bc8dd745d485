// The embedded legacy web database: one server script on 127.0.0.1 (a port the system picks) that
// takes form posts whose field "action" names the operation, over an in-memory store of player
// records keyed by the player's social-network user id, waiting gifts, cheater flags and a
// leaderboard. The game or a test starts it and points the web-database client at url().
//
// The actions, their fields and answers (answers are plain text; K = the fields "usernameKiln" and
// "passwordKiln", the two shared credentials):
//   "CheckGift"       username, K                  the waiting gift in cash ("0" when none)
//   "GiftReset"       username, K, gift = 0        "1" when it cleared a waiting gift, else "0": a
//                                                  gift is paid once
//   "CheckCheat"      username, K                  the cheater flag ("0" when none)
//   "CheatKabul"      username, K, cheat = 0       "1" when it cleared a set flag, else "0"
//   "AddMoney"        username, K, the 17 record fields of kRecordFields
//                                                  "1": the record is stored whole; "0": a field is
//                                                  missing or malformed, nothing is stored
//   "GetPlayerScore"  username, K                  the record: its 17 fields joined by ",", in
//                                                  kRecordFields order; empty for an unknown player
//   "GetScores"       K                            "name,score,country," per leaderboard row, best
//                                                  score first (ties by name), at most leaderboardRows;
//                                                  empty without rows
//   "AddScore"        username, score              "1": that row's score is set (a new row's country
//                                                  is 0); "0" for a name of no use in a row (empty,
//                                                  over 64 bytes, broken UTF-8, a comma or a control
//                                                  character); no credentials
//
// Callers may rely on:
// - Every action but "AddScore" first checks both credentials against the ones the server was made
//   with (compared in constant time); a missing or wrong one gets 403 "Access denied" and changes
//   nothing (so does every one, when the server was made with an empty credential). They come from
//   the caller's settings; the server never logs or answers them.
// - Integer fields are decimal 32-bit numbers (a sign and blanks around them accepted); "inventory"
//   and "gunLevel" are decimal digits only (at most 256). An action with a missing or malformed field
//   gets "0" and changes nothing; an unknown action or a request that is no form POST gets 400.
// - Every action runs whole under one lock: two clients never see half an update.
// - Any answer can be scripted per action (LoopbackHttpServer's scripts, keyed by the "action"
//   field); a scripted answer replaces the service and changes nothing in the store.
#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LoopbackHttpServer.h"

namespace services {

struct WebDatabaseCredentials {
  std::string username;
  std::string password;
};

class WebDatabaseServer : public LoopbackHttpServer {
 public:
  // The fields of a player record, in the order "AddMoney" names them and "GetPlayerScore" answers.
  static constexpr std::array<const char*, 17> kRecordFields = {
      "score",      "inventory", "playerLevel", "gold",  "gunLevel", "killCount", "armor", "rank", "death",
      "doubleKill", "triple",    "quadro",      "penta", "head",     "win",       "lose",  "draw"};
  static constexpr const char* kPath = "/webdatabase.php";
  using Record = std::array<std::string, 17>;

  struct LeaderboardRow {
    std::string name;
    int score = 0;
    int country = 0;
    bool operator==(const LeaderboardRow&) const = default;
  };

  explicit WebDatabaseServer(WebDatabaseCredentials credentials);
  ~WebDatabaseServer() override;

  std::string url() const { return origin() + kPath; }
  std::size_t leaderboardRows = 10;  // set before Start()

  // ---- the store, for tests and the game's seed ----
  void SetRecord(const std::string& username, Record record);
  std::optional<Record> record(const std::string& username) const;
  void SetGift(const std::string& username, int cash);
  int gift(const std::string& username) const;
  void SetCheat(const std::string& username, int flag);
  int cheat(const std::string& username) const;
  void SetScore(const std::string& name, int score, int country);
  std::vector<LeaderboardRow> leaderboard() const;  // in answer order, all rows

  // A record of zeros with the given ownership and gun-level digits.
  static Record ZeroRecord(const std::string& inventory, const std::string& gunLevels);

 protected:
  HttpServerReply Handle(const HttpServerRequest& request) override;
  std::string ScriptKey(const HttpServerRequest& request) const override;

 private:
  bool CredentialsMatch(const HttpServerRequest& request) const;
  std::string Answer(const std::string& action, const HttpServerRequest& request);
  std::vector<LeaderboardRow> SortedRows() const;  // under storeMutex_

  WebDatabaseCredentials credentials_;
  mutable std::mutex storeMutex_;
  std::map<std::string, Record> records_;
  std::map<std::string, int> gifts_;
  std::map<std::string, int> cheats_;
  std::map<std::string, LeaderboardRow> scores_;
};

}  // namespace services
