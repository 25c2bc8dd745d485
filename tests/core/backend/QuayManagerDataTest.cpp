// QuayManager's cloud profile: the login-time reconcile, the display-name steps, the guest carry-over,
// the chunked save, the reads and the currency posts, against the embedded backend.
#include <algorithm>

#include "core/save/CloudProfileSync.h"
#include "core/save/JsonConverterForPlayerData.h"
#include "core/util/Extension.h"
#include "platform/services/Preferences.h"
#include "tests/core/backend/QuayWorld.h"

using Method = LoginInfo::LoginMethod;
using quaytest::QuayTest;

namespace {

// Entries enough for every chunk of the cloud copy: more than ten chunks' worth.
std::shared_ptr<Profile> BigProfile(const std::string& name, const std::string& tag, int entries = 130) {
  // Every value is the tag followed by 900 x's, so 130 entries give at least 117,000 characters,
  // and the tag at the front of each value tells which save a stored chunk came from.
  auto p = std::make_shared<Profile>(name);
  for (int i = 0; i < entries; ++i)
    p->playerData->push_back(
        std::make_shared<SaveSystemData>("k" + std::to_string(i), tag + std::string(900, 'x')));
  return p;
}

// Goes through the real converter, so the reconcile parses these chunks as it would a saved copy.
// Entries stay in the order given and keys are not merged here, which lets two chunks carry the
// same key on purpose.
std::string Chunk(const std::vector<std::pair<std::string, int>>& ints) {
  Profile::EntryList list;
  for (const auto& [k, v] : ints) list.push_back(std::make_shared<SaveSystemData>(k, v));
  return JsonConverterForPlayerData::SerializeObject(list);
}

}  // namespace

// Adds direct access to the cloud record to the shared QuayTest world. CloudHolds writes through
// the same client whose calls Batches counts, so its own write is part of the count, and Batches
// is a running total since the client began, not a count per save.
class QuayManagerCloud : public QuayTest {
 protected:
  // Writes the account's cloud record directly, as an earlier session on another device left it.
  void CloudHolds(const std::vector<backend::DataEntry>& entries) {
    // Empty means no answer yet, while false means the backend refused; stepping goes on until one
    // of the two is known.
    std::optional<bool> ok;
    client.UpdateUserData(entries, [&](const auto& r) { ok = r.ok(); });
    StepUntil([&] { return ok.has_value(); });
    // A failure here leaves only this helper and marks the test as failed; the calling test body
    // still runs on.
    ASSERT_TRUE(*ok);
  }
  int Batches() const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of UpdateUserData calls in the log.
    for (const auto& c : client.calls()) n += c == "UpdateUserData";
    return n;
  }
};

// Sets up each conflict the merge has to settle. TotalCoin is 5 in the cloud and 9 locally,
// CloudOnly is 1 in chunk 0 and 99 in chunk 2, and chunk 1 between them cannot be parsed.
TEST_F(QuayManagerCloud, AnExistingCloudProfileMergesLocalEntriesWinning) {
  ASSERT_TRUE(Register("ali").success);
  CloudHolds({{"username", "AliCloud", backend::Permission::Public},
              {"playerData0", Chunk({{"TotalCoin", 5}, {"CloudOnly", 1}}), backend::Permission::Private},
              {"playerData1", "this chunk is damaged", backend::Permission::Private},
              {"playerData2", Chunk({{"Later", 7}, {"CloudOnly", 99}}), backend::Permission::Private}});
  WriteProfileFile("ali", {{"TotalCoin", 9}, {"LocalOnly", 3}});

  const auto r = Reconcile("ali");
  ASSERT_TRUE(r.success);
  // The same object, not an equal copy: what the store writes later must land in the profile the
  // login handed out.
  ASSERT_EQ(r.profile, store->profile);
  // The two names differ here on purpose: the store keeps the name given to the reconcile, while
  // the profile takes the one in the cloud record.
  EXPECT_EQ(store->currentUsername(), "ali");
  EXPECT_EQ(r.profile->Username(), "AliCloud");
  EXPECT_EQ(IntOf(*r.profile, "TotalCoin"), 9) << "the local entry wins";
  EXPECT_EQ(IntOf(*r.profile, "LocalOnly"), 3);
  EXPECT_EQ(IntOf(*r.profile, "CloudOnly"), 1) << "the earlier chunk wins";
  EXPECT_EQ(IntOf(*r.profile, "Later"), 7) << "a damaged chunk stops only itself";
  // TotalCoin, LocalOnly, CloudOnly and Later: a key found in several places is kept once.
  EXPECT_EQ(r.profile->playerData->size(), 4u);
  // The one batch is the write made by CloudHolds above.
  EXPECT_EQ(Batches(), 1) << "the merged profile is not written back at login";
}

TEST_F(QuayManagerCloud, ANewAccountGetsAPaddedUniqueDisplayNameAndItsFirstCloudCopy) {
  // Takes the name that the 30-letter case is cut down to, so that case is forced into the retry
  // with random characters.
  OtherAccountNamed(std::string(24, 'n'));
  const struct {
    std::string username;
    std::function<void(const std::string&)> check;
  } cases[] = {
      {"a",
       [](const std::string& n) {
         // One letter plus three random characters makes four; the padding may come only from the
         // first 36 entries of kLetters.
         EXPECT_EQ(n.size(), 4u);
         EXPECT_EQ(n[0], 'a');
         for (char c : n.substr(1)) EXPECT_NE(Extension::kLetters.substr(0, 36).find(c), std::string::npos);
       }},
      {std::string(30, 'n'),
       [](const std::string& n) {
         // 24 taken: the 24, three random characters, the first two dropped
         EXPECT_EQ(n.size(), 25u);
         // 24 + 3 - 2 = 25 characters, of which the first 24 - 2 = 22 are still the original
         // letters; the last three are random and are not checked.
         EXPECT_EQ(n.substr(0, 22), std::string(22, 'n'));
       }},
  };
  // Numbers the accounts user0 and user1, so the second case also starts without a cloud record
  // and goes through the new-account path.
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.username);
    QuayManager::LogOut();
    ASSERT_TRUE(Register("user" + std::to_string(i++)).success);
    const auto r = Reconcile(c.username);
    ASSERT_TRUE(r.success) << (r.error ? r.error->ToString() : "");
    const std::string name = r.profile->Username();
    c.check(name);
    EXPECT_EQ(store->currentUsername(), name);
    EXPECT_EQ(Stored("username"), name);
    const auto account =
        service().Handle("GetAccountInfo", QuayManager::token, nlohmann::json{{"displayName", name}}.dump());
    EXPECT_NE(account.body.find(QuayManager::quayID), std::string::npos)
        << "the display name is the account's";
  }
}

// Runs four reconciles on one account. The failed ones leave no cloud record, so each later one
// starts the display-name steps from the beginning.
TEST_F(QuayManagerCloud, DisplayNameStepsStopAtTheSecondCheckOrAnyOtherFailure) {
  OtherAccountNamed("ali1");
  ASSERT_TRUE(Register("ali").success);
  // Counts over the client's whole life, so the expected values below add up: 2 after the first
  // reconcile, 3 after the second.
  auto checks = [&] { return std::count(client.calls().begin(), client.calls().end(), "GetAccountInfo"); };

  // Taken, then the retry's check fails: no third attempt.
  client.InjectFailure("GetAccountInfo", backend::ErrorCode::ServiceUnavailable, 1, /*after=*/1);
  // The first check passes the injected fault by and finds ali1 taken; the second check, for the
  // changed name, meets the fault.
  auto r = Reconcile("ali1");
  ASSERT_FALSE(r.success);
  EXPECT_EQ(r.error->ToString(), "Unknown error");
  EXPECT_EQ(checks(), 2);

  // A first check that fails with anything but a taken name ends the steps at once.
  client.InjectFailure("GetAccountInfo", backend::ErrorCode::InternalServerError, 1);
  r = Reconcile("ali1");
  ASSERT_FALSE(r.success);
  EXPECT_EQ(*r.error->quayErrorCode, 500);
  EXPECT_EQ(checks(), 3);

  // The name ali is free, so the check succeeds and the failure comes from the step after it,
  // setting the name.
  client.InjectFailure("UpdateDisplayName", backend::ErrorCode::InvalidDisplayName, 1);
  r = Reconcile("ali");
  ASSERT_FALSE(r.success);
  EXPECT_EQ(*r.error->quayErrorCode, 1059);
  EXPECT_EQ(Stored("username"), std::nullopt) << "no cloud copy after a failed step";

  // No fault is left by now: ali1 is found taken, gets its three characters (4 + 3 = 7) and the
  // retry goes through.
  r = Reconcile("ali1");
  ASSERT_TRUE(r.success);
  EXPECT_EQ(r.profile->Username().size(), 7u) << "the taken name got three random characters";
  EXPECT_EQ(r.profile->Username().substr(0, 4), "ali1");
}

TEST_F(QuayManagerCloud, ARecordOfOnlyTheDisplayNameRedoesTheStepsAndKeepsTheName) {
  ASSERT_TRUE(Register("ali").success);
  ASSERT_TRUE(Wait([](auto cb) { QuayManager::UpdateDisplayName("AliTheFirst", cb); }).success);
  // A record with a name but no playerData chunk is treated like that of a new account. The steps
  // run again, but with the recorded name instead of the "ali" passed to Reconcile.
  CloudHolds({{"username", "AliTheFirst", backend::Permission::Public}});
  const auto r = Reconcile("ali");
  ASSERT_TRUE(r.success);
  EXPECT_EQ(r.profile->Username(), "AliTheFirst") << "its own name is not taken";
  EXPECT_EQ(store->currentUsername(), "AliTheFirst");
  EXPECT_EQ(Stored("username"), "AliTheFirst");
}

TEST_F(QuayManagerCloud, AGuestsProgressCarriesOverWithCurrenciesToBePostedAgain) {
  // This preference is how the reconcile finds the guest's profile file, so it has to match the
  // name of the file written next.
  services::Preferences::SetString("GuestName", "Guest4711");
  WriteProfileFile("Guest4711", {{"TotalCoin", 300}, {"TotalGold", 7}, {"PostedFirstCurrencies", 1}});
  // Read before the login, so the comparison at the end shows any rewrite of the guest's file,
  // even one with equal values.
  const std::string guestFile = dir.Read(SaveManager::ProfileFileName("Guest4711"));
  ASSERT_TRUE(Register("newbie").success);
  const auto r = Reconcile("Newbie");
  ASSERT_TRUE(r.success);
  EXPECT_TRUE(Logged("Load from guest : Newbie"));
  EXPECT_EQ(r.profile->Username(), "Newbie");
  EXPECT_EQ(store->currentUsername(), "Newbie");
  EXPECT_EQ(IntOf(*r.profile, "TotalCoin"), 300);
  EXPECT_EQ(IntOf(*r.profile, "TotalGold"), 7);
  // The guest file holds 1. The carry-over resets it to 0, which marks the copied totals as still
  // to be posted for the new account.
  EXPECT_EQ(IntOf(*r.profile, "PostedFirstCurrencies"), 0);
  EXPECT_EQ(dir.Read(SaveManager::ProfileFileName("Guest4711")), guestFile)
      << "the guest's file stays as it was";
  EXPECT_NE(Stored("playerData0")->find("TotalCoin"), std::string::npos) << "the first cloud copy holds it";
}

TEST_F(QuayManagerCloud, ADamagedGuestFileDoesNotStopTheLogin) {
  services::Preferences::SetString("GuestName", "Guest4711");
  // The text stops in the middle of a key, like a write that was cut short, so the parser has to
  // reject the whole file.
  dir.Write(SaveManager::ProfileFileName("Guest4711"), "{\"username\":\"Guest4711\",\"playerData\":[{\"ke");
  ASSERT_TRUE(Register("newbie").success);
  const auto r = Reconcile("Newbie");
  ASSERT_TRUE(r.success);
  EXPECT_EQ(r.profile->Username(), "Newbie");
  // Both a missing list and an empty one count as no progress carried over.
  EXPECT_TRUE(!r.profile->playerData || r.profile->playerData->empty());
  EXPECT_TRUE(dir.Has(SaveManager::ProfileFileName("Guest4711") + ".corrupt-1"))
      << "the store keeps a bad file aside";
}

TEST_F(QuayManagerCloud, AFullSaveGoesInTenKeysAndThenOne) {
  ASSERT_TRUE(Register("ali").success);
  const auto profile = BigProfile("Ali", "a");
  // One username entry plus ten chunks: one key more than fits in a request of ten, which is what
  // forces the second batch.
  ASSERT_EQ(profile->Data().size(), 11u);
  ASSERT_TRUE(Wait([&](auto cb) { QuayManager::SaveProfile(profile, cb); }).success);
  EXPECT_EQ(Batches(), 2);
  for (const auto& [key, text] : profile->Data()) EXPECT_EQ(Stored(key), text) << key;

  const auto small = std::make_shared<Profile>("Ali");
  for (int i = 0; i < 3; ++i)
    small->playerData->push_back(std::make_shared<SaveSystemData>("s" + std::to_string(i), i));
  ASSERT_TRUE(Wait([&](auto cb) { QuayManager::SaveProfile(small, cb); }).success);
  // Two batches from the full save plus one for the small profile, whose keys are the username and
  // a single chunk.
  EXPECT_EQ(Batches(), 3) << "two keys go in one request";
}

TEST_F(QuayManagerCloud, AFailedSecondBatchFailsTheSaveAndLeavesTheFirstWritten) {
  ASSERT_TRUE(Register("ali").success);
  ASSERT_TRUE(Wait([&](auto cb) { QuayManager::SaveProfile(BigProfile("Ali", "old"), cb); }).success);
  const auto fresh = BigProfile("Ali", "new");
  // Injected only after the old copy is fully stored; the first batch of the new save is let
  // through and the second one fails.
  client.InjectFailure("UpdateUserData", backend::ErrorCode::ServiceUnavailable, 1, /*after=*/1);
  const auto r = Wait([&](auto cb) { QuayManager::SaveProfile(fresh, cb); });
  EXPECT_FALSE(r.success);
  EXPECT_EQ(r.error->ToString(), "Unknown error");
  // Entry 0 of Data() is the username, so entry 9 is playerData8, the last key of the first batch;
  // playerData9 travels alone in the second.
  EXPECT_EQ(Stored("playerData8")->substr(0, 40), fresh->Data()[9].second->substr(0, 40))
      << "first batch written";
  EXPECT_NE(Stored("playerData9")->find("old"), std::string::npos) << "the tenth chunk kept the old copy";
  EXPECT_TRUE(Logged("\"code\":1039"));
}

TEST_F(QuayManagerCloud, SavesAskedForDuringASaveBecomeOneMoreSaveOfTheLatestSnapshot) {
  ASSERT_TRUE(Register("ali").success);
  // The delay keeps the first save under way while the next two are requested; with immediate
  // answers there would be nothing to combine.
  client.SetDelay(0.05f);
  std::vector<std::string> order;
  auto note = [&](const char* who) {
    return [&order, who](bool ok, ServerErrorPtr) { order.push_back(std::string(who) + (ok ? "+" : "-")); };
  };
  const auto a = BigProfile("Ali", "A");
  const auto b = BigProfile("Ali", "B");
  const auto c = BigProfile("Ali", "C");
  QuayManager::SaveProfile(a, note("a"));
  Step();
  QuayManager::SaveProfile(b, note("b"));
  // Changed once before the request and once after it. Only the first value may reach the cloud,
  // which shows that the snapshot is taken when SaveProfile is called, not when the waiting save
  // starts.
  c->playerData->at(0)->Set("k0", std::string("C-at-request"));
  QuayManager::SaveProfile(c, note("c"));
  c->playerData->at(0)->Set("k0", std::string("C-changed-later"));
  StepUntil([&] { return order.size() == 3; });
  // The caller of b is told of success too, although its own snapshot was never sent: the save of
  // c answers for both, in the order they asked.
  EXPECT_EQ(order, (std::vector<std::string>{"a+", "b+", "c+"}));
  EXPECT_EQ(Batches(), 4) << "two saves of two batches each";
  for (int i = 0; i < 10; ++i) {
    const std::string key = "playerData" + std::to_string(i);
    EXPECT_EQ(Stored(key)->find("\"sValue\":\"B"), std::string::npos) << key << " holds the skipped snapshot";
  }
  EXPECT_NE(Stored("playerData0")->find("C-at-request"), std::string::npos);
}

TEST_F(QuayManagerCloud, ChunksAreTheOwnersAndTheNameIsEveryonesSoOthersReadNameOnlyProfiles) {
  ASSERT_TRUE(Register("ali").success);
  ASSERT_TRUE(Wait([&](auto cb) { QuayManager::SaveProfile(BigProfile("Ali", "a", 20), cb); }).success);
  // Kept now, because the login as veli below replaces the current id.
  const std::string ali = QuayManager::quayID;
  ASSERT_TRUE(Wait([](auto cb) { QuayManager::UpdateDisplayName("Ali", cb); }).success);

  const auto mine = WaitProfile([](auto cb) { QuayManager::GetMyProfile(cb); });
  ASSERT_TRUE(mine.success);
  EXPECT_EQ(mine.profile->playerData->size(), 20u);

  QuayManager::LogOut();
  ASSERT_TRUE(Register("veli").success);
  const auto theirs = WaitProfile([&](auto cb) { QuayManager::GetPlayerProfileID(ali, cb); });
  ASSERT_TRUE(theirs.success);
  EXPECT_EQ(theirs.profile->Username(), "Ali");
  // The list exists but is empty: a reader without rights gets a valid profile with the name
  // alone, not an error.
  EXPECT_TRUE(theirs.profile->playerData->empty()) << "another player read private chunks";
  const auto byName = WaitProfile([](auto cb) { QuayManager::GetPlayerProfileByDisplayName("ali", cb); });
  ASSERT_TRUE(byName.success);
  EXPECT_EQ(byName.profile->Username(), "Ali");
  // The account veli has never saved, so even its own read finds no record. This message and the
  // one for an unknown display name are spelled differently.
  EXPECT_EQ(WaitProfile([](auto cb) { QuayManager::GetMyProfile(cb); }).error->ToString(),
            "Player not founded");
  EXPECT_EQ(WaitProfile([](auto cb) {
              QuayManager::GetPlayerProfileByDisplayName("Nobody", cb);
            }).error->ToString(),
            "Player not found");
}

TEST_F(QuayManagerCloud, CurrencyPostsGoOutOnlyForOwnAccountAndSocialLogins) {
  ASSERT_TRUE(Register("payer").success);
  const std::string id = QuayManager::quayID;
  // The session is there for every case, so a missing post can only be due to the login method.
  ASSERT_TRUE(client.IsLoggedIn());
  const struct {
    Method method;
    bool posts;
  } cases[] = {
      {Method::None, false}, {Method::Guest, false}, {Method::Vornak, true}, {Method::Facebook, true}};
  std::int64_t expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method));
    SetMethod(store, c.method);
    const std::size_t before = client.calls().size();
    // +100 and -50 make two requests and a net 50, and the zero makes none. The expected balance
    // therefore runs 0, 0, 50, 100 over the four cases.
    QuayManager::AddOrSubtractVirtualCurrency("GD", 100);
    QuayManager::AddOrSubtractVirtualCurrency("GD", -50);
    QuayManager::AddOrSubtractVirtualCurrency("GD", 0);
    for (int i = 0; i < 3; ++i) Step();
    if (c.posts) expected += 50;
    EXPECT_EQ(client.calls().size() - before, c.posts ? 2u : 0u);
    if (c.posts) {
      EXPECT_EQ(client.calls().back(), "SubtractUserVirtualCurrency");
    }
    EXPECT_EQ(service().Balance(id, "GD").value_or(0), expected);
  }
  store->loginInfo = nullptr;
  const std::size_t before = client.calls().size();
  QuayManager::AddOrSubtractVirtualCurrency("GD", 5);
  EXPECT_EQ(client.calls().size(), before) << "no login record, no post";

  SetMethod(store, Method::Vornak);
  // The balance is 100 at this point, so taking 1000 is refused; the call has no callback, and the
  // log is the one place to see it.
  QuayManager::AddOrSubtractVirtualCurrency("GD", -1000);
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_TRUE(Logged("\"code\":1122")) << "a refused post is only logged";
}

TEST_F(QuayManagerCloud, TheSaveStoresSyncReachesTheBackendWhileLoggedIn) {
  engine.scenes().Register(1, "Menu", [](engine::Engine&) {});
  SetMethod(store, Method::Vornak);
  ASSERT_TRUE(Register("ali").success);
  ASSERT_TRUE(Reconcile("ali").success);
  EXPECT_TRUE(CloudProfileSync::Current().HasSession());
  engine::SceneManager::LoadScene(1);
  Step();
  SaveManager::SetInt("TotalCoin", 1234);
  // 364 frames of a quarter second, long enough for the periodic sync to come round.
  engine.StepFor(91.f, 0.25f);
  ASSERT_TRUE(Stored("playerData0"));
  EXPECT_NE(Stored("playerData0")->find("1234"), std::string::npos);
  EXPECT_NE(dir.Read(SaveManager::ProfileFileName(store->currentUsername())).find("1234"), std::string::npos)
      << "a successful sync writes the local file";

  QuayManager::LogOut();
  EXPECT_FALSE(CloudProfileSync::Current().HasSession());
  const int batches = Batches();
  // Gives the store a fresh change to upload, so the unchanged count below is not merely a sync
  // with nothing to send.
  SaveManager::SetInt("TotalCoin", 99);
  engine.StepFor(91.f, 0.25f);
  EXPECT_EQ(Batches(), batches) << "after logout the periodic sync does not call the backend";
}

TEST_F(QuayManagerCloud, AnAccountsProfileIsSavedAndRestoredOnADeviceWithoutItsFile) {
  SetMethod(store, Method::Vornak);
  ASSERT_TRUE(Register("ali").success);
  ASSERT_TRUE(Reconcile("ali").success);
  const std::string name = store->currentUsername();
  SaveManager::SetInt("TotalCoin", 777);
  SaveManager::SetString("Loadout", "AK;Glock");
  std::optional<bool> synced;
  // Waits for the upload to be confirmed before the local copy is removed; otherwise the cloud
  // might not hold the values yet.
  store->SyncWithWebServer([&](bool ok) { synced = ok; }, false);
  StepUntil([&] { return synced.has_value(); });
  ASSERT_TRUE(*synced);

  // Another device: no local file, a fresh login.
  std::filesystem::remove(dir.File(SaveManager::ProfileFileName(name)));
  // The file and the profile in memory are both gone, so 777 and the loadout can only come back
  // from the cloud.
  store->profile = nullptr;
  QuayManager::LogOut();
  ASSERT_TRUE(Login("ali").success);
  const auto r = Reconcile(name);
  ASSERT_TRUE(r.success);
  EXPECT_EQ(r.profile->Username(), name);
  EXPECT_EQ(IntOf(*r.profile, "TotalCoin"), 777);
  // Read through the store's own getter, which shows that the reconcile also put the restored
  // profile in place as the current one.
  EXPECT_EQ(SaveManager::GetString("Loadout"), "AK;Glock");
}
