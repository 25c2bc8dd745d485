// A checked file: what a write leaves beside the file, what a load does with damage, and that a write
// cut short at any step still leaves something that loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/services/CheckedFile.h"
#include "platform/services/PosixFileLayer.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/TempDir.h"

using services::CheckedFile;
using Status = CheckedFile::LoadStatus;
using testsupport::TempDir;

namespace {

// This is 1048576 bytes, far more than these tests write, so the size limit plays no part in their
// results.
constexpr std::size_t kMax = 1u << 20;

// Accepts anything but text starting with "bad".
bool AcceptGood(std::string_view bytes, std::string& why) {
  // Only the first three characters count, and why is set only on refusal. "nex" therefore passes
  // here, which lets a test damage "new" in a way that the checksum alone can notice.
  if (bytes.substr(0, 3) == "bad") {
    why = "does not parse (bad)";
    return false;
  }
  return true;
}

// Gives each test its own folder and engine. A new CheckedFile on the same path plays the part of
// a later session, and the engine's log is where the warnings of a load are looked up.
class CheckedFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  engine::Engine engine{Config()};
  services::PosixFileLayer posix;
  // Built from dir, so it has to be declared after it: members are initialised in the order they
  // are declared.
  std::string path = dir.File("f.json");

  static engine::EngineConfig Config() { return {}; }
  // A file written twice by an earlier session: "old" then "new".
  void WriteTwice() {
    // Leaves f.json with "new", f.json.last-good with "old" and a side file listing both. The
    // folder must be empty beforehand, or the load is not Missing. A failed ASSERT leaves only
    // this helper, not the test that called it.
    CheckedFile f(path, kMax);
    ASSERT_TRUE(f.Load(posix, AcceptGood).status == Status::Missing);
    ASSERT_TRUE(f.Save(posix, "old"));
    ASSERT_TRUE(f.Save(posix, "new"));
  }
  // The temporary object remembers nothing of earlier saves, so the result rests on what the
  // folder holds.
  CheckedFile::LoadResult LoadFresh() { return CheckedFile(path, kMax).Load(posix, AcceptGood); }
  bool Logged(const std::string& s) { return engine.log().Contains(s); }
};

}  // namespace

TEST_F(CheckedFileTest, AWriteListsBothChecksumsAndKeepsThePreviousFileByARename) {
  CheckedFile f(path, kMax);
  ASSERT_EQ(f.Load(posix, AcceptGood).status, Status::Missing);
  ASSERT_TRUE(f.Save(posix, "old"));
  EXPECT_EQ(dir.Read("f.json.sum"), CheckedFile::ChecksumLine("old") + "\n");
  EXPECT_FALSE(dir.Has("f.json.last-good")) << "nothing to keep on the first write";
  // With no fault set, this layer does the writes as usual and counts them.
  testsupport::FaultyFileLayer counting;
  ASSERT_TRUE(f.Save(counting, "new"));
  EXPECT_EQ(counting.writes, 2) << "the side file and the file; the copy is a rename";
  EXPECT_EQ(dir.Read("f.json"), "new") << "the file's bytes are exactly the writer's";
  EXPECT_EQ(dir.Read("f.json.last-good"), "old");
  // The newest checksum comes first. The older line has to stay, since it is what the last good
  // copy is checked against.
  EXPECT_EQ(dir.Read("f.json.sum"),
            CheckedFile::ChecksumLine("new") + "\n" + CheckedFile::ChecksumLine("old") + "\n");
  // No companion file ends in .json, so a search by that extension finds the file alone.
  for (const std::string& name : dir.List()) {
    if (name != "f.json") {
      EXPECT_FALSE(name.ends_with(".json")) << name;
    }
  }
}

// Bytes already in place are not written again, but only while nothing casts doubt on what the file
// and its side file hold.
TEST_F(CheckedFileTest, AWriteOfTheBytesInPlaceIsSkippedOnlyWhenTheSideFileListsThem) {
  struct Case {
    const char* what;
    // The object comes by reference because a case may load it again, make it fail a save or
    // replace it with a new one.
    std::function<void(CheckedFile&, TempDir&)> before;  // the state before a Save of "new"
    int writes;
  };
  const Case cases[] = {
      {"just written", [](CheckedFile&, TempDir&) {}, 0},
      {"loaded with its side file", [this](CheckedFile& f, TempDir&) { f.Load(posix, AcceptGood); }, 0},
      {"loaded without a side file: the side file is written",
       [this](CheckedFile& f, TempDir& d) {
         std::filesystem::remove(d.File("f.json.sum"));
         f.Load(posix, AcceptGood);
       },
       2},
      {"removed since", [](CheckedFile&, TempDir& d) { std::filesystem::remove(d.File("f.json")); }, 2},
      {"never loaded by this object", [this](CheckedFile& f, TempDir&) { f = CheckedFile(path, kMax); }, 2},
      {"after a failed write",
       [](CheckedFile& f, TempDir&) {
         testsupport::FaultyFileLayer faulty;
         faulty.failStep = services::WriteStep::Sync;
         // Limits the fault to the file's own temporary, leaving the side file's write alone.
         // f.json still holds "new" afterwards, yet the next Save of "new" must write both.
         faulty.failOnly = ".json.tmp";
         EXPECT_FALSE(f.Save(faulty, "newer"));
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder, so each has to empty it first; a leftover copy or side file
    // would change what the next one finds.
    for (const auto& name : dir.List()) std::filesystem::remove(dir.File(name));
    // Builds the same state as WriteTwice but keeps the object, because what it remembers of its
    // saves decides whether a write is skipped.
    CheckedFile f(path, kMax);
    ASSERT_EQ(f.Load(posix, AcceptGood).status, Status::Missing);
    ASSERT_TRUE(f.Save(posix, "old"));
    ASSERT_TRUE(f.Save(posix, "new"));
    c.before(f, dir);
    testsupport::FaultyFileLayer counting;
    EXPECT_TRUE(f.Save(counting, "new"));
    EXPECT_EQ(counting.writes, c.writes);
    EXPECT_EQ(dir.Read("f.json"), "new");
    EXPECT_EQ(LoadFresh().bytes, "new");
    // Putting "new" in place again by the usual renames would turn the copy into "new" as well and
    // lose "old".
    if (c.writes == 0) {
      EXPECT_EQ(dir.Read("f.json.last-good"), "old") << "the last good copy stays the previous bytes";
    }
  }
}

// Every case starts with "new" in place and "old" as its copy, damages the folder, loads with a
// new object and then compares the result and all the files left behind.
TEST_F(CheckedFileTest, LoadsDecideByTheSideFileAndFallBackToTheLastGoodCopy) {
  struct Case {
    const char* what;
    std::function<void(TempDir&)> damage;
    Status status;
    const char* bytes;               // loaded bytes ("" when none)
    // The whole list is compared in order, so a file too many fails a case just as a missing one
    // does.
    std::vector<std::string> after;  // the folder afterwards
  };
  const std::string sum = CheckedFile::ChecksumLine("new");
  const Case cases[] = {
      {"intact", [](TempDir&) {}, Status::Loaded, "new", {"f.json", "f.json.last-good", "f.json.sum"}},
      {"a changed byte",
       [](TempDir& d) { d.Write("f.json", "nex"); },
       Status::Loaded,
       "old",
       {"f.json", "f.json.corrupt-1", "f.json.sum"}},
      {"checksum fine, reader refuses",
       [](TempDir& d) {
         // The side file is made to match the bad text, so the checksum passes and the reader
         // alone refuses. "old" stays listed, which lets the copy stand in.
         d.Write("f.json", "bad");
         d.Write("f.json.sum",
                 CheckedFile::ChecksumLine("bad") + "\n" + CheckedFile::ChecksumLine("old") + "\n");
       },
       Status::Loaded,
       "old",
       {"f.json", "f.json.corrupt-1", "f.json.sum"}},
      {"file and copy damaged",
       [](TempDir& d) {
         // Neither text matches a listed checksum, so both files are set aside and nothing is left
         // to load.
         d.Write("f.json", "nex");
         d.Write("f.json.last-good", "olx");
       },
       Status::Refused,
       "",
       {"f.json.corrupt-1", "f.json.last-good.corrupt-1", "f.json.sum"}},
      {"file gone (a crash between the renames)",
       [](TempDir& d) { std::filesystem::remove(d.File("f.json")); },
       Status::Loaded,
       "old",
       {"f.json", "f.json.sum"}},
      {"no side file: loads as before, unchecked",
       [](TempDir& d) {
         // With no checksum to compare, the reader alone decides, and it accepts "nex".
         std::filesystem::remove(d.File("f.json.sum"));
         d.Write("f.json", "nex");
       },
       Status::Loaded,
       "nex",
       {"f.json", "f.json.last-good"}},
      {"no side file, reader refuses: the copy is not consulted",
       [](TempDir& d) {
         std::filesystem::remove(d.File("f.json.sum"));
         d.Write("f.json", "bad");
       },
       Status::Refused,
       "",
       {"f.json.corrupt-1", "f.json.last-good"}},
      {"a side file of another algorithm is ignored",
       [](TempDir& d) {
         // A line for an unknown algorithm counts as no checksum at all: the damaged text loads,
         // and the side file stays as it was.
         d.Write("f.json.sum", "sha3-256 0000\n");
         d.Write("f.json", "nex");
       },
       Status::Loaded,
       "nex",
       {"f.json", "f.json.last-good", "f.json.sum"}},
      {"a side file with the checksum in capitals",
       [&sum](TempDir& d) {
         std::string upper = sum;
         // Starting after the algorithm's name leaves that as it is and turns only the checksum
         // into capitals.
         for (std::size_t i = std::string(CheckedFile::kAlgorithm).size(); i < upper.size(); ++i)
           upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
         d.Write("f.json.sum", upper + "\r\n");
       },
       Status::Loaded,
       "new",
       {"f.json", "f.json.last-good", "f.json.sum"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& name : dir.List()) std::filesystem::remove(dir.File(name));
    WriteTwice();
    c.damage(dir);
    const auto r = LoadFresh();
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.bytes, c.bytes);
    EXPECT_EQ(dir.List(), c.after);
    // Serving the copy is not enough. It is moved back to the file's own name, which is why
    // f.json.last-good is absent from the lists of these cases.
    if (c.status == Status::Loaded && std::string(c.bytes) == "old") {
      EXPECT_EQ(dir.Read("f.json"), "old") << "the good copy is back under the file's name";
    }
  }
  // The fixture's engine lives through all the cases, so messages logged by earlier ones can still
  // be found here.
  EXPECT_TRUE(Logged(path + " fails its checksum; kept as " + path + ".corrupt-1; its last good copy " +
                     path + ".last-good is used"));
  EXPECT_TRUE(Logged(path + ".last-good (the last good copy) fails its checksum; kept as " + path +
                     ".last-good.corrupt-1"));
}

// A crash can stop a write anywhere; the states it leaves are made here by failing one step.
TEST_F(CheckedFileTest, AWriteCutShortAtAnyStepLeavesAFileThatLoads) {
  struct Case {
    const char* what;
    std::function<void(testsupport::FaultyFileLayer&)> fault;
  };
  // failOnly narrows a fault to one file, so in the third case the copy can still be renamed back.
  // failRenamesTo blocks every rename onto f.json, the copy's way back included, which leaves
  // "new" only in f.json.last-good until the next load restores it.
  const Case cases[] = {
      {"side file not written",
       [](auto& l) { l.failStep = services::WriteStep::Flush, l.failOnly = ".sum"; }},
      {"file not synced", [](auto& l) { l.failStep = services::WriteStep::Sync, l.failOnly = ".json.tmp"; }},
      {"the file's rename fails, the copy is put back",
       [](auto& l) { l.failStep = services::WriteStep::Rename, l.failOnly = ".json.tmp"; }},
      {"copy kept, file not put in place", [](auto& l) { l.failRenamesTo = {"/f.json"}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& name : dir.List()) std::filesystem::remove(dir.File(name));
    WriteTwice();
    testsupport::FaultyFileLayer faulty;
    c.fault(faulty);
    CheckedFile f(path, kMax);
    // Loading goes through the working layer, so the fault strikes in the Save alone.
    ASSERT_EQ(f.Load(posix, AcceptGood).bytes, "new");
    EXPECT_FALSE(f.Save(faulty, "newer"));
    const auto r = LoadFresh();
    EXPECT_EQ(r.status, Status::Loaded);
    EXPECT_EQ(r.bytes, "new") << "the last complete write";
    // The same object is used on purpose: its failed save must not block later ones, even though
    // another object has loaded from the folder since.
    EXPECT_TRUE(f.Save(posix, "newest")) << "the next write goes through";
    EXPECT_EQ(LoadFresh().bytes, "newest");
  }
}

TEST_F(CheckedFileTest, AFileThatCouldNotBeReadOrSetAsideIsNotWrittenOver) {
  WriteTwice();
  testsupport::FaultyFileLayer faulty;
  faulty.unreadable.insert("f.json");
  CheckedFile f(path, kMax);
  EXPECT_EQ(f.Load(faulty, AcceptGood).status, Status::Unreadable);
  EXPECT_FALSE(f.writable());
  // The layer passed here works, so the refusal comes from what f remembers of its failed load.
  EXPECT_FALSE(f.Save(posix, "other"));
  EXPECT_EQ(dir.Read("f.json"), "new");

  faulty.unreadable.clear();
  faulty.failRenameAside = true;
  // Now the file can be read but fails its checksum, and the rename that would set it aside fails
  // as well.
  dir.Write("f.json", "nex");
  const auto r = f.Load(faulty, AcceptGood);
  EXPECT_EQ(r.bytes, "old") << "the copy serves, but the damaged file stays where it is";
  // A save now would replace damaged bytes that have been kept nowhere else.
  EXPECT_FALSE(f.writable());
  EXPECT_EQ(dir.Read("f.json"), "nex");
  EXPECT_TRUE(Logged("could not be moved aside"));

  faulty.failRenameAside = false;
  EXPECT_EQ(f.Load(faulty, AcceptGood).bytes, "old");
  EXPECT_TRUE(f.writable()) << "a load that sets the file aside frees the name again";
  EXPECT_TRUE(f.Save(posix, "again"));
}
