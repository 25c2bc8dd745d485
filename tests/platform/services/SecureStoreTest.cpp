#include <gtest/gtest.h>

#include <filesystem>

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
    ASSERT_TRUE(s.Set("LoginInfo.vornakPassword", std::string("p\0ss\xff", 5)));
  }
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder + "/credentials.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  SecureStore again(folder, std::make_shared<services::PosixFileLayer>());
  EXPECT_EQ(again.Get("LoginInfo.vornakPassword"), std::string("p\0ss\xff", 5));
  EXPECT_TRUE(again.Remove("LoginInfo.vornakPassword"));
  EXPECT_FALSE(
      SecureStore(folder, std::make_shared<services::PosixFileLayer>()).Has("LoginInfo.vornakPassword"));
}

TEST(SecureStore, AFailedWriteIsReportedAndChangesNothing) {
  TempDir dir;
  auto faulty = std::make_shared<testsupport::FaultyFileLayer>();
  SecureStore s(dir.File("private"), faulty);
  ASSERT_TRUE(s.Set("item", "first"));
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
  ASSERT_FALSE(e.log().entries().empty()) << "the failure is logged";
  EXPECT_FALSE(e.log().Contains("hunter2"));
}

TEST(SecureStore, TheEngineStoreLivesInThePrivateFolder) {
  TempDir dir;
  engine::EngineConfig config;
  config.app.persistentDataPath = dir.path();
  engine::Engine e(config);
  EXPECT_EQ(SecureStore::Current().filePath(), dir.path() + "/private/credentials.json");
}
