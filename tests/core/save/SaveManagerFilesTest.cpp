// The store's files: the data folder rule, the write triggers, exact contents, loads and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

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
  // SetInt changes the profile in memory only; the profile file appears with the forced save after
  // it. The login file was already written by GuestLogin.
  SaveManager::SetInt("TotalCoin", 150);
  sm->SaveLocal(true);
  EXPECT_EQ(dir.Read("UserProfile_Guest1234.json"),
            R"({"username":"Guest1234","playerData":[{"key":"TotalCoin","valueT":1,"sValue":"150"}]})");
}

TEST_F(SaveManagerFiles, NonForcedWritesAreThrottledToOneEveryHalfSecond) {
  SaveManager* sm = GuestStore();
  // Moves the clock past the half second, so that the first non-forced write is not held back.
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
  // 0.6 s is past the half second whether it is counted from the forced write or from the earlier
  // non-forced one.
  engine.StepFor(0.6f);
  sm->SaveLocal(false);
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("\"y\""), std::string::npos);
}

TEST_F(SaveManagerFiles, SyncInactiveHoldsBackOnlyNonForcedWrites) {
  SaveManager* sm = GuestStore();
  // With the throttle out of the way, a missing file can only be due to syncActive.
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
  // The value of x stays in memory, because no profile file is written while the login method is
  // None. There is no .last-good file either: it holds the bytes of the previous write, and this
  // is the first.
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"LoginInfo.json", "LoginInfo.json.sum"}));
  EXPECT_EQ(dir.Read("LoginInfo.json"),
            R"({"loginMethod":0,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})");
}

TEST_F(SaveManagerFiles, FocusLossWritesOnlyAfterTheFirstTwoSeconds) {
  GuestStore();
  engine.StepFor(1.5f);
  engine.SendApplicationFocus(false);
  EXPECT_FALSE(dir.Has(ProfileFile("Guest1234")));
  // 1.5 s and 0.6 s make 2.1 s, just past the two seconds in which a loss of focus writes nothing.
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
  // 0.1 s after the forced write, well inside the half second in which a non-forced write would be
  // dropped.
  engine.StepFor(0.1f);
  engine.SendApplicationFocus(false);
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("bought"), std::string::npos);
  SaveManager::SetInt("equipped", 1);
  // No time passes between the focus write and Quit, so "equipped" reaches the file only if
  // quitting gets past the throttle as well.
  engine.Quit();
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("equipped"), std::string::npos);
}

TEST_F(SaveManagerFiles, DestroyingTheStoreWritesTheProfile) {
  SaveManager* sm = GuestStore();
  // Set in memory only. The test makes no SaveLocal call, so the value depends on the write the
  // store makes when it is destroyed.
  SaveManager::SetInt("x", 42);
  engine.Destroy(&sm->gameObject());
  Step();
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find("\"42\""), std::string::npos);
}

TEST_F(SaveManagerFiles, AnUnusableDataFolderFallsBackToTheAndroidPaths) {
  // Three reasons to fall back: no path at all, a folder that exists but has a path of only 4
  // characters, and a folder that does not exist.
  for (const std::string& path : {std::string(""), std::string("/tmp"), dir.File("missing-folder")}) {
    SCOPED_TRACE(path);
    engine.app().persistentDataPath = path;
    EXPECT_EQ(SaveManager::GetPersistenPath(), "/mnt/sdcard/Android/data/com.torvo.fps.test/files");
  }
  EXPECT_FALSE(SaveManager::UsableDataPath(""));
  // The limit lies between 19 and 20 characters. UsableDataPath looks at the text alone: it
  // accepts twenty letters that name no real folder, so the check that the folder exists is made
  // elsewhere in GetPersistenPath.
  EXPECT_FALSE(SaveManager::UsableDataPath(std::string(19, 'a')));
  EXPECT_TRUE(SaveManager::UsableDataPath(std::string(20, 'a')));
}

TEST_F(SaveManagerFiles, TheDataFolderTextIsNormalised) {
  // The folder has to exist, or GetPersistenPath would answer with the Android path and the
  // trailing slash would not be tested.
  std::filesystem::create_directories(dir.File("sub"));
  engine.app().persistentDataPath = dir.File("sub") + "/";
  EXPECT_EQ(SaveManager::GetPersistenPath(), dir.File("sub"));
}

TEST_F(SaveManagerFiles, AProfileThatDoesNotParseIsMovedAsideAndReplaced) {
  // The text breaks off inside the first entry, the shape a half-finished write would leave.
  dir.Write(ProfileFile("Guest1234"), "{\"username\":\"Guest1234\",\"playerData\":[{\"key\":");
  SaveManager* sm = GuestStore("Guest1234");
  EXPECT_TRUE(Logged("AshgroveTavro LoadProfile Exception : "));
  ASSERT_NE(sm->profile, nullptr);
  EXPECT_EQ(sm->profile->Username(), "Guest1234");
  EXPECT_TRUE(sm->profile->playerData->empty());
  // The load moves the broken file and builds a fresh profile in memory, but writes nothing
  // itself. The name stays free until the next save.
  EXPECT_FALSE(dir.Has(ProfileFile("Guest1234"))) << "no file stays at the original name";
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234") + ".corrupt-1"),
            "{\"username\":\"Guest1234\",\"playerData\":[{\"key\":");
  EXPECT_TRUE(Logged("does not parse ("));
  EXPECT_TRUE(Logged("; kept as " + dir.File(ProfileFile("Guest1234")) + ".corrupt-1"))
      << "the line says where it went";
  sm->SaveLocal(true);
  EXPECT_TRUE(dir.Has(ProfileFile("Guest1234")));
}

TEST_F(SaveManagerFiles, AProfileThatCannotBeReadIsNeverOverwritten) {
  const std::string original =
      R"({"username":"Guest1234","playerData":[{"key":"TotalCoin","valueT":1,"sValue":"900"}]})";
  dir.Write(ProfileFile("Guest1234"), original);
  // The layer goes in after the file is written, so the setup is not affected, and before
  // GuestStore, whose load has to meet the fault.
  auto files = InstallFaultyFiles();
  files->unreadable.insert(ProfileFile("Guest1234"));
  SaveManager* sm = GuestStore("Guest1234");
  EXPECT_EQ(sm->profile, nullptr) << "an unreadable file counts as empty";
  SM::Profile();
  sm->SaveLocal(true);
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")), original);
  // Once a load of that name succeeds, writes go through again.
  files->unreadable.clear();
  // The block belongs to the last load of this name, so repairing the file layer is not enough:
  // the profile has to be loaded again before a save may replace the file.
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
  // Moving the file to its .corrupt name now fails, so the only copy of these bytes stays at the
  // original name. The store still hands out a fresh profile to play with, but saving it there
  // would destroy that copy.
  files->failRenameAside = true;
  SaveManager* sm = GuestStore("Guest1234");
  ASSERT_NE(sm->profile, nullptr);
  sm->SaveLocal(true);
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")), "garbage");
}

TEST_F(SaveManagerFiles, AnEmptyProfileFileLeavesNoProfile) {
  dir.Write(ProfileFile("Guest1234"), "");
  SaveManager* sm = GuestStore("Guest1234");
  // An empty file is not treated like a missing or a broken one: no fresh profile is made and
  // nothing is set aside, though the username is still taken over.
  EXPECT_EQ(sm->profile, nullptr);
  EXPECT_EQ(sm->currentUsername(), "Guest1234");
  // The stand-in profile has no entry list; its file would be refused at the next load, so the store
  // keeps what is on disk rather than writing "playerData": null.
  SM::Profile();
  sm->SaveLocal(true);
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")), "");
  EXPECT_TRUE(Logged("is not written: the profile has no entry list"));
}

TEST_F(SaveManagerFiles, AFailedWriteLogsAndKeepsThePreviousFile) {
  SaveManager* sm = GuestStore();
  SaveManager::SetInt("x", 1);
  sm->SaveLocal(true);
  const std::string before = dir.Read(ProfileFile("Guest1234"));
  // Installed after a good save, so there is an earlier file that the failed write could damage.
  auto files = InstallFaultyFiles();
  files->failStep = services::WriteStep::Flush;
  SaveManager::SetInt("x", 2);
  sm->SaveLocal(true);
  EXPECT_EQ(LogCount("Can not save json"), 1) << "the profile's; the login record's bytes are in place";
  EXPECT_EQ(dir.Read(ProfileFile("Guest1234")), before);
  // The failure does not roll back memory: the new value stays in the profile while the file still
  // holds the old one.
  EXPECT_EQ(SaveManager::GetInt("x"), 2);
}

// A forced save writes a file only when its bytes changed: the login record does not change with
// every profile write, and a save after nothing changed writes nothing at all.
TEST_F(SaveManagerFiles, AForcedSaveWritesOnlyTheFilesWhoseBytesChanged) {
  SaveManager* sm = GuestStore();
  for (int i = 0; i < 100; ++i) SaveManager::SetInt("Key" + std::to_string(i), i);
  sm->SaveLocal(true);
  auto files = InstallFaultyFiles();  // counts the files created
  sm->SaveLocal(true);
  EXPECT_EQ(files->writes, 0) << "nothing changed";
  SaveManager::SetInt("Key7", 70);
  sm->SaveLocal(true);
  // The last good copy is renewed by this save too, but it is not among the counted writes.
  EXPECT_EQ(files->writes, 2) << "the profile and its side file";
  EXPECT_NE(dir.Read(ProfileFile("Guest1234")).find(R"("Key7","valueT":1,"sValue":"70")"), std::string::npos);
  // The field is set directly because a setter would force a write of its own. The count then goes
  // from 2 to 4, which also shows that the unchanged profile was left alone.
  sm->loginInfo->usernameForVornakLoginMethod = "ali";
  sm->SaveLocal(true);
  EXPECT_EQ(files->writes, 4) << "the login record and its side file";
  EXPECT_NE(dir.Read("LoginInfo.json").find("ali"), std::string::npos);
  // The record's bytes have not changed since the last save, so comparing them with remembered
  // bytes would skip this write; the store must also notice that the file is gone.
  std::filesystem::remove(dir.File("LoginInfo.json"));
  sm->SaveLocal(true);
  EXPECT_TRUE(dir.Has("LoginInfo.json")) << "a file someone removed is written again";
  sm->LoadProfile("Guest1234");
  EXPECT_EQ(SaveManager::GetInt("Key7"), 70);
  EXPECT_EQ(SaveManager::GetInt("Key99"), 99);
}

TEST_F(SaveManagerFiles, LoginRecordLoads) {
  // An absent `file` means that nothing is put on disk. `record` tells whether the load leaves a
  // LoginInfo at all: of these cases only the empty file leaves none, while a broken one gives a
  // fresh record with method None.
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
      {"no method", R"({"usernameForVornakLoginMethod":"ali"})", true, Method::None},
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
  // All cases share the folder and earlier set-aside files are not removed, so the second broken
  // record takes the next number instead of replacing the first.
  EXPECT_EQ(dir.Read("LoginInfo.json.corrupt-2"), R"({"usernameForVornakLoginMethod":"ali"})");
}

TEST_F(SaveManagerFiles, ALegacyClearPasswordMovesToTheSecureStoreAtOnce) {
  dir.Write(
      "LoginInfo.json",
      R"({"loginMethod":2,"usernameForVornakLoginMethod":"ali","passwordForVornakLoginMethod":"s3cret!"})");
  // Adding the store is enough to move the password, since no setter is called before the checks.
  // Method and username stay in the file; only the password member is emptied.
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
  // Letters, digits, spaces, '_', '-' and well-formed UTF-8 pass through unchanged. A dot, a
  // slash, a backslash, a percent sign or a byte that is not valid UTF-8 becomes '%' and two hex
  // digits: '.' is byte 2E, so ".." gives "%2E%2E" and cannot climb out of the folder.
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
  // Two folders above the data folder is where the name would lead if it were joined to the path
  // as it stands.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path().parent_path() /
                                       "outside.json"));
  sm->LoadProfile("../../outside");
  EXPECT_EQ(SaveManager::GetInt("x"), 3);
}

TEST_F(SaveManagerFiles, TheGuestProbeNeedsALongEnoughNameAndItsFile) {
  SaveManager* sm = AddStore();
  // The two conditions are tested apart: "Gue" has its file but is too short, "Guest77" is long
  // enough but has no file at first. The contents do not matter to the probe, so "{}" will do.
  services::Preferences::SetString("GuestName", "Gue");
  dir.Write(ProfileFile("Gue"), "{}");
  EXPECT_FALSE(sm->HaveAGuestProfile());
  services::Preferences::SetString("GuestName", "Guest77");
  EXPECT_EQ(sm->GetGuestUsername(), "Guest77");
  EXPECT_FALSE(sm->HaveAGuestProfile());
  dir.Write(ProfileFile("Guest77"), "{}");
  EXPECT_TRUE(sm->HaveAGuestProfile());
}

namespace {

// XOR leaves a 1 for every bit that differs and the popcount adds them up: '0' (0x30) and '1'
// (0x31) give 1. The cast to unsigned char keeps a negative value from being widened with extra
// ones. Only the common length is compared, so the arguments should be equally long, as the pairs
// below are.
int DifferingBits(const std::string& a, const std::string& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    n += __builtin_popcount(static_cast<unsigned char>(a[i] ^ b[i]));
  return n;
}

}  // namespace

// One flipped bit in a profile file, in a member name, a digit or a type code. With its side file the
// store notices every one of them and goes back to the last good copy; a file written before side
// files existed (none beside it) is read as before, and only flips that break its shape are refused.
TEST_F(SaveManagerFiles, ABitFlipInAProfileFileIsCaught) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    bool shapeBroken;   // refused even without a side file
    int coinUnchecked;  // TotalCoin read from the damaged file when nothing checks it
  };
  // The coin values follow from what each flip hits. Without its sValue member the entry has no
  // number and reads 0; a damaged username member leaves the coins at 950; a changed digit is read
  // as it stands, 951; with type code 3 or 0 the entry no longer counts as an int, so GetInt gives
  // 0.
  const Case cases[] = {
      {"member playerData", R"("playerData")", R"("playerDat`")", true, 0},
      {"member key", R"("key":"TotalCoin")", R"("kay":"TotalCoin")", true, 0},
      {"member valueT", R"("valueT":1,"sValue":"950")", R"("valueV":1,"sValue":"950")", true, 0},
      {"member sValue", R"("sValue":"950")", R"("rValue":"950")", false, 0},
      {"member username", R"("username")", R"("usernamd")", false, 950},
      {"a digit of the balance", R"("950")", R"("951")", false, 951},
      {"type code int to unknown", R"("valueT":1,"sValue":"950")", R"("valueT":3,"sValue":"950")", false, 0},
      {"type code int to string", R"("valueT":1,"sValue":"950")", R"("valueT":0,"sValue":"950")", false, 0},
      {"a quotation mark", R"({"username")", R"({#username")", true, 0},
  };
  const std::string file = ProfileFile("Guest1234");
  SaveManager* sm = GuestStore("Guest1234");
  for (const Case& c : cases) {
    for (const bool checked : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (checked ? ", with its side file" : ", without a side file"));
      // Guards the table itself: a pair that differs in more than one bit would no longer test a
      // single flip.
      ASSERT_EQ(DifferingBits(c.from, c.to), 1);
      // Every round starts from an empty folder, so the load below finds no file and set-aside
      // copies are numbered from 1 again, as the checks on .corrupt-1 expect.
      for (const auto& name : dir.List()) std::filesystem::remove_all(dir.File(name));
      engine.log().Clear();
      sm->LoadProfile("Guest1234");  // no file: a fresh profile
      // Two saves are needed to have something to fall back on: the second puts 950 in the profile
      // file and keeps the first one's bytes, with 900, as the last good copy. The different
      // balances tell later which of the two was read.
      SaveManager::SetInt("TotalCoin", 900);
      SaveManager::SetInt("Level", 12);
      sm->SaveLocal(true);
      SaveManager::SetInt("TotalCoin", 950);
      sm->SaveLocal(true);
      std::string text = dir.Read(file);
      ASSERT_NE(text.find(c.from), std::string::npos);
      text.replace(text.find(c.from), std::string(c.from).size(), c.to);
      // Written around the store, so the side file still describes the undamaged bytes.
      dir.Write(file, text);
      if (!checked) {
        std::filesystem::remove(dir.File(file + ".sum"));
        std::filesystem::remove(dir.File(file + ".last-good"));
      }

      sm->LoadProfile("Guest1234");  // as the next start would
      ASSERT_NE(sm->profile, nullptr);
      // Left out for flips that are read as before, because one of them damages the username
      // member and so loses the name.
      if (checked || c.shapeBroken) {
        EXPECT_EQ(sm->profile->Username(), "Guest1234");
      }
      if (checked) {
        EXPECT_EQ(SaveManager::GetInt("TotalCoin"), 900) << "the last good copy";
        EXPECT_EQ(SaveManager::GetInt("Level"), 12);
        EXPECT_TRUE(Logged(dir.File(file) + " fails its checksum; kept as " + dir.File(file) +
                           ".corrupt-1; its last good copy " + dir.File(file) + ".last-good is used"));
      } else if (c.shapeBroken) {
        EXPECT_EQ(SaveManager::GetInt("TotalCoin"), 0) << "a fresh profile";
        EXPECT_TRUE(Logged("; kept as " + dir.File(file) + ".corrupt-1"));
      } else {
        EXPECT_EQ(SaveManager::GetInt("TotalCoin"), c.coinUnchecked) << "read as before";
      }
      // A file is set aside exactly when the load refuses it; a flip that goes unnoticed leaves no
      // copy.
      EXPECT_EQ(dir.Has(file + ".corrupt-1"), checked || c.shapeBroken);
      if (dir.Has(file + ".corrupt-1")) {
        EXPECT_EQ(dir.Read(file + ".corrupt-1"), text) << "the damaged file is kept as it was";
      }
      // The next write goes through and reads back.
      SaveManager::SetInt("Later", 1);
      sm->SaveLocal(true);
      sm->LoadProfile("Guest1234");
      EXPECT_EQ(SaveManager::GetInt("Later"), 1);
    }
  }
}

TEST_F(SaveManagerFiles, WhenTheLastGoodCopyFailsTooBothAreKeptAsideAndTheProfileStartsFresh) {
  const std::string file = ProfileFile("Guest1234");
  SaveManager* sm = GuestStore("Guest1234");
  SaveManager::SetInt("TotalCoin", 900);
  sm->SaveLocal(true);
  SaveManager::SetInt("TotalCoin", 950);
  sm->SaveLocal(true);
  ASSERT_NE(dir.Read(file + ".last-good").find("900"), std::string::npos);
  // Replaces the first match in the named file and leaves the checksums as they were. The text
  // must occur: find would otherwise return npos, and replace would throw.
  auto flip = [&](const std::string& name, const std::string& from, const std::string& to) {
    std::string text = dir.Read(name);
    text.replace(text.find(from), from.size(), to);
    dir.Write(name, text);
  };
  // One digit in each file, so both still parse with sensible balances and only the checksums can
  // tell that they changed.
  flip(file, "950", "951");
  flip(file + ".last-good", "900", "901");
  sm->LoadProfile("Guest1234");
  ASSERT_NE(sm->profile, nullptr);
  EXPECT_EQ(sm->profile->Username(), "Guest1234");
  // Neither 951 nor 901 is taken over: with no copy that matches its checksum, the profile starts
  // empty.
  EXPECT_TRUE(sm->profile->playerData->empty());
  EXPECT_TRUE(dir.Has(file + ".corrupt-1"));
  // The copy is set aside under its own name, so both damaged files survive side by side.
  EXPECT_TRUE(dir.Has(file + ".last-good.corrupt-1"));
  EXPECT_TRUE(
      Logged("(the last good copy) fails its checksum; kept as " + dir.File(file) + ".last-good.corrupt-1"));
  sm->SaveLocal(true);
  EXPECT_TRUE(dir.Has(file)) << "a fresh profile is written as for a file that does not parse";
}

TEST_F(SaveManagerFiles, ALoginFileThatCannotBeReadOrSetAsideIsNeverOverwritten) {
  const std::string original =
      R"({"loginMethod":2,"usernameForVornakLoginMethod":"ali","passwordForVornakLoginMethod":""})";
  // `fault` sets up the file layer before the store loads. `record` differs because an unreadable
  // file leaves no LoginInfo, while text that was read but refused leaves a fresh one.
  struct Case {
    const char* what;
    std::string text;
    std::function<void(testsupport::FaultyFileLayer&)> fault;
    bool record;  // what the load leaves
  };
  const Case cases[] = {
      {"cannot be read", original, [](auto& l) { l.unreadable.insert("LoginInfo.json"); }, false},
      {"does not parse, cannot be moved aside",
       "{\"loginMethod\":", [](auto& l) { l.failRenameAside = true; }, true},
      {"has no method, cannot be moved aside", R"({"loginMetho":2})",
       [](auto& l) { l.failRenameAside = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& name : dir.List()) std::filesystem::remove_all(dir.File(name));
    dir.Write("LoginInfo.json", c.text);
    // A new layer for each case, so that a fault set for an earlier one does not carry over.
    auto files = InstallFaultyFiles();
    c.fault(*files);
    SaveManager* sm = AddStore(c.what);
    EXPECT_EQ(sm->loginInfo != nullptr, c.record);
    SM::LoginInfo()->GuestLogin();  // the login flow's fresh record and its forced write
    // GuestLogin forces a write, and even that must leave the file alone, since it holds the only
    // copy of what was there.
    EXPECT_EQ(dir.Read("LoginInfo.json"), c.text);
    EXPECT_TRUE(
        Logged("LoginInfo.json could not be read or set aside at its last load; it is not overwritten"));
    // Once a load succeeds the record is written again.
    services::Files::Install(nullptr);
    // With the faults gone, this load either reads the original record or moves the broken text
    // aside. Both count as success and lift the block on writing.
    sm->LoadLoginInfo();
    sm->loginInfo->GuestLogin();
    EXPECT_EQ(dir.Read("LoginInfo.json"),
              R"({"loginMethod":3,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})");
    // The store is removed before the next case empties the folder, because a store writes when it
    // is destroyed and would otherwise leave files in a later case.
    engine.Destroy(&sm->gameObject());
    Step();
  }
}

TEST_F(SaveManagerFiles, ADamagedLoginFileFallsBackToItsLastGoodCopy) {
  SaveManager* sm = AddStore();
  // Two setters make two generations: the account record becomes the last good copy once the guest
  // record is written over it.
  sm->loginInfo->VornakLogin("ali", "pa55word");
  sm->loginInfo->GuestLogin();
  std::string text = dir.Read("LoginInfo.json");
  // 15 is the length of "loginMethod":3 with its quotation marks. The result is valid JSON with a
  // known method, so only the checksum gives the damage away.
  text.replace(text.find("\"loginMethod\":3"), 15, "\"loginMethod\":2");
  dir.Write("LoginInfo.json", text);
  SaveManager* again = AddStore("again", false);
  ASSERT_NE(again->loginInfo, nullptr);
  EXPECT_EQ(again->loginInfo->loginMethod, Method::Vornak) << "the record before the last write";
  // The damaged file would also load as Vornak, so the method alone proves little. Its username is
  // empty, and "ali" can only come from the last good copy.
  EXPECT_EQ(again->loginInfo->usernameForVornakLoginMethod, "ali");
  EXPECT_TRUE(Logged("LoginInfo.json fails its checksum; kept as " + dir.File("LoginInfo.json.corrupt-1")));
}

namespace {

// Files exactly as an earlier version of the store wrote them (bytes captured from it): a guest
// "Çağrı" with ints at the ends of their range, floats that take every text form and strings that
// need escapes or held broken UTF-8.
const std::string kEarlierLogin =
    R"({"loginMethod":3,"usernameForVornakLoginMethod":"","passwordForVornakLoginMethod":""})";
// Belongs to the exact bytes of kEarlierLogin; changing a single character there makes the load
// fail its checksum.
const std::string kEarlierLoginSum =
    "blake2b-256 dfa63488931779889cef691ac6d283de4bc584dc2520818aa4b124062a710531\n";
// Only the coin count varies, so one text serves as the file before and after the change. Both
// checksums below cover the whole text: an edit to any entry makes them stale. The float texts are
// compared as written, down to "-0" and the exponent forms.
std::string EarlierProfile(const std::string& coins) {
  return R"({"username":"Çağrı","playerData":[{"key":"TotalCoin","valueT":1,"sValue":")" + coins +
         R"("},{"key":"Debt","valueT":1,"sValue":"-2147483648"},)"
         R"({"key":"Sensitivity","valueT":2,"sValue":"0.15"},{"key":"Tiny","valueT":2,"sValue":"1e-07"},)"
         R"({"key":"Huge","valueT":2,"sValue":"3.4028235e+38"},)"
         R"({"key":"Third","valueT":2,"sValue":"0.33333334"},{"key":"Minus","valueT":2,"sValue":"-0"},)"
         R"({"key":"Whole","valueT":2,"sValue":"2"},{"key":"Denormal","valueT":2,"sValue":"1e-45"},)"
         R"({"key":"Nan","valueT":2,"sValue":"NaN"},{"key":"Inf","valueT":2,"sValue":"-Infinity"},)"
         R"({"key":"Clan","valueT":0,"sValue":"Çağrı \"x\" \\ \n\t\u0001 €𝄞"},)"
         "{\"key\":\"Broken\",\"valueT\":0,\"sValue\":\"a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\xEF\xBF\xBD\"}]}";
}
const char* const kEarlierSum1500 =
    "blake2b-256 a6c9e9322e8c8ffd7455ef3009bdd4714ae175c67a5a429fbba7eebec422a2c1\n";
const char* const kEarlierSum1501 =
    "blake2b-256 837374ef2182e8e30c2cde8caea9f28e0cdaf5c32bc16c5e495ff1c46337073b\n";

}  // namespace

// What an earlier version wrote still loads, value for value, and the next write gives the bytes and
// checksums that version gave for the same change.
TEST_F(SaveManagerFiles, FilesOfAnEarlierVersionLoadAndAreRewrittenByteForByte) {
  const std::string file = ProfileFile("Çağrı");
  dir.Write("LoginInfo.json", kEarlierLogin);
  dir.Write("LoginInfo.json.sum", kEarlierLoginSum);
  dir.Write(file, EarlierProfile("1500"));
  dir.Write(file + ".sum", kEarlierSum1500);
  SaveManager* sm = AddStore();
  ASSERT_TRUE(sm->Logined());
  sm->LoadProfile("Çağrı");
  // Each file matches its checksum, so the values below come from the files themselves and not
  // from a fallback.
  EXPECT_FALSE(Logged("checksum"));
  EXPECT_EQ(SaveManager::GetInt("TotalCoin"), 1500);
  // Written as a subtraction because 2147483648 does not fit in an int, so the literal would take
  // a wider type before the minus sign applied.
  EXPECT_EQ(SaveManager::GetInt("Debt"), -2147483647 - 1);
  EXPECT_EQ(SaveManager::GetFloat("Sensitivity"), 0.15f);
  EXPECT_EQ(SaveManager::GetFloat("Tiny"), 1e-7f);
  EXPECT_EQ(SaveManager::GetFloat("Huge"), 3.4028235e38f);
  // Compared exactly, without a tolerance: eight digits, 0.33333334, are enough to give back the
  // very same float.
  EXPECT_EQ(SaveManager::GetFloat("Third"), 1.f / 3.f);
  // -0 equals 0 in a comparison, so the sign bit is looked at instead. The default of 1 has no
  // sign bit, so a missing entry would fail here too.
  EXPECT_TRUE(std::signbit(SaveManager::GetFloat("Minus", 1.f)));
  EXPECT_EQ(SaveManager::GetFloat("Whole"), 2.f);
  EXPECT_EQ(SaveManager::GetFloat("Denormal"), 1e-45f);
  // NaN is not equal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(SaveManager::GetFloat("Nan")));
  EXPECT_EQ(SaveManager::GetFloat("Inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(SaveManager::GetString("Clan"), "Çağrı \"x\" \\ \n\t\x01 €𝄞");
  // The bytes EF BF BD are the UTF-8 form of U+FFFD, the replacement character, and they load
  // unchanged. The literal is split before the b because a hex escape takes in every hex digit
  // that follows, and b is one.
  EXPECT_EQ(SaveManager::GetString("Broken"),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD");

  SaveManager::SetInt("TotalCoin", 1501);
  sm->SaveLocal(true);
  // One entry changed, but the whole file is compared, so every float, escape and non-ASCII letter
  // must be written back in the same form it was read from.
  EXPECT_EQ(dir.Read(file), EarlierProfile("1501"));
  // The side file holds the newest checksum first and the previous one after it; the second line
  // is the one that matches the last good copy.
  EXPECT_EQ(dir.Read(file + ".sum"), std::string(kEarlierSum1501) + kEarlierSum1500);
  EXPECT_EQ(dir.Read(file + ".last-good"), EarlierProfile("1500"));
  EXPECT_EQ(dir.Read("LoginInfo.json"), kEarlierLogin);
  // The login record did not change, so the forced save leaves it alone and its side file still
  // has a single line.
  EXPECT_EQ(dir.Read("LoginInfo.json.sum"), kEarlierLoginSum);
}
