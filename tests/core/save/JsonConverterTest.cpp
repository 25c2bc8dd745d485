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
  p.playerData = Profile::EntryList{};
  const std::string text = J::SerializeObject(p);
  EXPECT_EQ(text,
            "{\"username\":\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD\",\"playerData\":[]}");
  EXPECT_TRUE(J::DeserializeObject<Profile>(text).ok);
}

// The writer copies plain bytes in runs: escapes and replaced bytes at either end of a run, alone
// or side by side, must come out as they would one by one.
TEST(JsonConverter, EscapesSitAnywhereInAString) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"\"", R"("\"")"},
      {"\"\\", R"("\"\\")"},
      {"\nab", R"("\nab")"},
      {"ab\n", R"("ab\n")"},
      {"a\x1f\x7f", R"("a\u001f)"
                    "\x7f\""},
      {"\xff", "\"\xEF\xBF\xBD\""},
      {"ç\x80ç", "\"ç\xEF\xBF\xBDç\""},
      {"ab\xC3", "\"ab\xEF\xBF\xBD\""},
      {std::string(300, 'x') + "\t" + std::string(300, 'y'),
       "\"" + std::string(300, 'x') + "\\t" + std::string(300, 'y') + "\""},
  };
  for (const auto& [text, json] : cases) {
    SCOPED_TRACE(json);
    std::string out;
    J::AppendString(out, text);
    EXPECT_EQ(out, json);
  }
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
      {R"({"playerData":[{"key":"k","valueT":7},null]})", true, true},
      {R"({"username":null,"playerData":[{"key":"k","valueT":0,"sValue":null}]})", true, true},
      {"", true, false},
      {"  null ", true, false},
      {R"({"username":5,"playerData":[]})", false, false},
      {R"({"username":"a"})", false, false},
      {R"({"username":"a","playerData":null})", false, false},
      {R"({"playerData":{}})", false, false},
      {R"({"playerData":[{"valueT":1}]})", false, false},
      {R"({"playerData":[{"key":null,"valueT":1}]})", false, false},
      {R"({"playerData":[{"key":"k"}]})", false, false},
      {R"({"playerData":[{"key":"k","valueT":"1"}]})", false, false},
      {R"({"playerData":[{"key":"k","valueT":1.0}]})", false, false},
      {R"({"playerData":[{"key":"k","valueT":4294967296}]})", false, false},
      {R"({"playerData":[{"key":"k","valueT":1,"sValue":5}]})", false, false},
      {R"([1,2])", false, false},
      {R"({"username":"a")", false, false},
      {"\xEF\xBB\xBF{\"username\":\"bom\",\"playerData\":[]}", true, true},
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
  const auto nulls = J::DeserializeObject<LoginInfo>(
      R"({"loginMethod":2,"usernameForVornakLoginMethod":null,"passwordForVornakLoginMethod":null})");
  ASSERT_TRUE(nulls.ok);
  EXPECT_FALSE(nulls.value->usernameForVornakLoginMethod.has_value());
  for (const char* bad :
       {R"({})", R"({"loginMethod":null})", R"({"loginMethod":"2"})", R"({"loginMethod":2.5})",
        R"({"loginMethod":2,"usernameForVornakLoginMethod":7})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(J::DeserializeObject<LoginInfo>(bad).ok);
  }
}

// A list never holds what its reader would refuse: an entry without a key is left out of the file and
// of the cloud chunks, so neither is rejected at its next read.
TEST(JsonConverter, AnEntryWithoutAKeyIsLeftOutOfWhatIsWritten) {
  Profile p;
  p.username = "ali";
  p.playerData =
      Profile::EntryList{std::make_shared<SaveSystemData>(), std::make_shared<SaveSystemData>("a", 1)};
  const std::string text = J::SerializeObject(p);
  EXPECT_EQ(text, R"({"username":"ali","playerData":[{"key":"a","valueT":1,"sValue":"1"}]})");
  EXPECT_TRUE(J::DeserializeObject<Profile>(text).ok);
  const auto chunks = p.GetPackedPlayerData();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].second, R"([{"key":"a","valueT":1,"sValue":"1"}])");
}
