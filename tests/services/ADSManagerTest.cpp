/*
 * Drives the advert manager against a scripted advert service that records the calls it receives
 * and fires its events when a test says so. A manager is made, one engine step runs its start, and
 * the service's reply then sets off the first loads. From there the tests fire load, show and
 * close events and compare the recorded calls, the log and the answers given to callers. The last
 * test swaps in the embedded service, which works on its own clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/LocalAdvertMediation.h"
#include "platform/services/LocalAnalytics.h"
#include "services/ADSManager.h"
#include "tests/services/ScriptedAds.h"

using services::AdFormat;
using servicestest::kInterstitial;
using servicestest::kRewarded;
using servicestest::ScriptedAds;

namespace {

class ADSManagerTest : public ::testing::Test {
 protected:
  engine::Engine e;
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::vector<bool> answers;

  // Both services are in place before any manager exists, because the manager turns to them when
  // it starts.
  ADSManagerTest() {
    services::AdvertMediation::Install(ads);
    services::Analytics::Install(std::make_shared<services::LocalAnalytics>());
  }
  // The keys are filled in after the component is added but before the engine steps, which is in
  // time because the manager hands them over only in its start. The name can be changed so that a
  // test can make a second manager beside the first.
  ADSManager* Make(const std::string& name = "ADSManager") {
    engine::Engine::ConstructionScope scope(e);
    auto* m = e.CreateGameObject(name)->AddComponent<ADSManager>();
    m->IsDontDestroyOnLoad = true;
    m->sdkKey = "key-from-settings";
    m->interstitialAdUnitId = kInterstitial;
    m->rewardedAdUnitId = kRewarded;
    return m;
  }
  // Brings a manager to the point where the service is ready and one load per unit has been
  // requested. Counts in the tests begin from those loads.
  ADSManager* Started() {
    ADSManager* m = Make();
    e.Step(0.02f);
    ads->Initialised();
    return m;
  }
  // Appends instead of overwriting, so a callback that is called twice leaves two entries and
  // fails the comparison.
  std::function<void(bool)> Keep() {
    return [this](bool ok) { answers.push_back(ok); };
  }
};

}  // namespace

TEST_F(ADSManagerTest, StartHandsTheKeyOverAndInitialisedLoadsBothUnitsOnce) {
  ADSManager* m = Make();
  EXPECT_TRUE(ads->calls.empty()) << "the service starts in the start step";
  e.Step(0.02f);
  EXPECT_EQ(ads->key, "key-from-settings");
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"init"}));
  ads->Initialised();
  // The full list is compared, so the order matters as well as the absence of a second load. The
  // debugger entry is expected only in builds without NDEBUG.
  std::vector<std::string> expected = {"init"};
#ifndef NDEBUG
  expected.push_back("debugger");
#endif
  expected.push_back(std::string("interstitial load ") + kInterstitial);
  expected.push_back(std::string("rewarded load ") + kRewarded);
  EXPECT_EQ(ads->calls, expected);
  EXPECT_TRUE(m->rewardedLoading);
  // The revenue is multiplied by 1000 and kept as a whole number: 0.00149 gives 1.49 and is stored
  // as 1.
  ads->Loaded(0.00149);
  EXPECT_FALSE(m->rewardedLoading);
  EXPECT_EQ(m->rewardedECPM, 1.0);
  // 0.0025 gives 2.5, which is stored as 2 and not rounded up to 3.
  ads->Loaded(0.0025);
  EXPECT_EQ(m->rewardedECPM, 2.0);
  EXPECT_TRUE(e.log().Contains("ECPM Value: 0.0025 => 2"));
  EXPECT_TRUE(e.log().Contains(std::string("<Tavro> OnRewardedAdLoadedEvent : ") + kRewarded));
}

TEST_F(ADSManagerTest, RewardedShowSequences) {
  ADSManager* m = Started();
  struct Case {
    const char* what;
    std::function<void()> events;
    std::vector<bool> answers;
  };
  const Case cases[] = {
      {"watched to the end", [&] { ads->Rewarded(), ads->Hidden(); }, {true}},
      {"closed early", [&] { ads->Hidden(); }, {false}},
      {"display failed", [&] { ads->DisplayFailed(); }, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers.clear();
    // Taken anew for each case, since the count keeps growing over the loop and only the
    // difference matters.
    const int loads = ads->Count(std::string("rewarded load ") + kRewarded);
    EXPECT_TRUE(m->ShowRewarded(Keep()));
    // A show that was accepted answers nothing until one of its events arrives.
    EXPECT_TRUE(answers.empty());
    c.events();
    EXPECT_EQ(answers, c.answers);
    // The case's text decides how many loads are expected, so rewording it in the table means
    // changing it here as well.
    const bool closed = std::string(c.what) != "display failed";
    EXPECT_EQ(ads->Count(std::string("rewarded load ") + kRewarded), loads + (closed ? 1 : 0))
        << "a close loads the next ad; a display failure loads nothing";
  }

  answers.clear();
  ads->SetReady(false);
  EXPECT_FALSE(m->ShowRewarded(Keep()));
  EXPECT_EQ(answers, (std::vector<bool>{false})) << "an unready unit answers false before returning";
  EXPECT_TRUE(e.log().Contains("ADS IsRewardedLoaded : False"));
}

// The callback stays stored after its show has ended, so a failure of the following load calls it
// once more with false.
TEST_F(ADSManagerTest, ALaterLoadFailureAnswersTheKeptCallbackAgainAndReloadsEveryTwoSeconds) {
  ADSManager* m = Started();
  m->ShowRewarded(Keep());
  ads->Rewarded();
  ads->Hidden();
  const std::string load = std::string("rewarded load ") + kRewarded;
  const int loads = ads->Count(load);
  ads->LoadFailed();
  EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "the caller must grant on true only";
  EXPECT_FALSE(m->rewardedLoading);
  // 1.9 s is just short of the two second wait, so nothing is loaded yet; the 0.2 s below carry it
  // to 2.1 s and past the wait.
  e.StepFor(1.9f, 0.05f);
  EXPECT_EQ(ads->Count(load), loads);
  e.StepFor(0.2f, 0.05f);
  EXPECT_EQ(ads->Count(load), loads + 1);
  ads->LoadFailed("");
  e.StepFor(2.1f, 0.05f);
  EXPECT_EQ(ads->Count(load), loads + 2) << "an empty unit id is not logged but still acts";
  EXPECT_EQ(e.log().Count("<Tavro> OnRewardedAdFailedEvent : "), 1);

  answers.clear();
  // This callback stores the opposite of what it is told. Had it received the true, the list would
  // hold a false, so a single true shows that only the later callback ran.
  m->ShowRewarded([this](bool ok) { answers.push_back(!ok); });  // a second caller's callback
  m->ShowRewarded(Keep());
  ads->Rewarded();
  EXPECT_EQ(answers, (std::vector<bool>{true})) << "the second call's callback replaced the first's";
}

TEST_F(ADSManagerTest, InterstitialReloadsAndShows) {
  ADSManager* m = Started();
  const std::string load = std::string("interstitial load ") + kInterstitial;
  auto& ev = ads->Events(AdFormat::Interstitial);
  const services::AdInfo info{kInterstitial, AdFormat::Interstitial, 0.001, "T"};
  ev.displayFailed.Invoke(kInterstitial, {-1, "x"}, info);
  ev.hidden.Invoke(kInterstitial, info);
  // One load from the start, one after the display failure and one after the close. Unlike the
  // rewarded unit, this one reloads after a display failure too.
  EXPECT_EQ(ads->Count(load), 3) << "at once after a display failure and after a close";
  ev.loadFailed.Invoke(kInterstitial, {204, "No Fill"});
  e.StepFor(2.1f, 0.05f);
  EXPECT_EQ(ads->Count(load), 4) << "2 s after a load failure";
  EXPECT_TRUE(m->ShowInterstitial());
  ads->SetReady(false);
  EXPECT_FALSE(m->ShowInterstitial());
  // Two shows were requested but one reached the service; the unready one was turned down in the
  // manager.
  EXPECT_EQ(ads->Count(std::string("interstitial show ") + kInterstitial), 1);
}

TEST_F(ADSManagerTest, ARefusedDuplicateChecksAnalyticsAgainButNeverStartsTheService) {
  ADSManager* first = Started();
  e.Step(0.2f);
  ADSManager* second = Make("ADSManager (2)");
  // The refusal is already settled when the component is added, before any step.
  EXPECT_FALSE(second->registered());
  EXPECT_EQ(ADSManager::Instance(), first);
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "Instance already set for type ADSManager"));
  // Remembered before the step in which a second manager would otherwise start the service.
  const std::size_t calls = ads->calls.size();
  e.Step(0.2f);
  EXPECT_EQ(ads->calls.size(), calls) << "no second initialisation";
  EXPECT_EQ(e.Find("ADSManager (2)"), nullptr) << "a kept duplicate is destroyed";
  answers.clear();
  // Also shows that the first manager still works after the duplicate is gone; with handlers
  // subscribed twice the answer would appear twice.
  first->ShowRewarded(Keep());
  ads->Rewarded();
  EXPECT_EQ(answers, (std::vector<bool>{true})) << "handlers are subscribed once";
}

TEST_F(ADSManagerTest, TheDependencyCheckSetsTheFlagOrLogsItsStatus) {
  // False before any manager has run its check.
  EXPECT_FALSE(ADSManager::IsCaddowInitiliazed());
  Started();
  e.StepFor(0.3f, 0.05f);
  EXPECT_TRUE(ADSManager::IsCaddowInitiliazed());

  // A second engine beside the fixture's, with its own pair of services installed after it is
  // made.
  engine::Engine other;
  auto analytics = std::make_shared<services::LocalAnalytics>();
  // A status that makes the check fail; the number must turn up in the logged error.
  analytics->dependencyStatus = 3;
  services::Analytics::Install(analytics);
  services::AdvertMediation::Install(std::make_shared<ScriptedAds>());
  {
    engine::Engine::ConstructionScope scope(other);
    // No keys are set, as only the dependency check matters here.
    other.CreateGameObject("ADSManager")->AddComponent<ADSManager>();
  }
  other.StepFor(0.3f, 0.05f);
  EXPECT_FALSE(ADSManager::IsCaddowInitiliazed()) << "each client has its own flag";
  EXPECT_TRUE(
      other.log().Contains(engine::LogLevel::Error, "Tavro Could not resolve all Caddow dependencies: 3"));
  // Counted after 0.3 s of stepping, during which a failed check is not repeated.
  EXPECT_EQ(analytics->checks(), 1) << "no retry";
}

TEST(ADSManagerLocal, TheEmbeddedServiceFillsAndRewardsOnItsClock) {
  engine::Engine e;
  auto ads = std::make_shared<services::LocalAdvertMediation>();
  // Initialising and loading take 0.1 + 0.5 = 0.6 s together, so the unit is not ready at 0.5 s
  // but is at 0.8 s.
  ads->initDelay = 0.1;
  ads->loadDelay = 0.5;
  ads->showSeconds = 1.0;
  services::AdvertMediation::Install(ads);
  ADSManager* m = nullptr;
  {
    engine::Engine::ConstructionScope scope(e);
    m = e.CreateGameObject("ADSManager")->AddComponent<ADSManager>();
    m->sdkKey = "k";
    m->rewardedAdUnitId = kRewarded;
    m->interstitialAdUnitId = kInterstitial;
  }
  e.StepFor(0.5f, 0.05f);
  EXPECT_FALSE(m->IsRewardedLoaded());
  e.StepFor(0.3f, 0.05f);
  EXPECT_TRUE(m->IsRewardedLoaded());
  EXPECT_TRUE(m->IsInterstitialLoaded());
  std::vector<bool> answers;
  m->ShowRewarded([&](bool ok) { answers.push_back(ok); });
  // The show lasts 1.0 s, so 1.2 s cover it and its close, leaving about 0.2 s of the next 0.5 s
  // load done.
  e.StepFor(1.2f, 0.05f);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  // Another 0.6 s is more than the rest of that load needs.
  e.StepFor(0.6f, 0.05f);
  EXPECT_TRUE(m->IsRewardedLoaded()) << "the close loaded the next one";
}
