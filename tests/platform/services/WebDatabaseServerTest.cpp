// The embedded legacy web database over loopback: every action against its store, the credentials,
// a gift paid once, malformed fields, the leaderboard text and scripted answers.
#include "platform/services/WebDatabaseServer.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/platform/services/HttpTestClient.h"

using services::HttpFields;
using services::WebDatabaseServer;

namespace {

// Credentials made up per run, as the deployment's settings would give them.
services::WebDatabaseCredentials RandomCredentials() {
  // Neither value can be empty, and they differ from the first character ("u" plus twelve letters,
  // "p" plus twelve digits). The cases below that swap the two or lengthen the password are
  // therefore wrong on every run.
  std::random_device rd;
  std::string user = "u", password = "p";
  for (int i = 0; i < 12; ++i) user += static_cast<char>('a' + rd() % 26);
  for (int i = 0; i < 12; ++i) password += static_cast<char>('0' + rd() % 10);
  return {user, password};
}

struct WebDatabaseServerTest : ::testing::Test {
  servicestest::HttpTestClient c;
  services::WebDatabaseCredentials credentials = RandomCredentials();
  // Members are initialised in the order they are declared, so credentials has to stay above
  // server, whose initialiser reads it.
  WebDatabaseServer server{credentials};

  void SetUp() override {
    std::string error;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test posts to a server
    // that did not start.
    ASSERT_TRUE(server.Start(error)) << error;
  }
  // Posts the action with the fields and the credentials; "<status> <body>".
  std::string Post(const std::string& action, HttpFields fields, bool withCredentials = true) {
    // fields is the function's own copy, so the caller's list can be posted again. The action goes
    // first and the credentials last, around the fields of the test.
    fields.insert(fields.begin(), {"action", action});
    if (withCredentials) {
      fields.emplace_back("usernameKiln", credentials.username);
      fields.emplace_back("passwordKiln", credentials.password);
    }
    const services::HttpResponse r = c.PostForm(server.url(), fields);
    // A request that got no answer becomes "error ...", which equals none of the expected "200
    // ..." texts, so the failure message shows the transport's reason.
    return r.answered() ? std::to_string(r.status) + " " + r.body : "error " + r.error;
  }
  static HttpFields RecordFields(const WebDatabaseServer::Record& r) {
    HttpFields f;
    // The name at index i belongs to the value at index i. Changing or dropping one entry
    // therefore breaks exactly one known field.
    for (std::size_t i = 0; i < r.size(); ++i) f.emplace_back(WebDatabaseServer::kRecordFields[i], r[i]);
    return f;
  }
};

}  // namespace

TEST_F(WebDatabaseServerTest, AGiftIsAnnouncedThenPaidOnceAndTheCheaterFlagClearsOnce) {
  server.SetGift("1001", 250);
  server.SetCheat("1001", 2);
  EXPECT_EQ(Post("CheckGift", {{"username", "1001"}}), "200 250");
  EXPECT_EQ(Post("CheckGift", {{"username", "2002"}}), "200 0");
  // Only a gift of "0" clears the stored amount. The 500 is answered with 0 and the 250 stays, so
  // the next reset still has something to pay.
  EXPECT_EQ(Post("GiftReset", {{"username", "1001"}, {"gift", "500"}}), "200 0")
      << "a client cannot set itself a gift";
  EXPECT_EQ(server.gift("1001"), 250);
  EXPECT_EQ(Post("GiftReset", {{"username", "1001"}, {"gift", "0"}}), "200 1");
  // The answer tells whether this call did the clearing: the first reset gets 1, and the repeat
  // finds nothing left and gets 0. CheatKabul follows the same pattern below.
  EXPECT_EQ(Post("GiftReset", {{"username", "1001"}, {"gift", "0"}}), "200 0") << "paid once";
  EXPECT_EQ(Post("CheckGift", {{"username", "1001"}}), "200 0");

  EXPECT_EQ(Post("CheckCheat", {{"username", "1001"}}), "200 2");
  EXPECT_EQ(Post("CheatKabul", {{"username", "1001"}, {"cheat", "0"}}), "200 1");
  EXPECT_EQ(Post("CheatKabul", {{"username", "1001"}, {"cheat", "0"}}), "200 0");
  EXPECT_EQ(server.cheat("1001"), 0);
  EXPECT_EQ(Post("CheckGift", {{"username", ""}}), "200 0") << "an empty id reads nobody's record";
}

TEST_F(WebDatabaseServerTest, EveryActionButAddScoreWantsBothCredentials) {
  server.SetGift("1001", 250);
  // In order: a password one character too long, no password, the two values swapped, and no
  // credentials at all.
  const HttpFields wrong[] = {
      {{"usernameKiln", credentials.username}, {"passwordKiln", credentials.password + "x"}},
      {{"usernameKiln", credentials.username}},
      {{"usernameKiln", credentials.password}, {"passwordKiln", credentials.username}},
      {},
  };
  for (const HttpFields& k : wrong) {
    // With the right credentials this request would clear the gift. The 250 still standing after
    // the loop shows that the refused posts changed nothing.
    HttpFields f = {{"username", "1001"}, {"gift", "0"}};
    f.insert(f.end(), k.begin(), k.end());
    EXPECT_EQ(Post("GiftReset", f, false), "403 Access denied");
    EXPECT_EQ(Post("GetScores", k, false), "403 Access denied");
  }
  EXPECT_EQ(server.gift("1001"), 250);
  EXPECT_EQ(Post("AddScore", {{"username", "ali"}, {"score", "7"}}, false), "200 1");
  for (const auto& r : server.requests())
    EXPECT_TRUE(r.query.empty()) << "credentials travel in the body only";

  // Here the configured and the sent values are equal because both are empty. A plain comparison
  // would accept them, so the 403 depends on empty credentials being refused in their own right.
  WebDatabaseServer closed({"", ""});
  std::string error;
  ASSERT_TRUE(closed.Start(error)) << error;
  const services::HttpResponse r = c.PostForm(
      closed.url(), {{"action", "CheckGift"}, {"username", "1"}, {"usernameKiln", ""}, {"passwordKiln", ""}});
  EXPECT_EQ(r.status, 403) << "a server without credentials lets nobody in";
}

TEST_F(WebDatabaseServerTest, ARecordIsStoredWholeAndReadBackInFieldOrder) {
  // The two arguments end up in fields 1 and 4. The first has 21 digits, more than a 64-bit
  // integer holds, so it must come back digit for digit as text.
  WebDatabaseServer::Record r = WebDatabaseServer::ZeroRecord("100001000000000000000", std::string(42, '0'));
  // Each of these fields gets 10 plus its index, so field 0 reads 10 and field 16 reads 26. A
  // value stored in the wrong place would show in the answer.
  for (std::size_t i : {0u, 2u, 3u, 5u, 6u, 16u}) r[i] = std::to_string(10 + i);
  const std::string id = "a&b=c d";  // form metacharacters survive the trip
  // An id that has no record is answered with status 200 and an empty body, not with an error.
  EXPECT_EQ(Post("GetPlayerScore", {{"username", id}}), "200 ");
  HttpFields f = RecordFields(r);
  f.insert(f.begin(), {"username", id});
  EXPECT_EQ(Post("AddMoney", f), "200 1");
  EXPECT_EQ(Post("GetPlayerScore", {{"username", id}}),
            "200 10,100001000000000000000,12,13," + std::string(42, '0') + ",15,16,0,0,0,0,0,0,0,0,0,26");

  // A malformed or missing field stores nothing.
  const struct {
    std::size_t field;
    const char* value;
  } bad[] = {{0, "x"}, {2, "2147483648"}, {1, "10a"}, {4, "-1"}, {16, ""}};
  // Each round spoils one field of a good record: letters in a number, one more than a signed
  // 32-bit integer holds, a letter among digits, a minus sign, and an empty value.
  for (const auto& k : bad) {
    WebDatabaseServer::Record broken = r;
    broken[k.field] = k.value;
    HttpFields g = RecordFields(broken);
    g.insert(g.begin(), {"username", "other"});
    EXPECT_EQ(Post("AddMoney", g), "200 0") << k.field << "=" << k.value;
  }
  HttpFields missing = RecordFields(r);
  // Drops the last field, the one at index 16, so the post is complete except for that.
  missing.pop_back();
  missing.insert(missing.begin(), {"username", "other"});
  EXPECT_EQ(Post("AddMoney", missing), "200 0");
  EXPECT_FALSE(server.record("other"));
  EXPECT_EQ(Post("Nope", {}), "400 unknown action");
}

TEST_F(WebDatabaseServerTest, TheLeaderboardIsBestFirstWithATrailingComma) {
  EXPECT_EQ(Post("GetScores", {}), "200 ");
  // A row is name, score and a second number. AddScore sends no second number: alpha keeps its 3
  // when its score rises to 130, and gamma, new to the table, gets 0.
  server.SetScore("alpha", 120, 3);
  server.SetScore("beta", 95, 7);
  EXPECT_EQ(Post("AddScore", {{"username", "gamma"}, {"score", "95"}}, false), "200 1");
  EXPECT_EQ(Post("AddScore", {{"username", "alpha"}, {"score", "130"}}, false), "200 1");
  // A comma would split a row of the answer, and a tab is a control character. The last name is
  // not valid UTF-8, because 0xC3 must be followed by a continuation byte and "(" is not one.
  for (const char* name : {"a,b", "", "tab\there", "\xC3("})
    EXPECT_EQ(Post("AddScore", {{"username", name}, {"score", "1"}}, false), "200 0") << name;
  EXPECT_EQ(Post("AddScore", {{"username", "delta"}, {"score", "lots"}}, false), "200 0");
  EXPECT_EQ(Post("GetScores", {}), "200 alpha,130,3,beta,95,7,gamma,95,0,");

  WebDatabaseServer small(credentials);
  small.leaderboardRows = 2;
  std::string error;
  ASSERT_TRUE(small.Start(error)) << error;
  // Scores 0 to 4 are stored but the answer is cut to two rows, so only p4 and p3 appear.
  for (int i = 0; i < 5; ++i) small.SetScore("p" + std::to_string(i), i, 1);
  const services::HttpResponse top = c.PostForm(small.url(), {{"action", "GetScores"},
                                                              {"usernameKiln", credentials.username},
                                                              {"passwordKiln", credentials.password}});
  EXPECT_EQ(top.body, "p4,4,1,p3,3,1,");
}

TEST_F(WebDatabaseServerTest, AnyActionsAnswerCanBeScriptedWithoutTouchingTheStore) {
  server.SetGift("1001", 250);
  server.Script("GiftReset", services::ScriptedAnswer::Body("OK"), 1);
  server.Script("CheckGift", services::ScriptedAnswer::Body("250\n"));
  // The scripted answer stands in for the action itself: the client reads OK while the gift stays
  // at 250. That is why the same request, once the single scripted answer is used up, still gets a
  // 1.
  EXPECT_EQ(Post("GiftReset", {{"username", "1001"}, {"gift", "0"}}), "200 OK");
  EXPECT_EQ(server.gift("1001"), 250);
  // Id 9 has no gift, so the 250 can only come from the script, and its newline arrives unchanged.
  EXPECT_EQ(Post("CheckGift", {{"username", "9"}}), "200 250\n");
  EXPECT_EQ(Post("GiftReset", {{"username", "1001"}, {"gift", "0"}}), "200 1");
}
