// The store's typed reads and writes.
#include <gtest/gtest.h>

#include "core/save/SM.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;
using Method = LoginInfo::LoginMethod;

class SaveManagerTest : public CoreTest {};

// The static calls must work before any store exists: reads hand back the given default, and SM
// returns null instead of creating a store.
TEST_F(SaveManagerTest, WithoutAStoreReadsGiveTheDefaultAndWritesDoNothing) {
  EXPECT_EQ(SaveManager::GetInt("x", 7), 7);
  EXPECT_EQ(SaveManager::GetFloat("x", 1.5f), 1.5f);
  EXPECT_EQ(SaveManager::GetString("x", "d"), "d");
  SaveManager::SetInt("x", 3);
  SaveManager::DeleteAll();
  SaveManager::Save();
  EXPECT_FALSE(SaveManager::HasKey("x"));
  EXPECT_EQ(SM::sm(), nullptr);
  EXPECT_EQ(SM::Profile(), nullptr);
}

TEST_F(SaveManagerTest, LoggedInReadsRequireTheStoredType) {
  SaveManager* sm = GuestStore();
  SaveManager::SetFloat("x", 1.5f);
  // The entry holds the float 1.5, so an int read gives its own default 3 and not a truncated 1.
  // The same read as a float still finds the value.
  EXPECT_EQ(SaveManager::GetInt("x", 3), 3);
  EXPECT_EQ(SaveManager::GetString("x", "d"), "d");
  EXPECT_EQ(SaveManager::GetFloat("x"), 1.5f);
  SaveManager::SetString("s", "12");
  // Even text that would parse as 12 is not converted for a logged-in player.
  EXPECT_EQ(SaveManager::GetInt("s", -1), -1);
  // A type code the store does not know reads as a mismatch and refuses writes.
  sm->profile->playerData->push_back(std::make_shared<SaveSystemData>());
  sm->profile->playerData->back()->key = "odd";
  sm->profile->playerData->back()->valueT = 5;
  sm->profile->playerData->back()->sValue = "9";
  EXPECT_EQ(SaveManager::GetInt("odd", -1), -1);
  SaveManager::SetInt("odd", 4);
  // The odd entry was added last, so back() shows two things: its type and text were left alone,
  // and no second entry was appended behind it.
  EXPECT_EQ(sm->profile->playerData->back()->valueT, 5);
  EXPECT_EQ(sm->profile->playerData->back()->sValue, "9");
}

TEST_F(SaveManagerTest, TheMemoryOnlyListConvertsWhateverItHolds) {
  // No login method is set, so the values go to the memory-only list, where a read converts the
  // text to the type asked for.
  AddStore();
  SaveManager::SetString("x", "12");
  EXPECT_EQ(SaveManager::GetInt("x"), 12);
  EXPECT_EQ(SaveManager::GetFloat("x"), 12.f);
  SaveManager::SetInt("y", 5);
  EXPECT_EQ(SaveManager::GetString("y"), "5");
  EXPECT_EQ(SaveManager::GetFloat("y"), 5.f);
  SaveManager::SetString("z", "not a number");
  // Text that does not parse gives the caller's default and logs the text, the wanted type and the
  // key.
  EXPECT_EQ(SaveManager::GetInt("z", 9), 9);
  EXPECT_TRUE(Logged("0 : not a number : int : z : "));
  EXPECT_EQ(SaveManager::GetFloat("z", 2.f), 2.f);
  EXPECT_TRUE(Logged("1 : not a number : float : z : "));
}

TEST_F(SaveManagerTest, FloatsWrittenUnderADecimalCommaReadBack) {
  SaveManager* sm = GuestStore();
  // The entry is built by hand, because SetFloat writes a decimal point and could not produce the
  // text "0,15".
  auto e = std::make_shared<SaveSystemData>();
  e->key = "Ses";
  e->valueT = 2;
  e->sValue = "0,15";
  sm->profile->playerData->push_back(e);
  EXPECT_FLOAT_EQ(SaveManager::GetFloat("Ses"), 0.15f);
  // Writing the value back gives locale-independent text; the same value again is no change.
  SaveManager::SetFloat("Ses", 0.15f);
  // The number is the same as before, but the stored text went from "0,15" to "0.15". Only from
  // then on does writing 0.15 count as no change.
  EXPECT_EQ(*e->sValue, "0.15");
  sm->anyChange = false;
  SaveManager::SetFloat("Ses", 0.15f);
  EXPECT_FALSE(sm->anyChange);
}

TEST_F(SaveManagerTest, WritesRaiseAnyChangeOnlyForRealChanges) {
  SaveManager* sm = GuestStore();
  struct Step {
    const char* what;
    std::function<void()> write;
    bool changes;
  };
  // The steps build on each other, so their order matters: x becomes 5, stays 5, becomes 6,
  // ignores the absent string, and then turns into the string "6". That last step counts as a
  // change although the digits are the same, because the type differs.
  const Step steps[] = {
      {"new key", [] { SaveManager::SetInt("x", 5); }, true},
      {"same int", [] { SaveManager::SetInt("x", 5); }, false},
      {"other int", [] { SaveManager::SetInt("x", 6); }, true},
      {"absent string", [] { SaveManager::SetString("x", std::nullopt); }, false},
      {"re-typed to string", [] { SaveManager::SetString("x", "6"); }, true},
      {"same string", [] { SaveManager::SetString("x", "6"); }, false},
      {"empty key", [] { SaveManager::SetString("", "v"); }, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Lowered before every step, so that the flag shows the effect of this write alone.
    sm->anyChange = false;
    s.write();
    EXPECT_EQ(sm->anyChange, s.changes);
  }
  // The empty string is a key like the others and can be read back.
  EXPECT_EQ(SaveManager::GetString(""), "v");
  EXPECT_EQ(SaveManager::GetString("x"), "6");
}

TEST_F(SaveManagerTest, ReTypingAnEntryWarnsAndKeepsOneEntry) {
  SaveManager* sm = GuestStore();
  SaveManager::SetString("x", "5");
  // The entry is changed in place. Reads check the stored type here, so getting 5 back proves that
  // the type was switched, and the size of 1 that no second "x" was added.
  SaveManager::SetInt("x", 5);
  EXPECT_TRUE(Logged("This key [x] is was previously setted as string, but now it will be saved as int"));
  EXPECT_EQ(SaveManager::GetInt("x"), 5);
  EXPECT_EQ(sm->profile->playerData->size(), 1u);
}

TEST_F(SaveManagerTest, LoggedInWithoutAProfileDropsWritesAndFindsNothing) {
  SaveManager* sm = AddStore();
  // A method without a profile is not enough for IsLoggedIn, yet the write is not found afterwards
  // and the read gives its default. The second half repeats this with a profile whose list is
  // absent.
  SetMethod(sm, Method::Vornak);
  SaveManager::SetInt("x", 1);
  EXPECT_FALSE(SaveManager::HasKey("x"));
  EXPECT_EQ(SaveManager::GetInt("x", 4), 4);
  sm->profile = std::make_shared<Profile>();  // no list
  SaveManager::SetInt("x", 1);
  EXPECT_FALSE(SaveManager::HasKey("x"));
}

TEST_F(SaveManagerTest, ValuesWrittenBeforeLoginStayOutOfTheProfile) {
  SaveManager* sm = AddStore();
  SaveManager::SetInt("TotalCoin", 500);
  // From here on reads and writes go to the profile's list. The 500 stays behind in the
  // memory-only list, so the key is unknown until 10 is written, and it shows again once the
  // method is None.
  SetMethod(sm, Method::Guest);
  sm->LoadProfile("Guest1234");
  EXPECT_FALSE(SaveManager::HasKey("TotalCoin"));
  SaveManager::SetInt("TotalCoin", 10);
  SetMethod(sm, Method::None);
  EXPECT_EQ(SaveManager::GetInt("TotalCoin"), 500) << "the memory-only list is visible again after logout";
}

TEST_F(SaveManagerTest, DeleteKeyAndDeleteAllReachBothLists) {
  // Puts a=1 and b=2 into the memory-only list before the login; a=3 later goes into the profile.
  SaveManager* sm = AddStore();
  SaveManager::SetInt("a", 1);
  SaveManager::SetInt("b", 2);
  SetMethod(sm, Method::Guest);
  sm->LoadProfile("Guest1234");
  SaveManager::SetInt("a", 3);
  SaveManager::SetInt("a", 3);
  // The earlier writes raised the flag, so it is lowered to show that the deletion raises it by
  // itself.
  sm->anyChange = false;
  SaveManager::DeleteKey("a");
  EXPECT_TRUE(sm->anyChange);
  EXPECT_FALSE(SaveManager::HasKey("a"));
  // Switches the reads back to the memory-only list, where a was 1. It is gone there too, while b
  // was not touched.
  SetMethod(sm, Method::None);
  EXPECT_FALSE(SaveManager::HasKey("a"));
  EXPECT_TRUE(SaveManager::HasKey("b"));
  // Called while logged out, yet the profile's list must be empty afterwards as well.
  SaveManager::DeleteAll();
  EXPECT_FALSE(SaveManager::HasKey("b"));
  EXPECT_TRUE(sm->profile->playerData->empty());
}

TEST_F(SaveManagerTest, SmFindsTheStoreInTheSceneAndCreatesRecords) {
  {
    engine::Engine::ConstructionScope scope(engine);
    engine.CreateGameObject("Store")->AddComponent<SaveManager>();
  }
  SaveManager::setInstance(nullptr);  // an empty slot: SM finds the store among the scene objects
  SaveManager* found = SM::sm();
  ASSERT_NE(found, nullptr);
  // The search also fills the slot again, so later calls to Instance find the store directly.
  EXPECT_EQ(SaveManager::Instance(), found);
  found->profile = nullptr;
  // With a store present a missing profile is created on demand, with neither a name nor a list.
  // Without a store the same call gives null.
  ASSERT_NE(SM::Profile(), nullptr);
  EXPECT_FALSE(SM::Profile()->username.has_value());
  EXPECT_FALSE(SM::Profile()->playerData.has_value());
  found->loginInfo = nullptr;
  EXPECT_EQ(SM::LoginInfo()->loginMethod, Method::None);
}

// Adds the three conditions one at a time, and only the last one turns the answer. The new profile
// has no list of values, so a list is not needed to count as logged in.
TEST_F(SaveManagerTest, IsLoggedInNeedsAMethodAProfileAndAName) {
  SaveManager* sm = AddStore();
  EXPECT_FALSE(sm->IsLoggedIn());
  SetMethod(sm, Method::Guest);
  EXPECT_FALSE(sm->IsLoggedIn());
  sm->profile = std::make_shared<Profile>();
  EXPECT_FALSE(sm->IsLoggedIn());
  sm->profile->username = "Ali";
  EXPECT_TRUE(sm->IsLoggedIn());
}
