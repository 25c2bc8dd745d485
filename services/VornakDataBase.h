// The client of the game's legacy web database, which keys the player by the social-network user id
// (FacebookManager::userFacebookID): a copy of the player's record from the server into the save
// store, a developer gift the server announces and pays once, a server-side cheater flag with a forced
// reset of the player's data, and a leaderboard of (name, score, country) rows. Every request is one
// form POST to PHP_path whose field "action" names the operation; the answer is the body as text.
//
// Callers may rely on:
// - No flow starts by itself: the public operations are the entry points (no button of the shipped
//   menu is bound to them but the gift panel's take button, bound to StartGiveGift(giftAmount)).
// - PHP_path must be https (certificates verified by the HTTP client), or plain http to loopback; any
//   other address is refused before anything is sent, with a logged error naming the host only.
// - The two credentials go only into the body of the requests that carry them ("usernameKiln",
//   "passwordKiln"); never into a URL or a log line.
// - A flow keyed by the social user id that finds it empty sends nothing and logs "web database: no
//   social user id, nothing sent".
// - An integer answer is the whole body as a decimal 32-bit integer (white space around it and a sign
//   accepted); any other body (a number beyond 32 bits too) ends the flow without effect. A failed
//   request, an answer other than 2xx, or an empty body ends the record loads and the leaderboard
//   without effect.
// - The gift is paid once: a StartGiveGift while one is in flight sends nothing; the press hides
//   devGiftButton; the cash is credited only on the answer 1.
// - The cheater acceptance answered 1 empties the save store's entries, sends the zero record and
//   quits the application 1 s after its answer.
// - Records apply field by field in table order and stop at the first missing or malformed field
//   (ownership and gun levels: digits only); the plain load writes the level as it comes, the
//   first-load variant applies nothing unless the server's level is above the local one.
// - Leaderboard rows are listed into VornakLeaderboard's row widgets by the rules of the legacy
//   screen; server names are shown with their colour markup escaped.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "services/Score_Class.h"

class VornakDataBase : public engine::Component {
 public:
  static VornakDataBase* Static();

  engine::Ref<ui::Label> scoreText;  // nothing reads or writes it
  std::vector<Score_Class> Scores;
  int score = 100;
  std::string _usernameKiln;
  std::string _passwordKiln;
  std::string usernameField = "Set username...";
  engine::Vec2 scrollPosition{0.f, 0.f};
  bool isMainPanel = true, isUsernamePanel = false, isScorePanel = false, isLoading = false;
  std::string PHP_path;
  int totalMoney = 0, totalGold = 0;
  int silahSayisi = 0;
  std::string inventoryList;
  std::string gunLevelString, gunLevelList;
  int gunLevelInt = 0;
  int playerLevel = 0;
  std::string playerName;
  int countryID = 0, armorLevel = 0, rankLevel = 0;
  bool facebookReward = false;
  int kill = 0, death = 0, win = 0, lost = 0, draw = 0, devGiftCount = 0;  // nothing reads them

  void Awake() override;
  void Start() override {}

  // ---- public operations ----
  void GetPlayerDataFromWeb();
  void StartGiveGift(int giftAmount);
  void CheatKabul();
  void GetLeaderboard();
  void UpdateDatabase() {}
  void FbSonrasiVeriCek() {}

  // ---- other operations ----
  void AddScore(int value);
  void ReportScore(const std::string& username);
  void PrefsHazirla();
  static ui::Rect RectForAllResolations(const ui::Rect& percent);
  static int FontSizeForAllResolations(float size);
  // The ownership digits ("SilahAlindi" + i) and gun levels ("SilahSeviye" + i, two digits each) of
  // every weapon, as an upload would send them.
  std::string OrderInvertory();
  std::string OrderGunLevels();

  // ---- routines ----
  engine::Routine InitDatabase();
  engine::Routine StartFbSonrasiVeriCek();
  engine::Routine CheckGift(std::string username);
  engine::Routine CheckCheat(std::string username);
  engine::Routine LoadPlayerRecord(std::string username);
  engine::Routine LoadPlayerRecordFirst(std::string username);
  engine::Routine StartUpdateDatabase();
  engine::Routine SaveMoneyToWeb();
  void DataReset(const std::string& username);

  // The whole body as a decimal 32-bit integer, or nullopt.
  static std::optional<int> ParseInteger(const std::string& body);
  // Whether requests may go to this address; logs why not.
  static bool AddressAllowed(const std::string& url);
  bool giftInFlight() const { return giftInFlight_; }

 private:
  struct Answer {
    bool done = false;
    services::HttpResponse response;
  };
  // Posts the fields to PHP_path; nullptr (nothing sent) when the address is refused.
  std::shared_ptr<Answer> Post(const services::HttpFields& fields);
  engine::Routine LoadRecord(std::string username, bool firstLoad);
  // Posts the fields and waits: answered 1, logs `paid` and runs `onOne`; another integer, logs
  // `refused`; no integer, nothing.
  engine::Routine PostExpectingOne(services::HttpFields fields, const char* paid, const char* refused,
                                   std::function<void()> onOne);
  engine::Routine GiveGift(std::string username, int amount);
  engine::Routine AcceptCheat(std::string username);
  engine::Routine ResetRecord(std::string username);
  engine::Routine ReadLeaderboard();
  engine::Routine SendScore(std::string username, int value);
  // The social user id, or nullopt (logged) when there is none.
  static std::optional<std::string> UserId();
  static bool NetworkReachable();
  services::HttpFields WithCredentials(services::HttpFields fields) const;
  int WeaponCount() const;
  // Applies record fields [first..] in table order; false at the first that fails.
  bool ApplyRecord(const std::vector<std::string>& fields, bool withLevel);
  void ListLeaderboard();

  bool giftInFlight_ = false;
};
