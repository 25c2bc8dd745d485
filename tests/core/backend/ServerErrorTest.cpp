#include "core/backend/ServerError.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

TEST(ServerError, TextsOfBackendCodesOwnCodesAndTexts) {
  engine::Engine engine;
  const struct {
    ServerErrorPtr error;
    const char* errorString;
    const char* text;
  } cases[] = {
      {ServerError::Create(1003), "InvalidUsernameOrPassword", "InvalidUsernameOrPassword"},
      {ServerError::Create(1009), "UsernameNotAvailable", "Username is already exist"},
      {ServerError::Create(1058), "NameNotAvailable", "NameNotAvailable"},
      {ServerError::Create(1001), "AccountNotFound", "Player not found"},
      {ServerError::Create(2), "ConnectionError", "Connection error"},
      {ServerError::Create(1), "UnknownError", "Unknown error"},
      {ServerError::Create(500), "InternalServerError", "Unknown error"},
      {ServerError::Create(1039), "ServiceUnavailable", "Unknown error"},
      {ServerError::Create(4242), "4242", "4242"},
      {ServerError::Create(ServerErrorCode::PlayerNotFounded), "PlayerNotFounded", "Player not founded"},
      {ServerError::Create(ServerErrorCode::ConnectionError), "ConnectionError", "Connection error"},
      {ServerError::Create(ServerErrorCode::PlayerMaxFriendsReached), "PlayerMaxFriendsReached",
       "The player is have reached the maximum number of friends"},
      {ServerError::Create(static_cast<ServerErrorCode>(24)), "24", "24"},
      {ServerError::Create("ClanFull"), "ClanFull", "Clan is full"},
      {ServerError::Create("InvalidUsernameOrPassword"), "InvalidUsernameOrPassword",
       "InvalidUsernameOrPassword"},
      {ServerError::Create("AccountNotFound"), "AccountNotFound", "Player not found"},
      {ServerError::Create("Nothing at all"), "Nothing at all", "Nothing at all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errorString);
    EXPECT_EQ(c.error->errorString, c.errorString);
    EXPECT_EQ(c.error->ToString(), c.text);
    EXPECT_FALSE(c.error->quayErrorCode && c.error->serverErrorCode) << "at most one code";
  }
  EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "UnknownType : Nothing at all"));
  EXPECT_EQ(engine.log().Count("UnknownType"), 1) << "texts that name a code are not unknown";
  EXPECT_FALSE(ServerError::Create("clanfull")->serverErrorCode) << "names are matched exactly";
}

TEST(ServerError, TheErrorObjectIsTheOwnCodeThenTheBackendCodeThenNothing) {
  engine::Engine engine;
  EXPECT_EQ(std::get<std::int32_t>(ServerError::Create(1058)->GetErrorObject()), 1058);
  EXPECT_EQ(std::get<ServerErrorCode>(ServerError::Create(ServerErrorCode::ClanFull)->GetErrorObject()),
            ServerErrorCode::ClanFull);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(ServerError::Create("no code")->GetErrorObject()));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(ServerError{}.GetErrorObject()));
}
