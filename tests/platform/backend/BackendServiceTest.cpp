// What only the service's own tables show: what is stored for a password and a session, how long a
// session lives, and that the database keeps everything across a restart.
#include "platform/backend/BackendService.h"

#include <gtest/gtest.h>

#include "platform/backend/LocalBackend.h"
#include "tests/support/TempDir.h"

using backend::BackendService;

namespace {

// Unwraps a successful reply and records a failure if its code is not 0. A reply without data
// gives a null value, so the function also serves as a plain success check.
nlohmann::json Data(const backend::BackendReply& r) {
  const auto j = nlohmann::json::parse(r.body);
  EXPECT_EQ(j.value("code", -1), 0) << r.body;
  return j.contains("data") ? j["data"] : nlohmann::json();
}

// Opens a service, in memory unless a path is given. The clock is captured by pointer: a test
// moves time by changing its variable, which must outlive the service.
std::unique_ptr<BackendService> Open(std::int64_t* clock = nullptr, const std::string& path = ":memory:") {
  BackendService::Options o;
  o.databasePath = path;
  if (clock) o.clock = [clock] { return *clock; };
  std::string error;
  auto s = BackendService::Open(std::move(o), &error);
  EXPECT_TRUE(s) << error;
  return s;
}

const char* kRegister = R"({"username":"ali","password":"s3cret-pass","requireBothUsernameAndEmail":false})";

}  // namespace

TEST(BackendService, StoresOnlyAnArgon2idHashAndAHashOfTheSessionToken) {
  auto s = Open();
  const auto login = Data(s->Handle("RegisterUser", "", kRegister));
  const std::string token = login["sessionToken"];
  // Searches the stored text as a whole, so a password or token kept readable in an unexpected
  // table would be found too.
  const std::string everything = s->DumpAllText();
  EXPECT_EQ(everything.find("s3cret-pass"), std::string::npos);
  EXPECT_EQ(everything.find(token), std::string::npos);
  EXPECT_NE(everything.find("$argon2id$"), std::string::npos);
  EXPECT_EQ(s->Count("sessions"), 1);
}

TEST(BackendService, SessionsExpireAndLogoutEndsOne) {
  std::int64_t now = 1'000'000;
  auto s = Open(&now);
  const std::string token = Data(s->Handle("RegisterUser", "", kRegister))["sessionToken"];
  EXPECT_EQ(s->Handle("GetUserVirtualCurrency", token, "{}").status, 200);
  // Moves to exactly the end of the session's life. The limit itself already counts as expired: a
  // session opened at 1,000,000 is refused at 1,000,000 + sessionSeconds.
  now += s->settings().sessionSeconds;
  EXPECT_EQ(s->Handle("GetUserVirtualCurrency", token, "{}").status, 401);

  const std::string fresh = Data(
      s->Handle("LoginWithUsername", "", R"({"username":"ali","password":"s3cret-pass"})"))["sessionToken"];
  // The clock has not moved since this login, so the 401 that follows comes from the logout and
  // not from expiry.
  EXPECT_EQ(s->Handle("Logout", fresh, "{}").status, 200);
  EXPECT_EQ(s->Handle("GetUserVirtualCurrency", fresh, "{}").status, 401);
}

TEST(BackendService, AccountsBalancesAndDataSurviveARestart) {
  testsupport::TempDir dir;
  std::string playerId;
  {
    // The inner scope destroys the first service before the second opens the same file, so what is
    // read afterwards comes from the database.
    auto s = Open(nullptr, dir.File("backend.sqlite3"));
    const auto login = Data(s->Handle("RegisterUser", "", kRegister));
    playerId = login["playerId"];
    const std::string token = login["sessionToken"];
    Data(s->Handle("AddUserVirtualCurrency", token, R"({"currency":"GD","amount":250})"));
    Data(s->Handle("UpdateUserData", token,
                   R"({"data":[{"key":"username","value":"Ali","permission":"Public"}]})"));
  }
  auto s = Open(nullptr, dir.File("backend.sqlite3"));
  EXPECT_EQ(s->PlayerIdOfUsername("ali"), playerId);
  EXPECT_EQ(s->Balance(playerId, "GD"), 250);
  EXPECT_EQ(s->StoredValue(playerId, "username"), "Ali");
  // The password must still verify against the hash read back from the file.
  EXPECT_EQ(s->Handle("LoginWithUsername", "", R"({"username":"ali","password":"s3cret-pass"})").status, 200);
}

TEST(BackendService, ADatabaseOfANewerBackendIsRefused) {
  testsupport::TempDir dir;
  {
    backend::SqliteDatabase db;
    ASSERT_TRUE(db.Open(dir.File("backend.sqlite3")));
    // Marks the file with a schema version far above the current one. The scope closes the
    // database before the service tries to open it.
    ASSERT_TRUE(db.Execute("PRAGMA user_version = 99"));
  }
  BackendService::Options o;
  o.databasePath = dir.File("backend.sqlite3");
  std::string error;
  EXPECT_FALSE(BackendService::Open(std::move(o), &error));
  EXPECT_NE(error.find("newer"), std::string::npos) << error;
}
