/*
 * Checks file replacement, setting files aside and capped reads against real files in a temporary
 * folder. PosixFileLayer does the plain work, and FaultyFileLayer takes its place where a chosen
 * step has to fail. Results are read back through TempDir, apart from the code under test.
 */
#include <gtest/gtest.h>

#include "platform/services/AtomicFile.h"
#include "platform/services/PosixFileLayer.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/TempDir.h"

using services::WriteStep;
using testsupport::FaultyFileLayer;
using testsupport::TempDir;

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  TempDir dir;
  // Longer than the new text, so writing over it in place without cutting it short would leave a
  // tail behind.
  dir.Write("save.json", "old contents that are longer");
  services::PosixFileLayer files;
  const auto r = services::WriteFileAtomically(files, dir.File("save.json"), "new");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(dir.Read("save.json"), "new");
  EXPECT_EQ(dir.List(), std::vector<std::string>{"save.json"});
}

// A crash or a full disk at any step before the rename must leave the previous file whole.
TEST(AtomicFile, AFailureAtAnyStepKeepsThePreviousFile) {
  for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Sync,
                         WriteStep::Close, WriteStep::Rename}) {
    SCOPED_TRACE(services::ToString(step));
    TempDir dir;
    dir.Write("save.json", "previous");
    FaultyFileLayer files;
    // One fault per pass, and failedStep must name that same step.
    files.failStep = step;
    const auto r = services::WriteFileAtomically(files, dir.File("save.json"), "replacement");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedStep, step);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(dir.Read("save.json"), "previous");
    EXPECT_EQ(dir.List(), std::vector<std::string>{"save.json"}) << "the temporary file is cleaned up";
  }
}

TEST(AtomicFile, OwnerOnlyFilesAreNotReadableByOthers) {
  TempDir dir;
  services::PosixFileLayer files;
  services::WriteOptions options;
  options.ownerOnly = true;
  ASSERT_TRUE(services::WriteFileAtomically(files, dir.File("secret"), "x", options).ok);
  const auto perms = std::filesystem::status(dir.File("secret")).permissions();
  // Masking with all and comparing for equality demands exactly read and write for the owner: an
  // extra bit fails as surely as a missing one.
  EXPECT_EQ(perms & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFile, MoveAsideKeepsEveryEarlierCopy) {
  TempDir dir;
  services::PosixFileLayer files;
  dir.Write("a.json", "first");
  EXPECT_EQ(services::MoveAside(files, dir.File("a.json"), nullptr), dir.File("a.json.corrupt-1"));
  dir.Write("a.json", "second");
  // The number counts up past names already taken, so the second copy becomes corrupt-2 and leaves
  // the first alone.
  EXPECT_EQ(services::MoveAside(files, dir.File("a.json"), nullptr), dir.File("a.json.corrupt-2"));
  EXPECT_EQ(dir.Read("a.json.corrupt-1"), "first");
  EXPECT_EQ(dir.Read("a.json.corrupt-2"), "second");
  EXPECT_FALSE(dir.Has("a.json"));
}

TEST(PosixFileLayer, ReadTellsMissingFromUnreadableAndCapsTheSize) {
  TempDir dir;
  services::PosixFileLayer files;
  EXPECT_EQ(files.Read(dir.File("none"), 100).status, services::ReadStatus::Missing);
  EXPECT_EQ(files.Read(dir.path(), 100).status, services::ReadStatus::Error);  // a folder
  dir.Write("big", std::string(200, 'x'));
  // A file over the limit is an error, not a shortened result. The limit itself is allowed: 200
  // bytes pass with a limit of 200.
  EXPECT_EQ(files.Read(dir.File("big"), 100).status, services::ReadStatus::Error);
  const auto ok = files.Read(dir.File("big"), 200);
  EXPECT_EQ(ok.status, services::ReadStatus::Ok);
  EXPECT_EQ(ok.data.size(), 200u);
}
