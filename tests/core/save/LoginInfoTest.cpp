/*
 * Checks how the login record reaches disk and where an account password is kept. Tests with a
 * store get it from AddStore, call a LoginInfo setter, then look at LoginInfo.json in the
 * temporary folder and at the secure store, which must agree with each other and with GetPassword.
 * One test uses a bare LoginInfo with no store behind it. Another builds its own engine, because
 * it needs a folder path the store turns down.
 */
#include <gtest/gtest.h>

#include "core/save/SM.h"
#include "platform/services/SecureStore.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;
using Method = LoginInfo::LoginMethod;

class LoginInfoTest : public CoreTest {};

TEST_F(LoginInfoTest, EverySetterWritesTheLoginFileAtOnce) {
  SaveManager* sm = AddStore();
  struct Case {
    const char* what;
    std::function<void(LoginInfo&)> set;
    const char* file;
  };
  const Case cases[] = {
      {"guest", [](LoginInfo& l) { l.GuestLogin(); },
       R"({"loginMethod":3,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})"},
      {"own account", [](LoginInfo& l) { l.VornakLogin("ali", "pa55word"); },
       R"({"loginMethod":2,"usernameForVornakLoginMethod":"ali","passwordForVornakLoginMethod":""})"},
      {"facebook", [](LoginInfo& l) { l.FacebookLogin(); },
       R"({"loginMethod":1,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})"},
      {"reset", [](LoginInfo& l) { l.ResetLogin(); },
       R"({"loginMethod":0,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})"},
  };
  // The cases share one store and run in order, so each file also shows what the setter cleared:
  // "own account" writes "ali", and the facebook case after it expects an empty username again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.StepFor(0.1f);  // within the throttle: a setter's write is forced
    c.set(*sm->loginInfo);
    EXPECT_EQ(dir.Read("LoginInfo.json"), c.file);
  }
}

TEST_F(LoginInfoTest, TheAccountPasswordLivesOnlyInTheSecureStore) {
  SaveManager* sm = AddStore();
  sm->loginInfo->VornakLogin("ali", "pa55word");
  EXPECT_EQ(sm->loginInfo->GetPassword(), "pa55word");
  // npos means the text occurs nowhere in the file, so the password is absent under any member
  // name.
  EXPECT_EQ(dir.Read("LoginInfo.json").find("pa55word"), std::string::npos);
  EXPECT_FALSE(Logged("pa55word"));
  sm->loginInfo->ResetLogin();
  EXPECT_FALSE(sm->loginInfo->GetPassword().has_value());
  // GetPassword returning nothing does not prove that the item is gone, so the secure store is
  // asked directly.
  EXPECT_FALSE(services::SecureStore::Current().Has(LoginInfo::kPasswordItem));
}

TEST_F(LoginInfoTest, SettersWithoutAStoreOnlyChangeTheRecord) {
  LoginInfo l;
  l.GuestLogin();
  EXPECT_EQ(l.loginMethod, Method::Guest);
  EXPECT_FALSE(dir.Has("LoginInfo.json"));
}

// The save store refuses a folder under 20 characters, so the record cannot be written there: the
// password must not be written there either (it would be cut off from the record that points at it).
TEST(LoginInfoFolder, WithAFolderTheSaveStoreRefusesThePasswordStaysInMemory) {
  testsupport::TempDir shortDir{testsupport::TempDir::Short{}};
  engine::Engine engine(coretest::ConfigFor(shortDir.path()));
  SaveManager* sm = nullptr;
  {
    engine::Engine::ConstructionScope scope(engine);
    sm = engine.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
  }
  SM::LoginInfo()->VornakLogin("ali", "pa55word");
  EXPECT_EQ(sm->loginInfo->GetPassword(), "pa55word") << "usable for this session";
  EXPECT_TRUE(shortDir.List().empty()) << "neither the record nor the password is written there";
  EXPECT_TRUE(engine.log().Contains("items are kept in memory for this session"));
  EXPECT_FALSE(engine.log().Contains("pa55word"));
  // The secure store reports an empty path when it has no file to write to.
  EXPECT_EQ(services::SecureStore::Current().filePath(), "");
}

TEST_F(LoginInfoTest, ThePasswordLivesInTheSaveStoresFolder) {
  SaveManager* sm = AddStore();
  sm->loginInfo->VornakLogin("ali", "pa55word");
  EXPECT_TRUE(dir.Has("LoginInfo.json"));
  EXPECT_EQ(services::SecureStore::Current().filePath(),
            SaveManager::GetPersistenPath() + "/private/credentials.json");
  EXPECT_TRUE(dir.Has("private/credentials.json"));
}
