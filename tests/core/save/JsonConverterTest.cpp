#include <gtest/gtest.h>

#include "core/save/JsonConverterForPlayerData.h"

using J = JsonConverterForPlayerData;

TEST(JsonConverter, WritesByteExactCompactJson) {
  Profile p;
  EXPECT_EQ(J::SerializeObject(p), R"({"username":null,"playerData":null})");
  p.username = "Çağrı \"the\" \\ one\n\t\x01/";
  p.playerData = Profile::EntryList{nullptr, std::make_shared<SaveSystemData>()};
  (*p.playerData)[1]->key = "k";
  EXPECT_EQ(J::SerializeObject(p),
            "{\"username\":\"Çağrı \\\"the\\\" \\\\ one\\n\\t\\u0001/\",\"playerData\":[null,"
            "{\"key\":\"k\",\"valueT\":0,\"sValue\":null}]}");
  LoginInfo info;
  info.loginMethod = LoginInfo::LoginMethod::Vornak;
  info.usernameForVornakLoginMethod = "ali";
  info.passwordForVornakLoginMethod = "never written";
  EXPECT_EQ(J::SerializeObject(info),
            R"({"loginMethod":2,"usernameForVornakLoginMethod":"ali","passwordForVornakLoginMethod":""})");
}

TEST(JsonConverter, BadUtf8IsWrittenAsAReplacementSoTheFileStillReads) {
  Profile p;
  p.username = std::string("a\xff") + "b\xe2\x82";
  const std::string text = J::SerializeObject(p);
  EXPECT_EQ(text,
            "{\"username\":\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD\",\"playerData\":null}");
  EXPECT_TRUE(J::DeserializeObject<Profile>(text).ok);
}

TEST(JsonConverter, ReadsWhatItWrites) {
  Profile p;
  p.username = "ali";
  p.playerData = Profile::EntryList{std::make_shared<SaveSystemData>("a", 1),
                                    std::make_shared<SaveSystemData>("b", 0.5f),
                                    std::make_shared<SaveSystemData>("c", std::string("x"))};
  const auto back = J::DeserializeObject<Profile>(J::SerializeObject(p));
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(J::SerializeObject(*back.value), J::SerializeObject(p));
}

TEST(JsonConverter, ReadingToleratesExtrasButNotWrongKinds) {
  struct Case {
    const char* text;
    bool ok;
    bool value;
  };
  const Case cases[] = {
      {R"({"username":"a","playerData":[],"extra":{"deep":[1]}})", true, true},
      {R"({"playerData":[{"key":"k"}]})", true, true},
      {"", true, false},
      {"  null ", true, false},
      {R"({"username":5})", false, false},
      {R"({"playerData":{}})", false, false},
      {R"({"playerData":[{"valueT":"1"}]})", false, false},
      {R"({"playerData":[{"valueT":4294967296}]})", false, false},
      {R"([1,2])", false, false},
      {R"({"username":"a")", false, false},
      {"\xEF\xBB\xBF{\"username\":\"bom\"}", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = J::DeserializeObject<Profile>(c.text);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.value != nullptr, c.value);
    EXPECT_EQ(r.error.empty(), c.ok);
  }
  const auto login = J::DeserializeObject<LoginInfo>(R"({"loginMethod":3})");
  ASSERT_TRUE(login.ok);
  EXPECT_EQ(login.value->loginMethod, LoginInfo::LoginMethod::Guest);
  EXPECT_EQ(login.value->usernameForVornakLoginMethod, "") << "missing members keep their initial values";
}
