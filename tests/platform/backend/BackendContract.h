// The backend's contract, written once and run against every way of reaching it: the embedded
// backend (tests/platform/backend) and the backend server process over loopback
// (tests/app/backend_server). Each including file instantiates BackendContract with its factory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/BackendService.h"
#include "platform/backend/SocialToken.h"
#include "tests/platform/backend/BackendWorld.h"

namespace backendtest {

// One way of reaching a backend. SetUp calls make for each test, so a test starts with a backend
// of its own and no accounts left by another.
struct BackendKind {
  std::string name;
  std::function<std::unique_ptr<BackendUnderTest>()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter, where it
// would otherwise dump the object's bytes.
inline void PrintTo(const BackendKind& kind, std::ostream* os) {
  *os << kind.name;
}

// Becomes the last part of the test's name, so a kind's name may hold only letters, digits and
// underscores and must be unique within its instantiation.
inline std::string KindName(const ::testing::TestParamInfo<BackendKind>& info) {
  return info.param.name;
}

inline std::int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace backendtest

// Runs each contract test against the backend kind given as its parameter. Tests act through w(),
// the game client, and use b() for what the client cannot do: signing social tokens and sending
// raw requests.
class BackendContract : public ::testing::TestWithParam<backendtest::BackendKind> {
 protected:
  void SetUp() override {
    backend_ = GetParam().make();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a null
    // backend or world.
    ASSERT_TRUE(backend_);
    world_ = std::make_unique<backendtest::ClientWorld>(*backend_);
  }
  void TearDown() override {
    // The world goes first because it holds a reference to the backend.
    world_.reset();
    backend_.reset();
  }
  backendtest::ClientWorld& w() { return *world_; }
  backendtest::BackendUnderTest& b() { return *backend_; }
  // Signs with the key of the backend under test. A negative expiresIn gives a correctly signed
  // token that has already expired.
  std::string Token(const std::string& socialUser, std::int64_t expiresIn = 3600) {
    return backend::SocialToken::Sign(b().SocialKey(), socialUser, backendtest::UnixNow() + expiresIn);
  }

  std::unique_ptr<backendtest::BackendUnderTest> backend_;
  std::unique_ptr<backendtest::ClientWorld> world_;
};

using backend::DataEntry;
using backend::ErrorCode;
using backend::Permission;

TEST_P(BackendContract, RegisteredAccountLogsInAndAWrongPasswordChangesNothing) {
  const auto reg = w().Register("ali", "s3cret-pass");
  ASSERT_TRUE(reg.ok()) << reg.error.message;
  EXPECT_EQ(reg.value->playerId.size(), 16u);
  EXPECT_EQ(reg.value->sessionToken.size(), 64u);
  EXPECT_TRUE(reg.value->newlyCreated);
  EXPECT_TRUE(w().client().IsLoggedIn());

  const auto again = w().Login("ali", "s3cret-pass");
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value->playerId, reg.value->playerId);
  EXPECT_FALSE(again.value->newlyCreated);
  // A second login keeps the player id but opens a session with a token of its own.
  EXPECT_NE(again.value->sessionToken, reg.value->sessionToken);

  // A wrong password and an unknown name read the same; neither changes the account.
  for (const auto& [user, password] : {std::pair{"ali", "wrong-pass"}, std::pair{"nobody", "s3cret-pass"}}) {
    const auto bad = w().Login(user, password);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error.code, 1003);
    EXPECT_EQ(bad.error.name, "InvalidUsernameOrPassword");
    // The error message must not repeat the password that was tried; the log is checked for the
    // same below.
    EXPECT_EQ(bad.error.message.find(password), std::string::npos);
  }
  EXPECT_TRUE(w().Login("ali", "s3cret-pass").ok());
  EXPECT_FALSE(w().engine().log().Contains("wrong-pass"));
  EXPECT_FALSE(w().engine().log().Contains("s3cret-pass"));
}

TEST_P(BackendContract, UserNamesAndDisplayNamesAreUnique) {
  ASSERT_TRUE(w().Register("ali", "password1").ok());
  const auto taken = w().Register("ali", "password2");
  EXPECT_EQ(taken.error.code, 1009);
  EXPECT_EQ(taken.error.name, "UsernameNotAvailable");
  // The refused attempt used password2, so a login with password1 shows that the stored password
  // was not replaced.
  EXPECT_TRUE(w().Login("ali", "password1").ok()) << "the refused registration changed the account";

  const std::string ali = w().client().login()->playerId;
  ASSERT_TRUE(w().SetDisplayName("Ace").ok());
  EXPECT_TRUE(w().SetDisplayName("Ace").ok()) << "an account's own name is not taken";
  ASSERT_TRUE(w().Register("veli", "password3").ok());
  // The client is now logged in as veli, and Ace belongs to ali. Display names are compared
  // without regard to case, so the three spellings are refused alike.
  for (const char* name : {"Ace", "ACE", "ace"}) {
    const auto r = w().SetDisplayName(name);
    EXPECT_EQ(r.error.code, 1058) << name;
    EXPECT_EQ(r.error.name, "NameNotAvailable");
  }
  const auto found = w().Account("aCe");
  ASSERT_TRUE(found.ok());
  // The lookup ignores case as well, but the answer carries the name as it was set: "aCe" finds
  // "Ace".
  EXPECT_EQ(found.value->playerId, ali);
  EXPECT_EQ(found.value->displayName, "Ace");
  EXPECT_EQ(w().Account("Nobody").error.code, 1001);
  EXPECT_EQ(w().SetDisplayName(std::string(26, 'x')).error.code, 1059);
}

TEST_P(BackendContract, OnlyTokensSignedWithTheSettingsKeyLogIn) {
  const auto first = w().Social(Token("social-7"), true);
  ASSERT_TRUE(first.ok()) << first.error.message;
  EXPECT_TRUE(first.value->newlyCreated);
  // The same social user comes back to the same account. Asking for creation makes an account just
  // the first time.
  const auto second = w().Social(Token("social-7"), true);
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.value->playerId, first.value->playerId);
  EXPECT_FALSE(second.value->newlyCreated);

  // This key has the right length and the wrong content, so the refusal comes from the signature
  // and not from the key's size.
  const std::string otherKey(backend::SocialToken::kKeyBytes, 'k');
  std::string tampered = Token("social-7");
  // Picks a letter that differs from the one already there, so the token is certain to change.
  tampered[6] = tampered[6] == 'A' ? 'B' : 'A';
  const struct {
    const char* what;
    std::string token;
  } refused[] = {
      {"forged with another key",
       backend::SocialToken::Sign(otherKey, "social-7", backendtest::UnixNow() + 3600)},
      {"expired", Token("social-7", -10)},
      {"payload changed", tampered},
      {"not a token", "EAAB-some-access-token"},
      {"empty", ""},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    const auto r = w().Social(c.token, true);
    // The different faults share one code and name, so the answer does not tell the caller which
    // check failed.
    EXPECT_EQ(r.error.code, 1080);
    EXPECT_EQ(r.error.name, "InvalidSocialToken");
  }
  // This token is valid, so the code is that of an unknown account, 1001, and not the 1080 of a
  // bad token.
  EXPECT_EQ(w().Social(Token("social-8"), false).error.code, 1001) << "no account is made unless asked";
}

TEST_P(BackendContract, PrivateKeysAreTheOwnersAloneAndReadsReturnOnlyKeysThatExist) {
  ASSERT_TRUE(w().Register("owner", "password1").ok());
  const std::string owner = w().client().login()->playerId;
  ASSERT_TRUE(
      w().Write({{"username", "Owner", Permission::Public}, {"playerData0", "[1]", Permission::Private}})
          .ok());
  // No player id means the caller's own data. playerData1 was never written and is left out
  // without an error: three keys asked for, two returned.
  const auto own = w().Read(std::nullopt, {"username", "playerData0", "playerData1"});
  ASSERT_TRUE(own.ok());
  ASSERT_EQ(own.value->entries.size(), 2u);
  EXPECT_EQ(own.value->Find("playerData0")->value, "[1]");
  EXPECT_EQ(own.value->Find("playerData0")->permission, Permission::Private);

  // Registering moves the client to the new account's session, so the next read is made by a
  // stranger to the owner. The private key is left out silently, just like a missing one.
  ASSERT_TRUE(w().Register("reader", "password2").ok());
  const auto theirs = w().Read(owner, {"username", "playerData0"});
  ASSERT_TRUE(theirs.ok());
  ASSERT_EQ(theirs.value->entries.size(), 1u);
  EXPECT_EQ(theirs.value->entries[0].key, "username");
  EXPECT_EQ(theirs.value->entries[0].value, "Owner");
  EXPECT_EQ(w().Read(std::string("NOSUCHPLAYER0000"), {"username"}).error.code, 1001);
}

TEST_P(BackendContract, WritesOverTheLimitsAreRefusedWhole) {
  ASSERT_TRUE(w().Register("writer", "password1").ok());
  std::vector<DataEntry> eleven;
  // Eleven entries are one over the limit. After pop_back, k0 to k9 remain and the same write is
  // accepted.
  for (int i = 0; i < 11; ++i) eleven.push_back({"k" + std::to_string(i), "v", Permission::Private});
  EXPECT_EQ(w().Write(eleven).error.code, 1110);
  eleven.pop_back();
  EXPECT_TRUE(w().Write(eleven).ok()) << "10 keys fit one write";

  const std::string longest(9999, 'x');
  // 9999 characters is the longest value accepted, and b is one longer. The entry for a is valid
  // and comes first, so finding a absent later proves that the write is refused as a whole.
  EXPECT_EQ(w().Write({{"a", "changed", Permission::Private}, {"b", longest + "x", Permission::Private}})
                .error.code,
            1111);
  EXPECT_TRUE(w().Write({{"b", longest, Permission::Private}}).ok());
  const auto read = w().Read(std::nullopt, {"a", "b", "k0"});
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value->Find("b")->value, longest);
  EXPECT_EQ(read.value->Find("a"), nullptr) << "a refused write stored part of itself";
  EXPECT_EQ(w().Write({{"bad key", "v", Permission::Private}}).error.code, 1112);
}

TEST_P(BackendContract, CurrenciesAddAndSubtractAndNeverGoBelowZero) {
  ASSERT_TRUE(w().Register("payer", "password1").ok());
  EXPECT_EQ(w().Add("GD", 100).value, 100);
  // Each answer carries the new balance: 100 - 30 = 70.
  EXPECT_EQ(w().Subtract("GD", 30).value, 70);
  EXPECT_EQ(w().Add("DD", 5).value, 5);
  // One more than the balance of 70. The refusal leaves it untouched, as Balances() shows below.
  const auto tooMuch = w().Subtract("GD", 71);
  EXPECT_EQ(tooMuch.error.code, 1122);
  EXPECT_EQ(w().Add("XX", 1).error.code, 1120);
  EXPECT_EQ(w().Add("GD", 0).error.code, 1121);
  // Amounts must be positive, so a negative Add cannot serve as a subtraction that skips the
  // balance check.
  EXPECT_EQ(w().Add("GD", -5).error.code, 1121);
  EXPECT_EQ(w().Balances(), (std::map<std::string, std::int64_t>{{"DD", 5}, {"GD", 70}}));

  w().client().ForgetAllCredentials();
  EXPECT_EQ(w().Add("GD", 1).error.code, 1074) << "no session, no post";
}

TEST_P(BackendContract, OddCharactersPassTheSqlLayerAsPlainText) {
  // Quotes, an SQL statement, a backslash, LIKE wildcards and multi-byte UTF-8: text that would
  // break or change a query if it were pasted into one.
  const std::string names[] = {
      "o'brien",      "say \"hi\"", "x'); DROP TABLE accounts; --", "back\\slash", "100%_done",
      "Çağrı Şimşek", "日本語",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto reg = w().Register(name, "pass'word\"1");
    ASSERT_TRUE(reg.ok()) << reg.error.message;
    ASSERT_TRUE(w().Login(name, "pass'word\"1").ok());
    // substr counts bytes. The SQL text, 28 bytes, is cut to 20, which keeps it under the display
    // name limit; the two non-ASCII names are 17 and 9 bytes long, so no character is split. A
    // longer non-ASCII name added here could be.
    const std::string display = name.substr(0, 20);
    ASSERT_TRUE(w().SetDisplayName(display).ok());
    const auto found = w().Account(display);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value->playerId, reg.value->playerId);
    // Values, unlike user names, may hold control characters, and must come back byte for byte.
    ASSERT_TRUE(w().Write({{"note", name + "\n\t{\"json\":1}", Permission::Public}}).ok());
    EXPECT_EQ(w().Read(std::nullopt, {"note"}).value->entries.at(0).value, name + "\n\t{\"json\":1}");
  }
  EXPECT_EQ(w().Register("bad\nname", "password1").error.code, 1007) << "control characters are refused";
  EXPECT_TRUE(w().Login(names[0], "pass'word\"1").ok()) << "the tables are still there";
}

TEST_P(BackendContract, MalformedRequestsGetAClearErrorAndChangeNothing) {
  const auto reg = w().Register("solid", "password1");
  ASSERT_TRUE(reg.ok());
  const std::string session = reg.value->sessionToken;
  ASSERT_TRUE(w().Add("GD", 10).ok());
  // A body that is not a JSON object gives 1100. An amount that is missing, a string, a fraction
  // or too large for 64 bits gives 1121, and an unknown operation 1102.
  const struct {
    const char* op;
    std::string body;
    int code;
  } cases[] = {
      {"AddUserVirtualCurrency", "not json", 1100},
      {"AddUserVirtualCurrency", "[1, 2]", 1100},
      {"AddUserVirtualCurrency", R"({"currency": "GD"})", 1121},
      {"AddUserVirtualCurrency", R"({"currency": "GD", "amount": "5"})", 1121},
      {"AddUserVirtualCurrency", R"({"currency": "GD", "amount": 5.5})", 1121},
      {"AddUserVirtualCurrency", R"({"currency": "GD", "amount": 99999999999999999999})", 1121},
      {"UpdateUserData", R"({"data": [{"key": "a", "value": 1, "permission": "Public"}]})", 1000},
      {"UpdateUserData", R"({"data": [{"key": "a", "value": "v", "permission": "Everyone"}]})", 1000},
      {"RegisterUser", R"({"username": "solid2"})", 1008},
      {"NoSuchOperation", "{}", 1102},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + c.body);
    const auto [status, body] = b().Raw(c.op, session, c.body);
    EXPECT_GE(status, 400);
    // Parsing with exceptions off gives a discarded value for bad JSON, so a wrong reply fails the
    // next assertion with its text and does not throw.
    const auto j = nlohmann::json::parse(body, nullptr, false);
    ASSERT_TRUE(j.is_object()) << body;
    EXPECT_EQ(j.value("code", 0), c.code) << body;
    EXPECT_FALSE(j.value("errorMessage", "").empty());
  }
  const auto [status, body] = b().Raw("GetUserVirtualCurrency", "0123", "{}");
  EXPECT_EQ(status, 401) << "a made-up session is refused";
  // One byte over the largest body, so the size limit itself is tested.
  const std::string huge(backend::BackendService::kMaxBodyBytes + 1, ' ');
  const auto [hugeStatus, hugeBody] = b().Raw("UpdateUserData", session, huge);
  EXPECT_EQ(hugeStatus, 413);
  EXPECT_EQ(nlohmann::json::parse(hugeBody, nullptr, false).value("code", 0), 1101) << hugeBody;
  // Still the 10 added at the start: none of the malformed additions changed the balance.
  EXPECT_EQ(w().Balances().at("GD"), 10);
  EXPECT_FALSE(w().Login("solid2", "whatever").ok());
}
