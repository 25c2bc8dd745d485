/*
 * Tests when the advert facade offers a video, what it pays and how it resets its waits. Most
 * tests run on a scripted service, where ready units, rewards and closings happen when the test
 * says so; the last one runs the embedded service with its own timing. Game time advances in fixed
 * frames, because the facade asks about readiness on frame numbers divisible by 35 and counts its
 * waits down in game seconds. Payments and the transition counter are read from saved keys, and
 * waits are often preset to values that show whether a call touched them.
 */
#include <functional>
#include <string>
#include <vector>

#include "economy/SilahSecim.h"
#include "platform/services/LocalAdvertMediation.h"
#include "services/KilnAdsBackups.h"
#include "tests/services/AdsWorld.h"

namespace {

using servicestest::AdsWorld;

class Facade : public AdsWorld {
 protected:
  // A facade made now, after any earlier one is gone.
  template <class F = KilnAds>
  F* Fresh() {
    for (AdvertFacade* old : e.FindObjectsOfType<AdvertFacade>()) e.Destroy(&old->gameObject());
    e.Step(kFrame);
    return MakeFacade<F>();
  }
  // Game seconds from the facade's first frame until its flag turns true; -1 when not within `limit`.
  float SecondsUntilReady(const AdvertFacade& f, float limit,
                          const std::function<void(int)>& eachFrame = {}) {
    // eachFrame gets the number of the frame about to run, counted from 1, so a change it makes is
    // visible to that frame. The result counts whole frames: a flag seen after frame 180 gives 180
    // times kFrame.
    for (int n = 1; n * kFrame <= limit; ++n) {
      if (eachFrame) eachFrame(n);
      e.Step(kFrame);
      if (f.gostermeyeHazir) return static_cast<float>(n) * kFrame;
    }
    return -1.f;
  }
};

}  // namespace

// ---- readiness ------------------------------------------------------------------------------------------

TEST_F(Facade, ReadinessCountsFiveSecondsFromTheFirstQuestionThatFindsAReadyUnit) {
  struct Case {
    const char* what;
    bool readyAtStart;
    int framesAfterQuestion;  // the facade's first frame comes this many frames after a question frame
    std::function<void(int)> eachFrame;
    float expected, tolerance;
  };
  // Questions fall on the facade's frames 1, 36, 71, 106 and 141 when it starts on a question
  // frame. A unit that turns ready at frame 120 is therefore noticed at 141, which is 140 frames
  // after the first, and the 5 s run from there. Starting one frame after a question puts the next
  // one 34 frames later. Two frames of tolerance absorb the edges.
  const Case cases[] = {
      {"ready at the first frame, a question frame: the initial 3 s count", true, 0, {}, 3.f, 2 * kFrame},
      {"ready, but the first frame asks nothing: 5 s from the next question",
       true,
       1,
       {},
       34 * kFrame + 5.f,
       2 * kFrame},
      {"ready 2 s after the first frame", false, 0,
       [this](int n) {
         if (n == 120) ads->rewardedReady = true;
       },
       (140 * kFrame) + 5.f, 2 * kFrame},
      {"never ready", false, 0, {}, -1.f, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ads->rewardedReady = false;
    // The previous row's facade has to go first, since a later one removes itself while the first
    // still exists.
    for (AdvertFacade* old : e.FindObjectsOfType<AdvertFacade>()) e.Destroy(&old->gameObject());
    StepToQuestionFrame();
    e.Step(kFrame);  // the question frame
    // Together with the question frame just run this makes 35 steps plus the offset, less one. If
    // that was frame 70, an offset of 0 stops after frame 104 and the facade starts on 105; an
    // offset of 1 makes it start on 106.
    for (int i = 1; i < c.framesAfterQuestion + AdvertFacade::kReadinessFrames; ++i) e.Step(kFrame);
    ads->rewardedReady = c.readyAtStart;
    KilnAds* f = MakeFacade();
    const float seconds = SecondsUntilReady(*f, 20.f, c.eachFrame);
    if (c.expected < 0) {
      EXPECT_EQ(seconds, -1.f);
      EXPECT_EQ(f->beklemeRewarded, 5.f);
      EXPECT_FALSE(f->reklamYuklendiRewarded);
    } else {
      EXPECT_NEAR(seconds, c.expected, c.tolerance);
      EXPECT_TRUE(f->reklamYuklendiRewarded);
    }
  }
}

TEST_F(Facade, PausedGameHoldsTheWaitsAndTheFlagFallsWithinAQuestionOfTheUnitGoing) {
  ads->SetReady(true);
  StepToQuestionFrame();
  KilnAds* f = MakeFacade();
  e.Step(kFrame);
  const float rewarded = f->beklemeRewarded, interstitial = f->beklemeInsterstial;
  engine::Time::setTimeScale(0.f);
  e.StepFrames(600, kFrame);
  EXPECT_EQ(f->beklemeRewarded, rewarded);
  EXPECT_EQ(f->beklemeInsterstial, interstitial);
  EXPECT_FALSE(f->gostermeyeHazir);
  engine::Time::setTimeScale(1.f);

  // The waits have no floor while the units stay ready.
  e.StepFor(120.f, kFrame);
  EXPECT_TRUE(f->gostermeyeHazir && f->interstialYuklediHazir);
  // 120 s take the rewarded wait from about 3 to about -117 and the interstitial one from 100 to
  // about -20, well past both limits.
  EXPECT_LT(f->beklemeRewarded, -100.f);
  EXPECT_LT(f->beklemeInsterstial, -10.f);

  // The unit goes: the flag follows at the next question, at most 35 frames later.
  ads->rewardedReady = false;
  int frames = 0;
  while (f->gostermeyeHazir && frames < 100) {
    e.Step(kFrame);
    ++frames;
  }
  EXPECT_LE(frames, AdvertFacade::kReadinessFrames);
  EXPECT_EQ(f->beklemeRewarded, 5.f);
  EXPECT_FALSE(f->reklamYuklendiRewarded);
}

TEST_F(Facade, TheServiceIsAskedOnceEvery35FramesAndTheStartClearsTwoKeys) {
  Save("FromNext", 3);
  Save("ServisSordu", 1);
  MakeFacade();
  const int before = ads->readyQuestions[AdFormat::Rewarded];
  // 350 frames hold exactly ten multiples of 35 wherever the count starts, so the phase of the
  // facade's first frame does not matter.
  StepTo(engine::Time::frameCount() + 350);
  EXPECT_EQ(ads->readyQuestions[AdFormat::Rewarded] - before, 10);
  // The default of -1 tells a key written as 0 from a missing one.
  EXPECT_EQ(Saved("FromNext", -1), 0);
  EXPECT_EQ(Saved("ServisSordu", -1), 0);
}

// ---- the rewarded entries ----------------------------------------------------------------------------------

TEST_F(Facade, EachEntryPaysOnlyOnTheRewardAndKeepsItsBooksOnEveryAnswer) {
  Open();  // the wallet and the arsenal, the reward targets that show what they got
  KilnAds* f = MakeFacade();
  e.Step(kFrame);
  ads->SetReady(true);
  // Says which waits an answer sets again: both, the rewarded one alone, or the rewarded one alone
  // and just when the reward came.
  enum class Waits { Both, Rewarded, RewardedOnTrue };
  const auto cash = [] { return SaveManager::GetInt("TotalCoin"); };
  const auto gold = [] { return SaveManager::GetInt("TotalGold"); };
  const auto rent = [] { return SaveManager::GetInt("SilahKiralandi0"); };  // the Mac10 on show
  const int mac10Rents = SilahSecim::Static()->weaopanStats[5].rentCount;
  struct Entry {
    const char* name;
    std::function<void(KilnAds&)> call;
    bool resetsGecis;
    Waits waits;
    std::function<int()> probe;  // what the reward changes, where a target shows it
    int paid;
  };
  // Amounts depend on the index: ShowForGold(0) pays 100 and ShowForGold(2) pays 400 into
  // TotalCoin, while ShowForDiamond(1) pays 5 into TotalGold. An index outside the offers, such as
  // 4 or -1, still shows its video and resets the books but pays 0. Entries without a probe are
  // checked for their books alone.
  const Entry entries[] = {
      {"VideoReklami_RentInGame", [](KilnAds& k) { k.VideoReklami_RentInGame(); }, true, Waits::Both, {}, 0},
      {"PlayForFreeUpgrade", [](KilnAds& k) { k.PlayForFreeUpgrade(); }, true, Waits::Both, {}, 0},
      {"ShowForGold(0)", [](KilnAds& k) { k.ShowForGold(0); }, true, Waits::Both, cash, 100},
      {"ShowForGold(2)", [](KilnAds& k) { k.ShowForGold(2); }, true, Waits::Both, cash, 400},
      {"ShowForGold(4)", [](KilnAds& k) { k.ShowForGold(4); }, true, Waits::Both, cash, 0},
      {"ShowForDiamond(1)", [](KilnAds& k) { k.ShowForDiamond(1); }, true, Waits::Both, gold, 5},
      {"ShowForDiamond(3)", [](KilnAds& k) { k.ShowForDiamond(3); }, true, Waits::Both, gold, 15},
      {"ShowForDiamond(-1)", [](KilnAds& k) { k.ShowForDiamond(-1); }, true, Waits::Both, gold, 0},
      {"ShowForBox", [](KilnAds& k) { k.ShowForBox(9); }, false, Waits::Both, {}, 0},
      {"VideoReklami_Rent", [](KilnAds& k) { k.VideoReklami_Rent(); }, true, Waits::Both, rent, mac10Rents},
      {"VideoReklami_Checkpoint", [](KilnAds& k) { k.VideoReklami_Checkpoint(); }, true, Waits::Both, {}, 0},
      {"VideoReklami_MoneyBag", [](KilnAds& k) { k.VideoReklami_MoneyBag(); }, true, Waits::Both, {}, 0},
      {"VideoReklami_HealthKit", [](KilnAds& k) { k.VideoReklami_HealthKit(); }, true, Waits::Both, {}, 0},
      {"VideoReklami_Case", [](KilnAds& k) { k.VideoReklami_Case(); }, true, Waits::Both, {}, 0},
      {"VideoReklami_MoneyCase",
       [](KilnAds& k) { k.VideoReklami_MoneyCase(); },
       true,
       Waits::Rewarded,
       {},
       0},
      {"VideoReklami_Chance", [](KilnAds& k) { k.VideoReklami_Chance(); }, true, Waits::Rewarded, {}, 0},
      {"VideoReklami_Chance_1", [](KilnAds& k) { k.VideoReklami_Chance_1(); }, true, Waits::Rewarded, {}, 0},
      {"VideoGetDouble", [](KilnAds& k) { k.VideoGetDouble(); }, true, Waits::RewardedOnTrue, {}, 0},
      {"VideoMultiSon", [](KilnAds& k) { k.VideoMultiSon(); }, true, Waits::RewardedOnTrue, {}, 0},
  };
  for (const Entry& entry : entries) {
    for (const bool rewarded : {true, false}) {
      SCOPED_TRACE(std::string(entry.name) + (rewarded ? " watched" : " closed early"));
      Save("GecisSayisi", 7);
      Save("SilahKiralandi0", 0);
      // -20 differs from both reset values, so afterwards 5 and 100 show a reset and -20 shows
      // that the wait was left alone.
      f->beklemeRewarded = f->beklemeInsterstial = -20.f;
      const int before = entry.probe ? entry.probe() : 0;
      const int shows = ads->Shows(AdFormat::Rewarded);
      entry.call(*f);
      ASSERT_EQ(ads->Shows(AdFormat::Rewarded), shows + 1);
      if (rewarded) {
        Watch();
      } else {
        CloseEarly();
      }
      // The counter is reset for a video closed early as well, so it follows the answer and not
      // the reward. ShowForBox keeps the 7.
      EXPECT_EQ(Saved("GecisSayisi"), entry.resetsGecis ? 0 : 7);
      if (entry.probe) {
        EXPECT_EQ(entry.probe() - before, rewarded ? entry.paid : 0);
      }
      const bool rewardedWait = entry.waits != Waits::RewardedOnTrue || rewarded;
      EXPECT_EQ(f->beklemeRewarded, rewardedWait ? 5.f : -20.f);
      EXPECT_EQ(f->beklemeInsterstial, entry.waits == Waits::Both ? 100.f : -20.f);
    }
  }
}

TEST_F(Facade, NoReadyAdMeansNoVideoNoAnswerAndNoChange) {
  Open();
  KilnAds* f = MakeFacade();
  e.Step(kFrame);
  Save("GecisSayisi", 4);
  f->beklemeRewarded = -1.f;
  f->gostermeyeHazir = true;  // a button that trusted a stale flag
  f->ShowForGold(3);
  f->VideoGetDouble();
  EXPECT_EQ(ads->Shows(AdFormat::Rewarded), 0);
  EXPECT_EQ(Saved("GecisSayisi"), 4);
  EXPECT_EQ(f->beklemeRewarded, -1.f);
  EXPECT_EQ(Saved("TotalCoin"), 0);
}

TEST_F(Facade, AShowPaysAtMostOnceWhateverArrivesAfterItsReward) {
  Open();
  KilnAds* f = MakeFacade();
  e.Step(kFrame);
  ads->SetReady(true);
  f->ShowForGold(2);
  ads->Rewarded();
  ads->Rewarded();  // a second reward event of the same show
  ads->Hidden();
  EXPECT_EQ(Saved("TotalCoin"), 400);

  // A later load failure answers the finished show once more, with false: only the books run again.
  Save("GecisSayisi", 3);
  // Fresh marker values, since the first answer has already reset them; the late false must move
  // them to 5 and 100 again without touching the cash.
  f->beklemeRewarded = f->beklemeInsterstial = -8.f;
  ads->LoadFailed();
  EXPECT_EQ(Saved("TotalCoin"), 400);
  EXPECT_EQ(Saved("GecisSayisi"), 0);
  EXPECT_EQ(f->beklemeRewarded, 5.f);
  EXPECT_EQ(f->beklemeInsterstial, 100.f);
}

TEST_F(Facade, AnAnswerSkipsWhatIsGoneByThen) {
  KilnAds* f = MakeFacade();
  e.Step(kFrame);
  ads->SetReady(true);

  // No wallet when the reward comes: nothing is paid, the books still run.
  Save("GecisSayisi", 2);
  // Open has not run yet, so no menu scene holds a wallet; the reward finds no target, but the
  // counter still goes from 2 to 0.
  f->ShowForGold(1);
  Watch();
  EXPECT_EQ(Saved("TotalCoin"), 0);
  EXPECT_EQ(Saved("GecisSayisi"), 0);

  // The facade gone before the answer: the target is still paid.
  Open();
  f->ShowForDiamond(2);
  // Destroyed between the show and its answer, so the callback outlives the facade; the payment of
  // 10 must not depend on it.
  e.Destroy(&f->gameObject());
  e.Step(kFrame);
  ASSERT_EQ(KilnAds::Static(), nullptr);
  Watch();
  EXPECT_EQ(Saved("TotalGold"), 10);
}

TEST_F(Facade, TheFirstFacadeStaysAcrossLoadsAndALaterOneRemovesItselfUnstarted) {
  KilnAds* first = MakeFacade();
  e.Step(kFrame);
  ASSERT_EQ(KilnAds::Static(), first);
  Save("FromNext", 6);
  const engine::Ref<engine::GameObject> second(&MakeFacade()->gameObject());
  e.Step(kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(KilnAds::Static(), first);
  EXPECT_EQ(Saved("FromNext"), 6) << "the second one did not start";

  e.scenes().Register(1, "Menu", [](engine::Engine&) {});
  engine::SceneManager::LoadScene(1);
  e.StepFrames(2, kFrame);
  EXPECT_EQ(KilnAds::Static(), first);
}

TEST_F(Facade, TheTwinDiffersOnlyWhereItsHeaderSays) {
  Open();
  KilnAds* kiln = MakeFacade();
  KilnAdsBackups* twin = MakeFacade<KilnAdsBackups>("KilnAdsBackups");
  e.Step(kFrame);
  ASSERT_EQ(KilnAds::Static(), kiln);
  ASSERT_EQ(KilnAdsBackups::Static(), twin);

  // Readiness: the twin asks afresh every frame, so its flag falls at once.
  ads->SetReady(true);
  // 6 s are enough in the worst case: up to 35 frames, about 0.6 s, until the next question, then
  // the 5 s wait.
  e.StepFor(6.f, kFrame);
  ASSERT_TRUE(kiln->gostermeyeHazir && twin->gostermeyeHazir);
  StepToQuestionFrame();
  ads->rewardedReady = false;
  e.Step(kFrame);  // a question frame: both see it
  ads->rewardedReady = true;
  e.StepFor(6.f, kFrame);
  StepToQuestionFrame();
  // A question frame with the unit ready refreshes the cached answer to true. The unit goes right
  // after, so on the next frame the facade still trusts the cache while the twin sees the change.
  e.Step(kFrame);
  ads->rewardedReady = false;
  e.Step(kFrame);  // not a question frame
  EXPECT_TRUE(kiln->gostermeyeHazir);
  EXPECT_FALSE(twin->gostermeyeHazir);
  EXPECT_FALSE(twin->reklamYuklendiRewarded);
  EXPECT_LT(twin->beklemeRewarded, 0.f) << "its waits still follow the cache";
  ads->SetReady(true);

  struct Case {
    const char* what;
    int gecisBefore;
    std::function<void()> call;
    int interstitials;  // shown by the call
    int gecisAfter;
  };
  // The same count of 1 shows an interstitial on the facade but moves the twin on to 2, where its
  // next call shows one. A show sets the count back to 0.
  const Case counts[] = {
      {"facade, 1 counted", 1, [kiln] { kiln->GecisReklamiKontrol(); }, 1, 0},
      {"twin, 1 counted", 1, [twin] { twin->GecisReklamiKontrol(); }, 0, 2},
      {"twin, 2 counted", 2, [twin] { twin->GecisReklamiKontrol(); }, 1, 0},
  };
  for (const Case& c : counts) {
    SCOPED_TRACE(c.what);
    Save("GecisSayisi", c.gecisBefore);
    const int shown = ads->Shows(AdFormat::Interstitial);
    c.call();
    EXPECT_EQ(ads->Shows(AdFormat::Interstitial) - shown, c.interstitials);
    EXPECT_EQ(Saved("GecisSayisi"), c.gecisAfter);
  }
  for (const int gecis : {0, 1, 2}) {
    Save("GecisSayisi", gecis);
    EXPECT_TRUE(kiln->VideoZamani());
    // The facade says yes for all three counts, the twin for 2 alone, and asking copies the saved
    // count into the twin's field.
    EXPECT_EQ(twin->VideoZamani(), gecis > 1);
    EXPECT_EQ(twin->GecisSayisi, gecis);
  }

  // Renamed entries pay as the facade's; the free upgrades pay nothing; the daily reward hides the
  // short-of-cash screen on any answer and keeps "GecisSayisi".
  twin->VideoReklamiGosterMoney(1);
  Watch();
  twin->VideoReklamiGosterGold(0);
  Watch();
  EXPECT_EQ(Saved("TotalCoin"), 200);
  EXPECT_EQ(Saved("TotalGold"), 3);
  Save("GecisSayisi", 5);
  twin->beklemeRewarded = twin->beklemeInsterstial = -3.f;
  twin->PlayForFreeUpgrade(2);
  Watch();
  EXPECT_EQ(Saved("GecisSayisi"), 0);
  EXPECT_EQ(twin->beklemeRewarded, 5.f);
  EXPECT_EQ(twin->beklemeInsterstial, 100.f);
  EXPECT_EQ(Saved("TotalCoin"), 200);

  Save("GecisSayisi", 5);
  twin->beklemeRewarded = twin->beklemeInsterstial = -3.f;
  // Switched on first, as hiding a screen that is already off would show nothing; the video is
  // then closed early to check that hiding it does not need the reward.
  SilahSecim::Static()->yetersizParaEkrani->SetActive(true);
  twin->VideoReklami_DailyRewards();
  CloseEarly();
  EXPECT_FALSE(SilahSecim::Static()->yetersizParaEkrani->activeSelf());
  EXPECT_EQ(Saved("GecisSayisi"), 5);
  EXPECT_EQ(twin->beklemeRewarded, 5.f);
  EXPECT_EQ(twin->beklemeInsterstial, 100.f);

  // The multi-kill video sets the rewarded wait after a reward, as the doubled reward does.
  twin->beklemeRewarded = twin->beklemeInsterstial = -3.f;
  twin->VideoMultiSon();
  Watch();
  EXPECT_EQ(twin->beklemeRewarded, 5.f);
  EXPECT_EQ(twin->beklemeInsterstial, -3.f);
  const int videos = ads->Shows(AdFormat::Rewarded);
  twin->FreePerkUpgrade();
  EXPECT_EQ(ads->Shows(AdFormat::Rewarded), videos);
}

// ---- interstitials ------------------------------------------------------------------------------------------

TEST_F(Facade, InterstitialMethodsShowOnlyALoadedAdAndResetTheirOwnWaits) {
  KilnAds* f = MakeFacade();
  e.Step(kFrame);
  struct Case {
    const char* what;
    std::function<void(KilnAds&)> call;
    bool loaded;
    float interstitialWait;  // before the call
    bool shows;
    bool resetsRewarded;  // rewarded wait to 5 when it shows
  };
  // A wait of 50 in the respawn, campaign and match-end rows shows that those calls ignore it; the
  // main menu shows at -0.5 and refuses at 0.5. When nothing is shown the counter stays at 3 and
  // both waits keep their values.
  const Case cases[] = {
      {"respawn screen", [](KilnAds& k) { k.GecisReklamiGoster(); }, true, 50.f, true, true},
      {"respawn screen, nothing loaded", [](KilnAds& k) { k.GecisReklamiGoster(); }, false, 50.f, false,
       false},
      {"campaign end", [](KilnAds& k) { k.VideoReklami_NonSkip(); }, true, 50.f, true, true},
      {"main menu, wait over", [](KilnAds& k) { k.VideoSkipableOnMainMenu(); }, true, -0.5f, true, false},
      {"main menu, wait running", [](KilnAds& k) { k.VideoSkipableOnMainMenu(); }, true, 0.5f, false, false},
      {"main menu, nothing loaded", [](KilnAds& k) { k.VideoSkipableOnMainMenu(); }, false, -0.5f, false,
       false},
      {"match end (no caller)", [](KilnAds& k) { k.OyunSonuVideo(); }, true, 50.f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ads->interstitialReady = c.loaded;
    Save("GecisSayisi", 3);
    f->beklemeRewarded = -2.f;
    f->beklemeInsterstial = c.interstitialWait;
    const int shown = ads->Shows(AdFormat::Interstitial);
    c.call(*f);
    EXPECT_EQ(ads->Shows(AdFormat::Interstitial) - shown, c.shows ? 1 : 0);
    EXPECT_EQ(Saved("GecisSayisi"), c.shows ? 0 : 3);
    EXPECT_EQ(f->beklemeInsterstial, c.shows ? 100.f : c.interstitialWait);
    EXPECT_EQ(f->beklemeRewarded, c.resetsRewarded ? 5.f : -2.f);
  }

  // The transition counter: counted up from 0, shown from 1 on; the respawn screen's question copies it.
  ads->interstitialReady = true;
  Save("GecisSayisi", 0);
  // From 0 the call counts to 1 and shows nothing; from 1 it shows and goes back to 0, so two
  // transitions make one advert.
  f->GecisReklamiKontrol();
  EXPECT_EQ(Saved("GecisSayisi"), 1);
  EXPECT_TRUE(f->VideoZamani());
  EXPECT_EQ(f->GecisSayisi, 1);
  const int shown = ads->Shows(AdFormat::Interstitial);
  f->GecisReklamiKontrol();
  EXPECT_EQ(ads->Shows(AdFormat::Interstitial), shown + 1);
  EXPECT_EQ(Saved("GecisSayisi"), 0);
}

TEST_F(Facade, TheMainMenuShowsNoInterstitial30SecondsAfterTheRespawnScreensOne) {
  KilnAds* f = MakeFacade();
  // No interstitial ready since the start: the wait stays at 100 and the menu shows none.
  e.StepFor(120.f, kFrame);
  EXPECT_EQ(f->beklemeInsterstial, 100.f);
  f->VideoSkipableOnMainMenu();
  EXPECT_EQ(ads->Shows(AdFormat::Interstitial), 0);

  ads->interstitialReady = true;
  // At most 35 frames pass before the unit is noticed and 100 s for the wait, about 100.6 s in
  // all, so 101 s leave it just below 0.
  e.StepFor(101.f, kFrame);
  ASSERT_LT(f->beklemeInsterstial, 0.f);
  f->GecisReklamiGoster();  // the respawn screen's, with no wait of its own
  ASSERT_EQ(ads->Shows(AdFormat::Interstitial), 1);
  e.StepFor(30.f, kFrame);
  f->VideoSkipableOnMainMenu();
  EXPECT_EQ(ads->Shows(AdFormat::Interstitial), 1);
  // The respawn advert set the wait to 100, and 30 s later 70 are left; another 71 s bring it to
  // about -1, and the menu may show again.
  EXPECT_NEAR(f->beklemeInsterstial, 70.f, 0.1f);
  e.StepFor(71.f, kFrame);
  f->VideoSkipableOnMainMenu();
  EXPECT_EQ(ads->Shows(AdFormat::Interstitial), 2);
}

// ---- with the embedded advert service -------------------------------------------------------------------------

namespace {

// Puts the facade on the embedded mediation service, which loads and plays adverts in game time by
// itself, so no test step delivers the reward. Members are initialised before the constructor body
// runs, so mediation already exists when it is installed, although it is declared below.
class StandIn : public economytest::MenuEconomy {
 protected:
  StandIn() {
    services::AdvertMediation::Install(mediation);
    services::Analytics::Install(std::make_shared<services::LocalAnalytics>());
    engine::Engine::ConstructionScope scope(e);
    auto* manager = e.CreateGameObject("ADSManager")->AddComponent<ADSManager>();
    manager->IsDontDestroyOnLoad = true;
    manager->sdkKey = "test-key";
    manager->interstitialAdUnitId = servicestest::kInterstitial;
    manager->rewardedAdUnitId = servicestest::kRewarded;
    e.CreateGameObject("KilnAds")->AddComponent<KilnAds>();
  }
  std::shared_ptr<services::LocalAdvertMediation> mediation =
      std::make_shared<services::LocalAdvertMediation>();
};

}  // namespace

TEST_F(StandIn, TheArsenalsCashVideoPaysOnceTheStandInsAdvertHasPlayed) {
  Open();
  KilnAds* f = KilnAds::Static();
  ASSERT_TRUE(f);
  engine::GameObject* button = e.Find("Arsenal/SilahEkrani/CashVideoButton");
  // 1200 frames, 20 s of game time, bound the wait for the advert to load and the 5 s to run out.
  int frames = 0;
  while (!f->gostermeyeHazir && frames++ < 1200) e.Step(kFrame);
  ASSERT_TRUE(f->gostermeyeHazir) << "a rewarded ad loads and the wait runs out";
  ASSERT_TRUE(button->GetComponent<ui::Button>()->Press());
  EXPECT_EQ(mediation->shows(services::AdFormat::Rewarded), 1);
  // Stops half a second before the advert ends; the full second after it crosses the end, so the
  // payment is checked on both sides.
  e.StepFor(mediation->showSeconds - 0.5f, kFrame);
  EXPECT_EQ(Saved("TotalCoin"), 0) << "nothing before the reward";
  e.StepFor(1.f, kFrame);
  EXPECT_EQ(Saved("TotalCoin"), 100);
  EXPECT_FALSE(f->gostermeyeHazir) << "the next video waits again";
  e.StepFor(10.f, kFrame);
  EXPECT_EQ(Saved("TotalCoin"), 100);
}
