/*
 * Checks typed preferences kept in one JSON file: defaults, exact values after a reopen, and what
 * happens when the file is damaged, unreadable or can't be written. Setters change memory and
 * leave the change pending; Save writes it through a file layer, which the failure tests swap for
 * a faulty one. The engine's own store is saved by the frame step.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/PosixFileLayer.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/Preferences.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/TempDir.h"

using services::PreferenceStore;
using testsupport::TempDir;

namespace {
std::shared_ptr<services::FileLayer> Real() {
  return std::make_shared<services::PosixFileLayer>();
}
}  // namespace

TEST(PreferenceStore, ReadsAreTypedAndFallBackToTheDefault) {
  PreferenceStore p("", Real());
  p.SetInt("Privacy", 1);
  p.SetFloat("Volume", 0.15f);
  p.SetString("GuestName", "Guest1234");
  EXPECT_EQ(p.GetInt("Privacy"), 1);
  EXPECT_EQ(p.GetFloat("Volume"), 0.15f);
  EXPECT_EQ(p.GetString("GuestName"), "Guest1234");
  EXPECT_EQ(p.GetInt("GuestName", 7), 7) << "another type reads as the default";
  EXPECT_EQ(p.GetString("Privacy", "d"), "d");
  EXPECT_EQ(p.GetInt("missing", -1), -1);
  p.DeleteKey("Privacy");
  EXPECT_FALSE(p.HasKey("Privacy"));
  p.DeleteAll();
  EXPECT_EQ(p.size(), 0u);
}

TEST(PreferenceStore, ValuesSurviveAReopenExactly) {
  TempDir dir;
  {
    // The scope ends the first store, so the second one can get its values from the file alone.
    PreferenceStore p(dir.File("prefs.json"), Real());
    // Compared for equality below, so the file has to carry enough digits to restore the same
    // float.
    p.SetFloat("f", 0.1f + 0.2f);
    // The lowest int, written as a difference because 2147483648 does not fit an int.
    p.SetInt("i", -2147483647 - 1);
    p.SetString("s", "çağ \"quoted\"");
    ASSERT_TRUE(p.Save());
  }
  PreferenceStore again(dir.File("prefs.json"), Real());
  EXPECT_EQ(again.GetFloat("f"), 0.1f + 0.2f);
  EXPECT_EQ(again.GetInt("i"), -2147483647 - 1);
  EXPECT_EQ(again.GetString("s"), "çağ \"quoted\"");
}

TEST(PreferenceStore, TheEngineStoreReachesItsFileAtTheEndOfTheFrame) {
  TempDir dir;
  engine::EngineConfig config;
  config.app.persistentDataPath = dir.path();
  engine::Engine e(config);
  services::Preferences::SetInt("readyToLogin", 1);
  EXPECT_FALSE(dir.Has(PreferenceStore::kFileName));
  e.Step(0.016f);
  ASSERT_TRUE(dir.Has(PreferenceStore::kFileName));
  PreferenceStore reread(dir.File(PreferenceStore::kFileName), Real());
  EXPECT_EQ(reread.GetInt("readyToLogin"), 1);
}

TEST(PreferenceStore, AFileThatDoesNotParseIsKeptAside) {
  TempDir dir;
  dir.Write("prefs.json", "{ not json");
  PreferenceStore p(dir.File("prefs.json"), Real());
  // The damaged text is kept in a side file and the store starts empty, so the Save below can't
  // destroy it.
  EXPECT_EQ(p.size(), 0u);
  EXPECT_EQ(dir.Read("prefs.json.corrupt-1"), "{ not json");
  p.SetInt("a", 1);
  EXPECT_TRUE(p.Save());
}

TEST(PreferenceStore, AnUnreadableFileIsNeverOverwritten) {
  TempDir dir;
  dir.Write("prefs.json", "{\"ints\":{\"Privacy\":1}}");
  auto faulty = std::make_shared<testsupport::FaultyFileLayer>();
  // A file that exists but can't be read may hold good data, so the store turns read-only instead
  // of starting afresh as it does for a damaged one.
  faulty->unreadable.insert("prefs.json");
  PreferenceStore p(dir.File("prefs.json"), faulty);
  EXPECT_TRUE(p.readOnly());
  p.SetInt("Privacy", 0);
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(dir.Read("prefs.json"), "{\"ints\":{\"Privacy\":1}}");
}

TEST(PreferenceStore, AFailedWriteKeepsTheChangePending) {
  TempDir dir;
  auto faulty = std::make_shared<testsupport::FaultyFileLayer>();
  PreferenceStore p(dir.File("prefs.json"), faulty);
  p.SetInt("a", 1);
  faulty->failStep = services::WriteStep::Sync;
  EXPECT_FALSE(p.Save());
  // The change stays marked, so a later Save writes it without a new SetInt.
  EXPECT_TRUE(p.dirty());
  faulty->failStep = services::WriteStep::None;
  EXPECT_TRUE(p.Save());
  EXPECT_FALSE(p.dirty());
}
