// The profile record: its flags, the cloud chunks and the merge.
#include <gtest/gtest.h>

#include "core/save/JsonConverterForPlayerData.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;

namespace {

Profile::Entry Int(const std::string& key, int v) {
  return std::make_shared<SaveSystemData>(key, v);
}

// An entry whose JSON takes exactly `bytes` bytes.
Profile::Entry Sized(const std::string& key, std::size_t bytes) {
  auto e = std::make_shared<SaveSystemData>();
  e->key = key;
  e->valueT = 0;
  e->sValue = "";
  // The entry is measured with an empty value first, so bytes - base is the number of fill
  // characters; a 'v' needs no JSON escape and takes one byte. `bytes` must not be less than base:
  // the subtraction is unsigned and would wrap to a huge length.
  const std::size_t base = JsonConverterForPlayerData::SerializeObject(*e).size();
  e->sValue = std::string(bytes - base, 'v');
  return e;
}

// size() counts bytes, not characters, which is the unit of kMaxChunkBytes.
std::size_t Utf8Bytes(const std::optional<std::string>& s) {
  return s ? s->size() : 0;
}

}  // namespace

class ProfileTest : public CoreTest {
 protected:
  SaveManager* sm = nullptr;
  void SetUp() override { sm = AddStore(); }
};

TEST_F(ProfileTest, AGuestProfileStartsEmptyAndLeavesSyncOn) {
  // Lowered first, so that the raised flag below can only come from the Profile constructor.
  sm->anyChange = false;
  Profile p("Guest482910");
  EXPECT_EQ(p.Username(), "Guest482910");
  ASSERT_TRUE(p.playerData.has_value());
  EXPECT_TRUE(p.playerData->empty());
  EXPECT_TRUE(sm->syncActive);
  EXPECT_TRUE(sm->anyChange);
  EXPECT_TRUE(p.IsItFilled());
  EXPECT_FALSE(Profile().IsItFilled());
}

TEST_F(ProfileTest, UsernameRaisesAnyChangeOnlyOnAChangeAndPlayerDataAlways) {
  Profile p("ali");
  // Lowered after the constructor, which raises the flag itself.
  sm->anyChange = false;
  p.setUsername("ali");
  EXPECT_FALSE(sm->anyChange);
  p.setUsername("veli");
  EXPECT_TRUE(sm->anyChange);
  sm->anyChange = false;
  // The same list is handed back, yet the flag goes up: unlike the username, the list is not
  // compared.
  p.setPlayerData(p.playerData);
  EXPECT_TRUE(sm->anyChange);
  sm->anyChange = false;
  SaveSystemData e;
  e.Set("k", 1);
  EXPECT_TRUE(sm->anyChange) << "an entry's Set always raises it";
  e.Set("k", std::optional<std::string>());
  EXPECT_EQ(e.valueT, 1) << "an absent value is refused";
}

TEST_F(ProfileTest, AnEntryOfAnUnknownTypeKeepsItsTypeCode) {
  SaveSystemData e("k", 5);
  // The entry was built from an int, so its type code is 1. A double has no code of its own: the
  // key and the text are replaced, the code stays at 1 and a line is logged.
  e.Set("k2", 2.5);
  EXPECT_TRUE(Logged("An error occured. valueTypeCache : double"));
  EXPECT_EQ(e.valueT, 1);
  EXPECT_EQ(e.key, "k2");
  EXPECT_EQ(e.sValue, "2.5");
  e.valueT = 9;
  EXPECT_THROW(e.GetValueType(), std::runtime_error);
  // EXPECT_THROW checks only the type of the exception, so the call is repeated to compare its
  // message.
  try {
    e.GetValueType();
  } catch (const std::runtime_error& err) {
    EXPECT_STREQ(err.what(), "Undefined value type : 9");
  }
}

TEST_F(ProfileTest, PacksTwentyFiveThousandBytesIntoThreeChunks) {
  Profile p("ali");
  for (int i = 0; i < 100; ++i) p.playerData->push_back(Sized("k" + std::to_string(i), 249));
  // 100 entries of 249 bytes plus commas and brackets is about 25,000 bytes.
  const auto data = p.Data();
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[0], (std::pair<std::string, std::optional<std::string>>("username", "ali")));
  std::size_t entries = 0;
  for (std::size_t i = 1; i < data.size(); ++i) {
    EXPECT_EQ(data[i].first, "playerData" + std::to_string(i - 1));
    EXPECT_LE(Utf8Bytes(data[i].second), Profile::kMaxChunkBytes);
    // Each chunk is parsed alone, which shows that it is a complete JSON list and that no entry is
    // cut in two at a chunk's end.
    entries +=
        JsonConverterForPlayerData::DeserializeObject<Profile::EntryList>(*data[i].second).value->size();
  }
  EXPECT_EQ(entries, 100u);
  // A chunk closes only when the next entry would push it past the limit.
  EXPECT_GT(Utf8Bytes(data[1].second) + 250, Profile::kMaxChunkBytes);
}

TEST_F(ProfileTest, NothingBeyondTheTenthChunkIsInTheCloudCopy) {
  Profile p("ali");
  // Four of these entries take 4 x 2000 bytes, 3 commas and 2 brackets, 8005 in all; a fifth would
  // make it 10006. Sixty entries would need 15 chunks, but packing stops at ten, so Data() gives
  // the username and ten chunks: 11 pairs.
  for (int i = 0; i < 60; ++i) p.playerData->push_back(Sized("k" + std::to_string(i), 2000));
  const auto data = p.Data();
  ASSERT_EQ(data.size(), 11u);
  EXPECT_EQ(data.back().first, "playerData9");
  // The copy holds what the chunks hold, so entries 41 to 60 are missing from it while p still has
  // them.
  const auto copy = p.CreateInstance();
  EXPECT_EQ(copy->playerData->size(), 40u) << "four entries per chunk, ten chunks";
}

TEST_F(ProfileTest, AnOversizedEntryGetsAChunkOfItsOwn) {
  Profile p("ali");
  // An entry is not split. The open chunk is closed before it even though it is still empty, and
  // the small entry after it starts a third chunk.
  p.playerData->push_back(Sized("huge", 12000));
  p.playerData->push_back(Int("small", 1));
  const auto chunks = p.GetPackedPlayerData();
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].second, "[]") << "an empty chunk comes before an oversized first entry";
  EXPECT_GT(Utf8Bytes(chunks[1].second), Profile::kMaxChunkBytes);
  EXPECT_EQ(chunks[2].second, R"([{"key":"small","valueT":1,"sValue":"1"}])");
}

TEST_F(ProfileTest, PackingSkipsAbsentEntriesAndRepeatsOfOneEntry) {
  Profile p("ali");
  auto e = Int("a", 1);
  p.playerData->push_back(e);
  p.playerData->push_back(nullptr);
  // The same pointer as the first one, so the list names one entry twice with a null between.
  p.playerData->push_back(e);
  const auto chunks = p.GetPackedPlayerData();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].second, R"([{"key":"a","valueT":1,"sValue":"1"}])");
}

TEST_F(ProfileTest, MergingKeepsLocalEntriesAndAddsCloudOnlyOnes) {
  Profile local("local");
  local.playerData->push_back(Int("TotalCoin", 100));
  const Profile::DataDictionary cloud = {
      {"username", "cloudname"},
      {"playerData0",
       R"([{"key":"TotalCoin","valueT":1,"sValue":"5"},{"key":"Gold","valueT":1,"sValue":"7"}])"},
      {"playerData1", R"([{"key":"Gold","valueT":1,"sValue":"8"},{"key":"Later","valueT":0,"sValue":"x"}])"},
      {"playerData2", "not json"},
      {"playerData4", R"([{"key":"Unseen","valueT":1,"sValue":"1"},{"valueT":1,"sValue":"2"}])"},
      {"other", "ignored"},
      {"playerData3", std::nullopt},
  };
  sm->anyChange = false;
  local.setData(cloud);
  EXPECT_EQ(local.Username(), "cloudname");
  // TotalCoin was there already, Gold comes from playerData0 and Later from playerData1. The text
  // that is not JSON, the absent chunk and the unknown key add nothing.
  ASSERT_EQ(local.playerData->size(), 3u);
  EXPECT_EQ((*local.playerData)[0]->sValue, "100") << "local wins";
  EXPECT_EQ((*local.playerData)[1]->sValue, "7") << "an earlier chunk wins";
  EXPECT_EQ((*local.playerData)[2]->key, "Later") << "a chunk with an entry without a key adds nothing";
  // setUsername and setPlayerData raise the flag, but setData replaced the name and extended the
  // list without doing so.
  EXPECT_FALSE(sm->anyChange);
  EXPECT_TRUE(sm->syncActive);
}

TEST_F(ProfileTest, ADictionaryWithoutAUsernameEmptiesIt) {
  Profile p("ali");
  p.setData({{"playerData0", "[]"}});
  // "ali" is not kept: a missing username counts as an empty one.
  EXPECT_EQ(p.username, "");
  Profile fresh(Profile::DataDictionary{});
  EXPECT_EQ(fresh.username, "");
  EXPECT_TRUE(fresh.playerData.has_value());
}

TEST_F(ProfileTest, CreateInstanceIsAnIndependentCopy) {
  Profile p("ali");
  p.playerData->push_back(Int("a", 1));
  // The entries are held by shared pointers, so copying the list alone would leave both profiles
  // on the same entries, and the write through the copy below would show up in p.
  auto copy = p.CreateInstance();
  (*copy->playerData)[0]->sValue = "2";
  EXPECT_EQ((*p.playerData)[0]->sValue, "1");
  EXPECT_EQ(copy->Username(), "ali");
}

TEST_F(ProfileTest, TheDataKeysComeInOrder) {
  const auto& keys = Profile::GetDataKeys();
  // One username key and ten chunk keys, the same limit at which Data() stops.
  ASSERT_EQ(keys.size(), 11u);
  EXPECT_EQ(keys.front(), "username");
  EXPECT_EQ(keys[1], "playerData0");
  EXPECT_EQ(keys.back(), "playerData9");
}
