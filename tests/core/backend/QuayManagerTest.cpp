// QuayManager's logins, logout and display names against the embedded backend.
#include "tests/core/backend/QuayWorld.h"

using quaytest::QuayTest;

class QuayManagerLogin : public QuayTest {};

TEST_F(QuayManagerLogin, RegistrationAndLoginFillTheLoginFieldsAndLogOutEmptiesThem) {
  const auto reg = Register("ali", "s3cret-pass");
  ASSERT_TRUE(reg.success);
  EXPECT_EQ(reg.error, nullptr);
  const std::string id = QuayManager::quayID;
  EXPECT_EQ(id, service().PlayerIdOfUsername("ali"));
  EXPECT_EQ(QuayManager::token.size(), 64u);
  EXPECT_EQ(QuayManager::entityID.size(), 16u);
  EXPECT_TRUE(QuayManager::IsLoggedIn());

  QuayManager::LogOut();
  EXPECT_EQ(QuayManager::token, "");
  EXPECT_EQ(QuayManager::entityID, "");
  EXPECT_EQ(QuayManager::quayID, "");
  EXPECT_FALSE(QuayManager::IsLoggedIn());

  ASSERT_TRUE(Login("ali", "s3cret-pass").success);
  EXPECT_EQ(QuayManager::quayID, id);
  EXPECT_FALSE(Logged("s3cret-pass"));
  EXPECT_FALSE(Logged(QuayManager::token));
}

TEST_F(QuayManagerLogin, AFailedLoginLogsTheErrorRecordWithoutTheSecretAndReportsItsText) {
  ASSERT_TRUE(Register("ali", "s3cret-pass").success);
  QuayManager::LogOut();
  const struct {
    std::function<void(QuayManager::Callback)> call;
    const char* text;
  } cases[] = {
      {[](auto cb) { QuayManager::LoginWithVornak("ali", "wrong-pass", cb); }, "InvalidUsernameOrPassword"},
      {[](auto cb) { QuayManager::RegisterWithVornak("ali", "other-pass", cb); },
       "Username is already exist"},
      {[](auto cb) { QuayManager::LoginWithFB("forged-token", cb); }, "InvalidSocialToken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine.log().Clear();
    const auto r = Wait(c.call);
    EXPECT_FALSE(r.success);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->ToString(), c.text);
    ASSERT_EQ(engine.log().entries().size(), 1u);
    const auto& line = engine.log().entries()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    const auto record = nlohmann::json::parse(line.text, nullptr, false);
    EXPECT_EQ(record.value("code", 0), *r.error->quayErrorCode) << line.text;
    EXPECT_EQ(record.value("error", ""), r.error->errorString);
    EXPECT_FALSE(record.value("errorMessage", "").empty());
    for (const char* secret : {"wrong-pass", "other-pass", "forged-token", "s3cret-pass"})
      EXPECT_EQ(line.text.find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(QuayManager::quayID, "") << "a failed login filled the login fields";
}

TEST_F(QuayManagerLogin, ASocialLoginMakesTheAccountOnFirstUse) {
  const std::string token =
      backend::SocialToken::Sign(service().settings().socialTokenKey, "fb-1", 4102444800);
  ASSERT_TRUE(Wait([&](auto cb) { QuayManager::LoginWithFB(token, cb); }).success);
  const std::string id = QuayManager::quayID;
  QuayManager::LogOut();
  ASSERT_TRUE(Wait([&](auto cb) { QuayManager::LoginWithFB(token, cb); }).success);
  EXPECT_EQ(QuayManager::quayID, id);
}

TEST_F(QuayManagerLogin, DisplayNameChecksReadNotFoundAsFreeAndOwnNamesAsTheirOwn) {
  OtherAccountNamed("Taken");
  ASSERT_TRUE(Register("me").success);
  ASSERT_TRUE(Wait([](auto cb) { QuayManager::UpdateDisplayName("Mine", cb); }).success);
  engine.log().Clear();
  const struct {
    const char* name;
    bool useable;
    const char* useableText;  // nullptr: no error
    bool exists;
  } cases[] = {
      {"Nobody", true, nullptr, false},
      {"Taken", false, "NameNotAvailable", true},
      {"taken", false, "NameNotAvailable", true},
      {"Mine", true, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto useable = Wait([&](auto cb) { QuayManager::CheckDisplayNameIsUseable(c.name, cb); });
    EXPECT_EQ(useable.success, c.useable);
    EXPECT_EQ(useable.error ? useable.error->ToString() : "", c.useableText ? c.useableText : "");
    const auto exists = Wait([&](auto cb) { QuayManager::CheckDisplayNameIsExist(c.name, cb); });
    EXPECT_EQ(exists.success, c.exists);
    if (!c.exists) {
      EXPECT_EQ(exists.error->ToString(), "Player not founded");
    }
  }
  EXPECT_TRUE(engine.log().entries().empty()) << "not-found answers are not failures";

  client.InjectFailure("GetAccountInfo", backend::ErrorCode::ServiceUnavailable);
  const auto broken = Wait([](auto cb) { QuayManager::CheckDisplayNameIsUseable("Nobody", cb); });
  EXPECT_FALSE(broken.success);
  EXPECT_EQ(broken.error->ToString(), "Unknown error");
  EXPECT_TRUE(Logged("\"code\":1039"));
}

TEST_F(QuayManagerLogin, NameLookupsByIdAndByDisplayName) {
  OtherAccountNamed("Veli");
  const std::string veli = *service().PlayerIdOfUsername("other-1");
  ASSERT_TRUE(Register("me").success);
  // The cloud copy's "username" is what other players read as a player's name.
  ASSERT_TRUE(Wait([](auto cb) { QuayManager::SaveProfile(std::make_shared<Profile>("Me"), cb); }).success);
  const std::string me = QuayManager::quayID;

  const auto byName = WaitText([](auto cb) { QuayManager::GetPlayerIDByDisplayName("veli", cb); });
  EXPECT_TRUE(byName.success);
  EXPECT_EQ(byName.text, veli);
  const auto missing = WaitText([](auto cb) { QuayManager::GetPlayerIDByDisplayName("Nobody", cb); });
  EXPECT_FALSE(missing.success);
  EXPECT_EQ(missing.error->ToString(), "Player not found");

  const auto named = WaitText([&](auto cb) { QuayManager::GetPlayerName(me, cb); });
  EXPECT_EQ(named.text, "Me");
  const auto nameless = WaitText([&](auto cb) { QuayManager::GetPlayerName(veli, cb); });
  EXPECT_FALSE(nameless.success) << "veli has no cloud copy";
  EXPECT_EQ(nameless.error->ToString(), "Player not founded");

  std::vector<std::vector<std::optional<std::string>>> lists;
  QuayManager::GetPlayersName({me, "NOSUCHPLAYER0000", me}, [&](bool ok, ServerErrorPtr, auto names) {
    lists.push_back(ok ? names : decltype(names){});
  });
  StepUntil([&] { return !lists.empty(); });
  for (int i = 0; i < 5; ++i) Step();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], (std::vector<std::optional<std::string>>{"Me", std::nullopt, "Me"}));

  const std::size_t callsBefore = client.calls().size();
  QuayManager::GetPlayersName({}, [&](bool, ServerErrorPtr, auto) { lists.push_back({}); });
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(client.calls().size(), callsBefore) << "an empty list sends nothing";
  EXPECT_EQ(lists.size(), 1u) << "and never calls back";
}

TEST(QuayManagerHelpers, CreateEntityAndGenerateJson) {
  const auto player = QuayManager::CreateEntity("ABC123", true);
  EXPECT_EQ(player, (backend::EntityKey{"ABC123", "master_player_account"}));
  EXPECT_EQ(QuayManager::CreateEntity("G\"1", false), (backend::EntityKey{"G\"1", "group"}));
  EXPECT_EQ(QuayManager::GenerateJson({{"a", "1"}, {"b", "two"}}), "{ \"a\" : \"1\", \"b\" : \"two\" }");
  EXPECT_EQ(QuayManager::GenerateJson({}), "{  }");
}
