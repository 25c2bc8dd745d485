/*
 * Checks the store for secrets: an owner-only credentials.json in a private folder, written when
 * an item is set or removed. Tests reopen the folder with a new store to see what reached the
 * file, and use a faulty layer to fail one write step. Items in an older folder are read there and
 * move to the new one once it can be written; where the data folder is refused, new items stay in
 * memory. Secrets must not turn up in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/services/PosixFileLayer.h"
#include "platform/services/SecureStore.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/TempDir.h"

using services::SecureStore;
using testsupport::TempDir;
namespace fs = std::filesystem;

TEST(SecureStore, KeepsSecretsInAnOwnerOnlyFileAcrossRuns) {
  TempDir dir;
  const std::string folder = dir.File("private");
  {
    SecureStore s(folder, std::make_shared<services::PosixFileLayer>());
    // The zero byte and 0xff are not plain text, so the file has to carry raw bytes; the length 5
    // keeps the string from ending at the zero.
    ASSERT_TRUE(s.Set("LoginInfo.vornakPassword", std::string("p\0ss\xff", 5)));
  }
  // The mask drops the setuid, setgid and sticky bits, leaving 0700 for the folder and 0600 for
  // the file.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder + "/credentials.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  SecureStore again(folder, std::make_shared<services::PosixFileLayer>());
  EXPECT_EQ(again.Get("LoginInfo.vornakPassword"), std::string("p\0ss\xff", 5));
  EXPECT_TRUE(again.Remove("LoginInfo.vornakPassword"));
  // A fresh store shows that Remove reached the file, not just memory.
  EXPECT_FALSE(
      SecureStore(folder, std::make_shared<services::PosixFileLayer>()).Has("LoginInfo.vornakPassword"));
}

TEST(SecureStore, AFailedWriteIsReportedAndChangesNothing) {
  TempDir dir;
  auto faulty = std::make_shared<testsupport::FaultyFileLayer>();
  SecureStore s(dir.File("private"), faulty);
  ASSERT_TRUE(s.Set("item", "first"));
  // A failure at the rename must leave the old value in place both in memory and in the file.
  faulty->failStep = services::WriteStep::Rename;
  EXPECT_FALSE(s.Set("item", "second"));
  EXPECT_EQ(s.Get("item"), "first");
  EXPECT_EQ(SecureStore(dir.File("private"), std::make_shared<services::PosixFileLayer>()).Get("item"),
            "first");
}

TEST(SecureStore, NeverLogsASecret) {
  TempDir dir;
  engine::EngineConfig config;
  config.app.persistentDataPath = dir.path();
  engine::Engine e(config);
  auto faulty = std::make_shared<testsupport::FaultyFileLayer>();
  faulty->failStep = services::WriteStep::Write;
  SecureStore s(dir.File("private"), faulty);
  s.Set("item", "hunter2-secret");
  // Without a logged entry the next check would pass without proving anything.
  ASSERT_FALSE(e.log().entries().empty()) << "the failure is logged";
  // Searching for just the start of the secret also finds a shortened copy.
  EXPECT_FALSE(e.log().Contains("hunter2"));
}

TEST(SecureStore, TheEngineStoreLivesInThePrivateFolder) {
  TempDir dir;
  engine::EngineConfig config;
  config.app.persistentDataPath = dir.path();
  engine::Engine e(config);
  EXPECT_EQ(SecureStore::Current().filePath(), dir.path() + "/private/credentials.json");
}

namespace {

engine::EngineConfig ConfigFor(const std::string& dataPath) {
  engine::EngineConfig config;
  config.app.persistentDataPath = dataPath;
  config.app.identifier = "com.torvo.fps.test";
  return config;
}

// A file that can't be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes an item the way earlier versions did: straight into <data folder>/private.
void WriteTheOldWay(const std::string& dataPath, const std::string& item, const std::string& secret) {
  SecureStore(dataPath + "/private", std::make_shared<services::PosixFileLayer>()).Set(item, secret);
}

}  // namespace

TEST(SecureStore, WhereTheFolderRuleRefusesTheFolderItemsStayInMemory) {
  TempDir shortDir{TempDir::Short{}};
  WriteTheOldWay(shortDir.path(), "remembered", "old-secret");
  const std::string oldFile = shortDir.path() + "/private/credentials.json";
  // Taken before the engine starts, to show later that the file in the refused folder kept its
  // bytes.
  const std::string oldBytes = ReadBytes(oldFile);
  engine::Engine e(ConfigFor(shortDir.path()));
  SecureStore& store = SecureStore::Current();
  EXPECT_EQ(store.filePath(), "");
  EXPECT_EQ(store.Get("remembered"), "old-secret") << "an item at the old place is read there";
  EXPECT_TRUE(store.Set("LoginInfo.vornakPassword", "pa55"));
  // The second Set must succeed without another notice: the log count below stays at one.
  EXPECT_TRUE(store.Set("LoginInfo.vornakPassword", "pa56"));
  EXPECT_EQ(store.Get("LoginInfo.vornakPassword"), "pa56") << "kept for the session";
  EXPECT_EQ(e.log().Count("items are kept in memory for this session"), 1);
  EXPECT_TRUE(
      e.log().Contains("does not exist (the fallback for the app's folder \"" + shortDir.path() + "\")"));
  // Both values begin with pa5, so one search covers them.
  EXPECT_FALSE(e.log().Contains("pa5"));
  EXPECT_EQ(ReadBytes(oldFile), oldBytes) << "the refused folder gets nothing new";
  EXPECT_FALSE(fs::exists("/mnt/sdcard/Android/data/com.torvo.fps.test")) << "no fallback folder is made";
}

// A data folder text the save store's rule rewrites ("\" becomes "/") names another folder than the
// raw text: items written beside the raw text move to where the login record is written.
TEST(SecureStore, AnItemAtTheOldPlaceMovesToTheSaveStoresFolderOnFirstUse) {
  TempDir dir;
  // On POSIX a backslash is an ordinary character in a name, so this is one folder called
  // data\profile, separate from data/profile; both are created, so the two places can be told
  // apart.
  const std::string raw = dir.File("data\\profile");
  fs::create_directories(raw);
  fs::create_directories(dir.File("data/profile"));
  WriteTheOldWay(raw, "LoginInfo.vornakPassword", "s3cret");
  {
    engine::Engine e(ConfigFor(raw));
    EXPECT_EQ(SecureStore::Current().filePath(), dir.File("data/profile/private/credentials.json"));
    EXPECT_EQ(SecureStore::Current().Get("LoginInfo.vornakPassword"), "s3cret");
    EXPECT_FALSE(fs::exists(raw + "/private/credentials.json")) << "moved, not copied";
    EXPECT_FALSE(e.log().Contains("s3cret"));
  }
  engine::Engine again(ConfigFor(raw));
  EXPECT_EQ(SecureStore::Current().Get("LoginInfo.vornakPassword"), "s3cret") << "read from the new place";
}

TEST(SecureStore, AnOldPlaceThatCannotBeMovedStaysReadable) {
  TempDir dir;
  fs::create_directories(dir.File("old"));
  WriteTheOldWay(dir.File("old"), "item", "value");
  auto faulty = std::make_shared<testsupport::FaultyFileLayer>();
  // Failing the rename blocks the write to the new folder, so Get has to read the old place and
  // leave its file alone.
  faulty->failStep = services::WriteStep::Rename;
  fs::create_directories(dir.File("new"));
  SecureStore s(dir.File("new/private"), dir.File("old/private"), faulty);
  EXPECT_EQ(s.Get("item"), "value");
  EXPECT_TRUE(fs::exists(dir.File("old/private/credentials.json"))) << "kept until the move succeeds";
  faulty->failStep = services::WriteStep::None;
  // A new store with writing restored completes the move: the same value comes back and the old
  // file is gone.
  SecureStore later(dir.File("new/private"), dir.File("old/private"), faulty);
  EXPECT_EQ(later.Get("item"), "value");
  EXPECT_FALSE(fs::exists(dir.File("old/private/credentials.json")));
}
