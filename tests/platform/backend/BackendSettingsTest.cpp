/*
 * Checks how the backend's settings file is created, completed and refused. Each test loads from a
 * temporary directory through the real POSIX file layer, and loads again where it must show that a
 * key was saved. A bad file has to give an error and stay unchanged.
 */
#include "platform/backend/BackendSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/services/PosixFileLayer.h"
#include "tests/support/TempDir.h"

using backend::BackendSettings;

TEST(BackendSettings, MadeAtFirstStartOwnerOnlyAndTheSameKeyAfterwards) {
  testsupport::TempDir dir;
  services::PosixFileLayer files;
  std::string error;
  const auto first = BackendSettings::Load(files, dir.path(), &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(first->socialTokenKey.size(), 32u);
  struct stat st {};
  ASSERT_EQ(::stat(dir.File(BackendSettings::kFileName).c_str(), &st), 0);
  // The mask keeps the permission bits: read and write for the owner, nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const auto second = BackendSettings::Load(files, dir.path(), &error);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->socialTokenKey, first->socialTokenKey);
}

TEST(BackendSettings, AFileWithoutAKeyGetsOneAndKeepsItsCost) {
  testsupport::TempDir dir;
  dir.Write(BackendSettings::kFileName, R"({"passwordOpsLimit": 1, "passwordMemLimitKiB": 8})");
  services::PosixFileLayer files;
  std::string error;
  const auto s = BackendSettings::Load(files, dir.path(), &error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->passwordCost.opsLimit, 1u);
  EXPECT_EQ(s->passwordCost.memLimitKiB, 8u);
  // Loading again gives the same key, so the generated one was written back to the file.
  EXPECT_EQ(BackendSettings::Load(files, dir.path(), &error)->socialTokenKey, s->socialTokenKey);
}

TEST(BackendSettings, ABadFileIsAnErrorNamingItAndIsLeftAsItIs) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"{not json", "does not parse"},
      {R"({"socialTokenKey": "abc"})", "socialTokenKey"},
      {R"({"passwordOpsLimit": 0})", "passwordOpsLimit"},
      {R"({"sessionSeconds": "long"})", "sessionSeconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh directory for each case, so no file is left over from the one before.
    testsupport::TempDir dir;
    dir.Write(BackendSettings::kFileName, c.text);
    services::PosixFileLayer files;
    std::string error;
    EXPECT_FALSE(BackendSettings::Load(files, dir.path(), &error));
    EXPECT_NE(error.find(BackendSettings::kFileName), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // The text must match exactly: a file that fails to load is not replaced by defaults.
    EXPECT_EQ(dir.Read(BackendSettings::kFileName), c.text);
  }
}
