// The legacy web-database client of the menu against the embedded server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "economy/GiftFromDeveloper.h"
#include "match/PlayerInfo.h"
#include "platform/engine/Application.h"
#include "platform/services/Device.h"
#include "platform/services/HttpClient.h"
#include "platform/services/WebDatabaseServer.h"
#include "platform/ui/Sprite.h"
#include "services/CheatControl.h"
#include "services/VornakDataBase.h"
#include "services/VornakLeaderboard.h"
#include "tests/services/SocialMenu.h"

namespace {

using services::ScriptedAnswer;
using services::WebDatabaseServer;
using servicestest::SocialMenu;

// Fixture that points the menu's client at a real server on loopback. Requests leave while frames
// are stepped and are answered on the server's own threads, so tests wait on conditions through
// Until() and Run() rather than counting frames. Answers come either from the server's own data
// (SetGift, SetCheat, SetRecord) or from a body scripted with Answer().
class VornakDataBaseTest : public SocialMenu {
 protected:
  // Made up here, as the deployment's settings would give them.
  services::WebDatabaseCredentials credentials{"kilnuserabcdefghij", "Pw0rd1234567890"};
  // Declared after credentials, because members are initialised in declaration order and the
  // server is built from them.
  WebDatabaseServer server{credentials};
  VornakDataBase* client = nullptr;
  static constexpr const char* kUser = "4242";

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    OpenMenu();
    client = VornakDataBase::Static();
    ASSERT_TRUE(client);
    // The address is taken from the running server, and both sides get the same credentials. A
    // client with a different password is refused, as the last fixture test shows.
    client->PHP_path = server.url();
    client->_usernameKiln = credentials.username;
    client->_passwordKiln = credentials.password;
    FacebookManager::Instance()->IsLoggedIn = true;
    // StartGiveGift() and CheatKabul() take no id and send nothing when this one is empty or
    // unset.
    FacebookManager::Instance()->userFacebookID = kUser;
  }
  void TearDown() override { server.Stop(); }

  // Frames until `done` holds, for at most 5 s of wall-clock time (the server answers on its threads).
  bool Until(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < limit) e.Step(kFrame);
    // Asks once more, so a condition that came true in the last frame counts even if the time
    // limit has passed.
    return done();
  }
  // Runs a flow and lets `requests` requests reach the server and their answers come back.
  void Run(engine::Routine flow, std::size_t requests = 1) {
    // The flow is captured by reference and moved into StartRoutine. That holds because the other
    // overload calls the lambda exactly once, before this function returns.
    Run([&] { client->StartRoutine(std::move(flow)); }, requests);
  }
  void Run(const std::function<void()>& start, std::size_t requests = 1) {
    // Counted before the start, so requests from earlier steps of the same test are not taken for
    // the new ones.
    const std::size_t before = server.requests().size();
    start();
    ASSERT_TRUE(Until([&] {
      // Both halves are needed: the count shows that the server got the requests, and pending()
      // that the client has no answer outstanding.
      return server.requests().size() >= before + requests && services::HttpClient::Current().pending() == 0;
    }));
    // A few more frames let the waiting routine resume and apply its answer before the test looks
    // at the result.
    e.StepFor(0.1f, kFrame);
  }
  void Answer(const std::string& action, const std::string& body) {
    server.ClearScripts();
    server.Script(action, ScriptedAnswer::Body(body));
  }
  GiftFromDeveloper* Gift() { return GiftFromDeveloper::Static(); }
  PlayerInfo& Row(int i) { return *VornakLeaderboard::Static()->playerInfos[i]; }
  // Builds a 17-field record. The tests rely on field 1 (one ownership digit per weapon, here
  // 1,0,1,1,0 for weapons 0 to 4), field 2 (level), field 5 (21, stored as "Kills_Stat") and field
  // 9 (stored as "DoubleKillStat").
  static WebDatabaseServer::Record Record(const std::string& level, const std::string& field9 = "3") {
    return {"500",
            "101100000000000000000",
            level,
            "40",
            std::string(42, '0'),
            "21",
            "2",
            "4",
            "9",
            field9,
            "1",
            "0",
            "0",
            "5",
            "6",
            "7",
            "1"};
  }
};

}  // namespace

TEST_F(VornakDataBaseTest, TheGiftCheckReadsTheWholeBodyAsA32BitInteger) {
  struct Case {
    const char* body;
    int amount;  // 0: no gift announced
  };
  // Surrounding white space and a plus sign are accepted, while zero, negative numbers and text
  // announce nothing. 4294967546 is 2^32 + 250, so a parser that wrapped to 32 bits would announce
  // 250 instead of 0.
  const Case cases[] = {{"0", 0},      {"-3", 0},         {"250", 250}, {"250\n", 250},
                        {" +75 ", 75}, {"4294967546", 0}, {"OK", 0},    {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Amount and button are reset for each case, or a gift from the case before could pass for
    // this one's result.
    Gift()->giftAmount = 0;
    Gift()->devGiftButton->SetActive(false);
    Answer("CheckGift", c.body);
    Run(client->CheckGift(kUser));
    EXPECT_EQ(Gift()->giftAmount, c.amount);
    EXPECT_EQ(Gift()->devGiftButton->activeSelf(), c.amount > 0);
  }
}

TEST_F(VornakDataBaseTest, TheDeveloperGiftIsPaidOnceWhateverThePlayerPresses) {
  server.SetGift(kUser, 300);
  Run(client->CheckGift(kUser));
  ASSERT_EQ(Gift()->giftAmount, 300);
  ASSERT_TRUE(Gift()->devGiftButton->activeSelf());

  const int cash = Saved("TotalCoin");
  const std::size_t before = server.requests().size();
  client->StartGiveGift(Gift()->giftAmount);
  EXPECT_FALSE(Gift()->devGiftButton->activeSelf()) << "hidden at the press";
  // giftInFlight() stays true until the answer is handled, and a press in that time sends nothing.
  // Two presses therefore make one request and add 300, not 600.
  client->StartGiveGift(Gift()->giftAmount);  // a second press while the first is out
  ASSERT_TRUE(Until([&] { return !client->giftInFlight(); }));
  EXPECT_EQ(server.requests().size(), before + 1);
  EXPECT_EQ(Saved("TotalCoin") - cash, 300);
  EXPECT_TRUE(Logged("Gift verildi"));

  // The amount passed in does not decide the payment. The server now answers 0, so the total gain
  // stays at 300 although 300 is asked for again.
  client->StartGiveGift(300);  // the server has cleared it: answered 0
  ASSERT_TRUE(Until([&] { return !client->giftInFlight(); }));
  EXPECT_EQ(Saved("TotalCoin") - cash, 300);
  EXPECT_TRUE(Logged("Gift verilemedi hata"));
}

TEST_F(VornakDataBaseTest, AnAcceptedCheaterFlagWipesTheStoreSendsTheZeroRecordAndQuits) {
  server.SetCheat(kUser, 1);
  Run(client->CheckCheat(kUser));
  EXPECT_TRUE(CheatControl::Static()->cheaterEkrani->activeSelf());

  // Gives the store an entry to lose. Reading it later with a default of -1 tells a deleted entry
  // from one set to 0.
  Save("TotalCoin", 900);
  client->CheatKabul();
  // Waits for the stored record and for the client's answer, since the delay before quitting runs
  // from the answer.
  ASSERT_TRUE(Until(
      [&] { return server.record(kUser).has_value() && services::HttpClient::Current().pending() == 0; }));
  EXPECT_EQ(Saved("TotalCoin", -1), -1) << "the store's entries are gone";
  const auto record = *server.record(kUser);
  EXPECT_EQ(record[1], "100001000000000000000");
  EXPECT_EQ(record[4], std::string(42, '0'));
  EXPECT_FALSE(e.isQuitting());
  e.StepFor(1.2f, kFrame);
  EXPECT_TRUE(e.isQuitting()) << "1 s after the answer";
}

TEST_F(VornakDataBaseTest, RecordsApplyFieldByFieldAndTheFirstLoadKeepsANewerLocalLevel) {
  struct Case {
    const char* what;
    WebDatabaseServer::Record record;
    bool firstLoad;
    int localLevel;
    int level;           // "PlayerLVL" after
    int owned[5];        // "SilahAlindi" 0..4 after (-1: untouched)
    int kills, doubles;  // "Kills_Stat", "DoubleKillStat" after (-1: untouched)
  };
  // On a first load the levels are compared before anything is applied. Local 15 against server 12
  // keeps 15 and leaves weapons and statistics alone, while server 20 brings in the whole record.
  // A plain load takes 12 even over 15. With "x" in field 9, the fields before it stay applied, so
  // kills are 21 but double kills remain -1.
  const std::vector<Case> cases = {
      {"plain: the server's lower level as it comes", Record("12"), false, 15, 12, {1, 0, 1, 1, 0}, 21, 3},
      {"first load: a newer local level wins", Record("12"), true, 15, 15, {-1, -1, -1, -1, -1}, -1, -1},
      {"first load: a higher server level", Record("20"), true, 15, 20, {1, 0, 1, 1, 0}, 21, 3},
      {"a malformed field 9 stops there", Record("12", "x"), false, 15, 12, {1, 0, 1, 1, 0}, 21, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e.log().Clear();
    // An empty store is what lets -1 mean "untouched" in the checks below.
    SaveManager::DeleteAll();
    Save("PlayerLVL", c.localLevel);
    server.SetRecord(kUser, c.record);
    Run(c.firstLoad ? client->LoadPlayerRecordFirst(kUser) : client->LoadPlayerRecord(kUser));
    EXPECT_EQ(Saved("PlayerLVL"), c.level);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Saved("SilahAlindi" + std::to_string(i), -1), c.owned[i]) << i;
    EXPECT_EQ(Saved("Kills_Stat", -1), c.kills);
    EXPECT_EQ(Saved("DoubleKillStat", -1), c.doubles);
  }

  // An ownership text broken at weapon 4: weapons 0 to 3 applied, nothing after.
  SaveManager::DeleteAll();
  // The scripted body replaces the server's stored record. Digits 1,0,1,1 are saved before the "x"
  // stops the load, so level 7 in the next field is never reached.
  Answer("GetPlayerScore", "1,1011x,7,0," + std::string(42, '0') + ",5,6,7");
  Run(client->LoadPlayerRecord(kUser));
  EXPECT_EQ(Saved("SilahAlindi3", -1), 1);
  EXPECT_EQ(Saved("SilahAlindi4", -1), -1);
  EXPECT_EQ(Saved("PlayerLVL", -1), -1);
}

TEST_F(VornakDataBaseTest, TheLeaderboardFollowsTheLegacyLengthAndRowRules) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> names;  // rows listed, in order
  };
  // A row is name, score and country. The last character of the body is always dropped: normally
  // the trailing comma, but without one it is the 7 of "beta,95,7", which leaves beta without a
  // country and unlisted. The single triple has 26 characters, so it is turned down for its row
  // count and not for its length.
  const std::vector<Case> cases = {
      {"two rows with the trailing comma", "alpha,120,3,beta,95,7,", {"alpha", "beta"}},
      {"without it the last country loses its digit", "alpha,120,3,beta,95,7", {"alpha"}},
      {"shorter than 20 characters", "al,1,3,be,9,7,", {}},
      {"one triple only", "averyveryverylongname,1,2,", {}},
      {"a score that is no number ends the list", "alpha,120,3,beta,x,7,gamma,5,1,", {"alpha"}},
      {"markup in a name is shown as text", "[ff0000]red[-],120,3,beta,95,7,", {"[ff0000]red[-]", "beta"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The dash marks all ten rows as unwritten, so a row the client did not touch can be
    // recognised.
    for (int i = 0; i < 10; ++i) Row(i).name->setText("-");
    Answer("GetScores", c.body);
    Run([this] { client->GetLeaderboard(); });
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(Row(static_cast<int>(i)).name->plainText(), c.names[i]);
      EXPECT_EQ(Row(static_cast<int>(i)).rank->text(), std::to_string(i + 1));
    }
    if (c.names.empty()) {
      EXPECT_EQ(Row(0).name->text(), "-");
    }
    EXPECT_EQ(Row(static_cast<int>(c.names.size())).name->text(), "-") << "rows beyond keep their text";
  }
  // These still show the last case above, where beta's country 7 names the flag sprite and its
  // score 95 fills the kill label.
  EXPECT_EQ(Row(1).flag->spriteName(), "7");
  EXPECT_EQ(Row(1).kill->text(), "95");

  // More rows than widgets: nothing is shown.
  std::string eleven;
  // Eleven rows against ten widgets: all eleven are parsed into Scores, yet not even the first is
  // drawn.
  for (int i = 0; i < 11; ++i) eleven += "p" + std::to_string(i) + "," + std::to_string(100 - i) + ",1,";
  for (int i = 0; i < 10; ++i) Row(i).name->setText("-");
  Answer("GetScores", eleven);
  Run([this] { client->GetLeaderboard(); });
  EXPECT_EQ(client->Scores.size(), 11u);
  EXPECT_EQ(Row(0).name->text(), "-");
}

TEST_F(VornakDataBaseTest, NothingIsSentWithoutNetworkAUserIdOrASafeAddress) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::function<void()> flow;
    const char* logged;
  };
  // An unchanged request count does not tell why nothing went out, so three cases also expect the
  // log line that gives the reason. A null one skips that check.
  const std::vector<Case> cases = {
      {"no network",
       [] { services::Device::Current().setInternetReachability(services::Reachability::NotReachable); },
       [this] { client->StartRoutine(client->CheckGift(kUser)); }, nullptr},
      {"an empty user id", [] { FacebookManager::Instance()->userFacebookID = ""; },
       [this] { client->StartGiveGift(100); }, "no social user id, nothing sent"},
      {"no user id", [] { FacebookManager::Instance()->userFacebookID.reset(); },
       [this] { client->CheatKabul(); }, "no social user id, nothing sent"},
      {"plain http to another host", [this] { client->PHP_path = "http://db.torvo.example/kiln.php"; },
       [this] { client->GetLeaderboard(); }, "refusing plain http to db.torvo.example"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = server.requests().size();
    c.setUp();
    c.flow();
    e.StepFor(1.f, kFrame);
    EXPECT_EQ(server.requests().size(), before);
    if (c.logged) {
      EXPECT_TRUE(Logged(c.logged));
    }
  }
  EXPECT_FALSE(Logged(credentials.password));
}

TEST_F(VornakDataBaseTest, FieldsArriveAsTypedAndTheCredentialsOnlyInTheBody) {
  // Each special character would change the id if it were sent unencoded: "&" would end the field,
  // "+" would be read as a space and "%26" as "&".
  const std::string id = "a&b=c+d %26";
  FacebookManager::Instance()->userFacebookID = id;
  server.SetGift(id, 40);
  Run(client->CheckGift(id));
  EXPECT_EQ(Gift()->giftAmount, 40) << "the server found the record of the id as typed";
  const auto requests = server.requests();
  ASSERT_FALSE(requests.empty());
  const auto& last = requests.back();
  EXPECT_EQ(last.Field("username"), id);
  EXPECT_EQ(last.Field("passwordKiln"), credentials.password);
  EXPECT_TRUE(last.query.empty());
  EXPECT_EQ(last.path.find(credentials.password), std::string::npos);
  for (const auto& entry : e.log().entries()) {
    EXPECT_EQ(entry.text.find(credentials.password), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find(credentials.username), std::string::npos) << entry.text;
  }

  server.ClearScripts();
  // The gift of 40 is still on the server, as checking does not clear it, so an amount of 0 can
  // only come from the refusal.
  client->_passwordKiln = "wrong";
  Gift()->giftAmount = 0;
  Run(client->CheckGift(id));
  EXPECT_EQ(Gift()->giftAmount, 0) << "refused by the server: no integer, no effect";
}

TEST(VornakDataBase, FontSizeScalesWithTheScreenWidth) {
  engine::Engine e;
  engine::Screen::SetResolution(1280, 720);
  EXPECT_EQ(VornakDataBase::FontSizeForAllResolations(40.f), 27);
  // The numbers are percentages of the screen: 10% and 25% of 1280 give 128 and 320, 50% and 10%
  // of 720 give 360 and 72.
  const ui::Rect r = VornakDataBase::RectForAllResolations({10.f, 50.f, 25.f, 10.f});
  EXPECT_FLOAT_EQ(r.x, 128.f);
  EXPECT_FLOAT_EQ(r.y, 360.f);
  EXPECT_FLOAT_EQ(r.width, 320.f);
  EXPECT_FLOAT_EQ(r.height, 72.f);
}
