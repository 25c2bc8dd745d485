// The store's files: the data folder rule, the write triggers, exact contents, loads and failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/JsonConverterForPlayerData.h"
#include "core/save/SM.h"
#include "platform/services/Preferences.h"
#include "platform/services/SecureStore.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;
using Method = LoginInfo::LoginMethod;

class SaveManagerFiles : public CoreTest {
 protected:
  std::string ProfileFile(const std::string& name) { return SaveManager::ProfileFileName(name); }
};

TEST_F(SaveManagerFiles, AGuestsLoginFileIsExactlyItsRecord) {
  SaveManager* sm = GuestStore("Guest1234");
  sm->loginInfo->GuestLogin();
  EXPECT_EQ(dir.Read("LoginInfo.json"),
            R"({"loginMethod":3,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})");
  SaveManager::SetInt("TotalCoin", 150);
  sm->SaveLocal(true);
  EXPECT_EQ(dir.Read("UserProfile_Guest1234.json"),
            R"({"username":"Guest1234","playerData":[{"key":"TotalCoin","valueT":1,"sValue":"150"}]})");
}

TEST_F(SaveManagerFiles, NonForcedWritesAreThrottledToOneEveryHalfSecond) {
  SaveManager* sm = GuestStore();
  engine.StepFor(1.f);
  sm->SaveLocal(false);
  ASSERT_TRUE(dir.Has(ProfileFile("Guest1234")));
  SaveManager::SetInt("x", 1);
  engine.StepFor(0.3f);
  sm->SaveLocal(false);
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")).find("\"x\""), std::string::npos)
      << "0.3 s later nothing is written";
  sm->SaveLocal(true);
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("\"x\""), std::string::npos)
      << "a forced write always writes";
  SaveManager::SetInt("y", 1);
  engine.StepFor(0.6f);
  sm->SaveLocal(false);
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("\"y\""), std::string::npos);
}

TEST_F(SaveManagerFiles, SyncInactiveHoldsBackOnlyNonForcedWrites) {
  SaveManager* sm = GuestStore();
  engine.StepFor(1.f);
  sm->syncActive = false;
  sm->SaveLocal(false);
  EXPECT_FALSE(dir.Has("LoginInfo.json"));
  sm->SaveLocal(true);
  EXPECT_TRUE(dir.Has("LoginInfo.json"));
}

TEST_F(SaveManagerFiles, WithoutALoginMethodOnlyTheLoginFileIsWritten) {
  SaveManager* sm = AddStore();
  SaveManager::SetInt("x", 1);
  sm->SaveLocal(true);
  EXPECT_EQ(dir.List(), std::vector<std::string>{"LoginInfo.json"});
  EXPECT_EQ(dir.Read("LoginInfo.json"),
            R"({"loginMethod":0,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})");
}

TEST_F(SaveManagerFiles, FocusLossWritesOnlyAfterTheFirstTwoSeconds) {
  GuestStore();
  engine.StepFor(1.5f);
  engine.SendApplicationFocus(false);
  EXPECT_FALSE(dir.Has(ProfileFile("Guest1234")));
  engine.StepFor(0.6f);
  engine.SendApplicationFocus(false);
  EXPECT_TRUE(dir.Has(ProfileFile("Guest1234")));
}

// Losing focus may be the last chance before the phone kills the app: a change made right after a
// write must not be held back by the half-second throttle.
TEST_F(SaveManagerFiles, LifecycleWritesAreNotSwallowedByTheThrottle) {
  SaveManager* sm = GuestStore();
  engine.StepFor(3.f);
  sm->SaveLocal(true);
  SaveManager::SetInt("bought", 1);
  engine.StepFor(0.1f);
  engine.SendApplicationFocus(false);
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("bought"), std::string::npos);
  SaveManager::SetInt("equipped", 1);
  engine.Quit();
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("equipped"), std::string::npos);
}

TEST_F(SaveManagerFiles, DestroyingTheStoreWritesTheProfile) {
  SaveManager* sm = GuestStore();
  SaveManager::SetInt("x", 42);
  engine.Destroy(&sm->gameObject());
  Step();
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("\"42\""), std::string::npos);
}

TEST_F(SaveManagerFiles, AnUnusableDataFolderFallsBackToTheAndroidPaths) {
  for (const std::string& path : {std::string(""), std::string("/tmp"), dir.File("missing-folder")}) {
    SCOPED_TRACE(path);
    engine.app().persistentDataPath = path;
    EXPECT_EQ(SaveManager::GetPersistenPath(), "/mnt/sdcard/Android/data/com.torvo.fps.test/files");
  }
  EXPECT_FALSE(SaveManager::UsableDataPath(""));
  EXPECT_FALSE(SaveManager::UsableDataPath(std::string(19, 'a')));
  EXPECT_TRUE(SaveManager::UsableDataPath(std::string(20, 'a')));
}

TEST_F(SaveManagerFiles, TheDataFolderTextIsNormalised) {
  std::filesystem::create_directories(dir.File("sub"));
  engine.app().persistentDataPath = dir.File("sub") + "/";
  EXPECT_EQ(SaveManager::GetPersistenPath(), dir.File("sub"));
}

TEST_F(SaveManagerFiles, AProfileThatDoesNotParseIsMovedAsideAndReplaced) {
  dir.Write(ProfileFile("Guest1234"), "{\"username\":\"Guest1234\",\"playerData\":[{\"key\":");
  SaveManager* sm = GuestStore("Guest1234");
  EXPECT_TRUE(Logged("AshgroveTavro LoadProfile Exception : "));
  ASSERT_NE(sm->profile, nullptr);
  EXPECT_EQ(sm->profile->Username(), "Guest1234");
  EXPECT_TRUE(sm->profile->playerData->empty());
  EXPECT_FALSE(dir.Has(ProfileFile("Guest1234"))) << "no file stays at the original name";
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234") + ".corrupt-1"),
            "{\"username\":\"Guest1234\",\"playerData\":[{\"key\":");
  sm->SaveLocal(true);
  EXPECT_TRUE(dir.Has(ProfileFile("Guest1234")));
}

TEST_F(SaveManagerFiles, AProfileThatCannotBeReadIsNeverOverwritten) {
  const std::string original =
      R"({"username":"Guest1234","playerData":[{"key":"TotalCoin","valueT":1,"sValue":"900"}]})";
  dir.Write(ProfileFile("Guest1234"), original);
  auto files = InstallFaultyFiles();
  files->unreadable.insert(ProfileFile("Guest1234"));
  SaveManager* sm = GuestStore("Guest1234");
  EXPECT_EQ(sm->profile, nullptr) << "an unreadable file counts as empty";
  SM::Profile();
  sm->SaveLocal(true);
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")), original);
  // Once a load of that name succeeds, writes go through again.
  files->unreadable.clear();
  sm->LoadProfile("Guest1234");
  ASSERT_NE(sm->profile, nullptr);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin"), 900);
  SaveManager::SetInt("TotalCoin", 901);
  sm->SaveLocal(true);
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("901"), std::string::npos);
}

TEST_F(SaveManagerFiles, ABrokenProfileThatCannotBeMovedAsideIsNotOverwritten) {
  dir.Write(ProfileFile("Guest1234"), "garbage");
  auto files = InstallFaultyFiles();
  files->failRenameAside = true;
  SaveManager* sm = GuestStore("Guest1234");
  ASSERT_NE(sm->profile, nullptr);
  sm->SaveLocal(true);
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")), "garbage");
}

TEST_F(SaveManagerFiles, AnEmptyProfileFileLeavesNoProfile) {
  dir.Write(ProfileFile("Guest1234"), "");
  SaveManager* sm = GuestStore("Guest1234");
  EXPECT_EQ(sm->profile, nullptr);
  EXPECT_EQ(sm->currentUsername(), "Guest1234");
}

TEST_F(SaveManagerFiles, AFailedWriteLogsAndKeepsThePreviousFile) {
  SaveManager* sm = GuestStore();
  SaveManager::SetInt("x", 1);
  sm->SaveLocal(true);
  const std::string before = dir.Read(ProfileFile("Guest1234"));
  auto files = InstallFaultyFiles();
  files->failStep = services::WriteStep::Flush;
  SaveManager::SetInt("x", 2);
  sm->SaveLocal(true);
  EXPECT_EQ(LogCount("Can not save json"), 2) << "both files were attempted";
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")), before);
  EXPECT_EQ(SaveManager::GetInt("x"), 2);
}

TEST_F(SaveManagerFiles, LoginRecordLoads) {
  struct Case {
    const char* what;
    std::optional<std::string> file;
    bool record;
    Method method;
  };
  const Case cases[] = {
      {"missing", std::nullopt, true, Method::None},
      {"guest", R"({"loginMethod":3,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})",
       true, Method::Guest},
      {"extra members", R"({"x":1,"loginMethod":2})", true, Method::Vornak},
      {"empty", "", false, Method::None},
      {"does not parse", "{loginMethod", true, Method::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.File("LoginInfo.json"));
    if (c.file) dir.Write("LoginInfo.json", *c.file);
    SaveManager* sm = AddStore(c.what, false);
    EXPECT_EQ(sm->loginInfo != nullptr, c.record);
    if (sm->loginInfo) {
      EXPECT_EQ(sm->loginInfo->loginMethod, c.method);
    }
  }
  EXPECT_TRUE(dir.Has("LoginInfo.json.corrupt-1")) << "a broken record is kept aside";
}

TEST_F(SaveManagerFiles, ALegacyClearPasswordMovesToTheSecureStoreAtOnce) {
  dir.Write(
      "LoginInfo.json",
      R"({"loginMethod":2,"usernameForVornakLoginMethod":"ali","passwordForVornakLoginMethod":"s3cret!"})");
  SaveManager* sm = AddStore();
  ASSERT_NE(sm->loginInfo, nullptr);
  EXPECT_EQ(sm->loginInfo->GetPassword(), "s3cret!") << "automatic login still works";
  EXPECT_EQ(dir.Read("LoginInfo.json"),
            R"({"loginMethod":2,"usernameForVornakLoginMethod":"ali","passwordForVornakLoginMethod":""})")
      << "no clear copy stays on disk";
  EXPECT_EQ(services::SecureStore::Current().Get(LoginInfo::kPasswordItem), "s3cret!");
  EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(SaveManagerFiles, ProfileFileNamesStayInsideTheDataFolder) {
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"Guest1234", "UserProfile_Guest1234.json"},
      {"John Smith_x-y", "UserProfile_John Smith_x-y.json"},
      {"Çağrı", "UserProfile_Çağrı.json"},
      {"../../etc/passwd", "UserProfile_%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.json"},
      {"..", "UserProfile_%2E%2E.json"},
      {"a\\b", "UserProfile_a%5Cb.json"},
      {"100%", "UserProfile_100%25.json"},
      {"a.b", "UserProfile_a%2Eb.json"},
      {"bad\xff", "UserProfile_bad%FF.json"},
      {"", "UserProfile_.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = SaveManager::ProfileFileName(c.name);
    EXPECT_EQ(file, c.file);
    EXPECT_EQ(file.find('/'), std::string::npos);
  }
  // The escape cannot be forged: a name that spells an escape gets its own file.
  EXPECT_NE(SaveManager::ProfileFileName("a.b"), SaveManager::ProfileFileName("a%2Eb"));
  EXPECT_EQ(SaveManager::ProfileFilePath("../x"), dir.path() + "/UserProfile_%2E%2E%2Fx.json");
}

TEST_F(SaveManagerFiles, ATraversalNameIsSavedAndLoadedInsideTheFolder) {
  SaveManager* sm = GuestStore("../../outside");
  SaveManager::SetInt("x", 3);
  sm->SaveLocal(true);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path().parent_path() /
                                       "outside.json"));
  sm->LoadProfile("../../outside");
  EXPECT_EQ(SaveManager::GetInt("x"), 3);
}

TEST_F(SaveManagerFiles, TheGuestProbeNeedsALongEnoughNameAndItsFile) {
  SaveManager* sm = AddStore();
  services::Preferences::SetString("GuestName", "Gue");
  dir.Write(ProfileFile("Gue"), "{}");
  EXPECT_FALSE(sm->HaveAGuestProfile());
  services::Preferences::SetString("GuestName", "Guest77");
  EXPECT_EQ(sm->GetGuestUsername(), "Guest77");
  EXPECT_FALSE(sm->HaveAGuestProfile());
  dir.Write(ProfileFile("Guest77"), "{}");
  EXPECT_TRUE(sm->HaveAGuestProfile());
}
