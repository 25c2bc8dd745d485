/*
 * Checks the start-up scene: capping the screen, choosing the privacy or login panel, logging in
 * as guest and timing the loading bar before the menu loads. The StartTest cases run a client and
 * press its buttons by path. The LoadingWorld cases build a lone SplashScene with its panels and
 * bar, so that its waits can be counted in frames. ProbeFacades stands in for the services where
 * advert readiness or reported events matter. Preferences that steer the scene are stored before
 * it starts.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/facades/ServiceFacades.h"
#include "core/startup/SplashScene.h"
#include "platform/services/Display.h"
#include "tests/core/StartFixture.h"

using namespace starttest;

namespace {

// Facades with a rewarded advert ready or not, as the test says, and the events they were given.
class ProbeFacades : public NoServiceFacades {
 public:
  // Read afresh on each query, so a test can flip it in the middle of a wait.
  bool ready = false;
  std::vector<AnalyticsEvent> events;
  bool IsRewardedLoaded() override { return ready; }
  void FireGameEvent(AnalyticsEvent e) override { events.push_back(e); }
};

}  // namespace

TEST(SplashScene, OnlyAScreenWiderThan1280IsCappedOnItsLongerSide) {
  struct Case {
    int w, h, cw, ch;
  };
  // The width decides whether to cap, and the longer side then becomes 1280. So 1080x1920 stays as
  // it is, 1440x2560 is halved, and 2340x1080 gives a height of 1080 * 1280 / 2340 = 590.8, cut to
  // 590.
  for (const Case& c :
       {Case{2560, 1440, 1280, 720}, Case{1440, 2560, 720, 1280}, Case{1280, 720, 1280, 720},
        Case{1080, 1920, 1080, 1920}, Case{1600, 1600, 1280, 1280}, Case{2340, 1080, 1280, 590}}) {
    EXPECT_EQ(SplashScene::CappedResolution(c.w, c.h), std::make_pair(c.cw, c.ch)) << c.w << "x" << c.h;
  }
}

TEST_F(StartTest, CreationCapsTheScreenSetsTheFrameRateAndRemovesLeftovers) {
  engine::Engine& engine = c->engine;
  engine.app().screenWidth = 2560;
  engine.app().screenHeight = 1440;
  engine::GameObject* kept = engine.CreateGameObject("ConnectMenu");
  engine.DontDestroyOnLoad(kept);
  engine.DontDestroyOnLoad(engine.CreateGameObject("RankCounter"));
  // A Ref turns false once its object is destroyed, whereas the raw pointer could no longer be
  // used to ask.
  engine::Ref<engine::GameObject> watch(kept);
  c->Start();
  c->Step();
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  EXPECT_TRUE(services::Display::Current().fullScreen());
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_FALSE(watch) << "the menu makes its leftovers afresh";
  EXPECT_EQ(engine.Find("RankCounter"), nullptr);
}

TEST_F(StartTest, ThePanelsFollowConsentAndTheLogoutFlag) {
  struct Case {
    int privacy, readyToLogin;
    const char* panels;
    bool gdprShow;
  };
  const Case cases[] = {
      {0, 0, "privacy", true},
      {0, 1, "login", false},  // a logout without consent still shows the login panel
      {1, 0, "login", false},  // the panels as built: nothing stored logs in
      {1, 1, "login", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "Privacy " << k.privacy << " readyToLogin " << k.readyToLogin);
    testsupport::TempDir folder;
    // Each case gets a client in a folder of its own, so preferences stored by one case cannot
    // reach the next.
    StartClient& client = Restart(folder.path());
    auto facades = std::make_shared<ProbeFacades>();
    // Installed before Start, because the scene reports gdpr_show while it is starting.
    ServiceFacades::Install(facades);
    Preferences::SetInt("Privacy", k.privacy);
    Preferences::SetInt("readyToLogin", k.readyToLogin);
    client.Start();
    EXPECT_EQ(client.Panels(), k.panels);
    // Compares the whole list, so a repeated gdpr_show or an extra event fails the first case as
    // well.
    EXPECT_EQ(facades->events == std::vector<AnalyticsEvent>{AnalyticsEvent::gdpr_show}, k.gdprShow);
    // Releases the client before its folder goes out of scope at the end of the pass.
    c.reset();
  }
}

TEST_F(StartTest, AcceptingThePrivacyNoticeLogsInAsGuestAndReadOpensThePolicy) {
  c->Start();
  EXPECT_EQ(c->Panels(), "privacy");
  ASSERT_TRUE(c->Press("Canvas/Privacy/ReadButton"));
  EXPECT_EQ(services::AppEnvironment::Current().openedUrls(),
            (std::vector<std::string>{StartSceneBuilder::kPrivacyPolicyUrl}));
  ASSERT_TRUE(c->Press("Canvas/Privacy/AcceptButton"));
  EXPECT_EQ(Preferences::GetInt("Privacy"), 1);
  EXPECT_EQ(c->Panels(), "login");
  EXPECT_TRUE(DialogSystem::Instance()->IsLoadingShown());
  EXPECT_EQ(DialogSystem::Instance()->LoadingCommentText->text(), "Logging in as guest");
  ASSERT_TRUE(c->ReachMenu());
  EXPECT_EQ(c->StoredMethod(), Method::Guest);
  // The default of -1 tells a stored 0 from a missing value.
  EXPECT_EQ(SaveManager::GetInt("FromSingle", -1), 0);
}

TEST_F(StartTest, QualityCheckOfAnEarlierVersionLiftsLevelZero) {
  Preferences::SetInt("QualityCheck", 1);
  services::Display::Current().SetQualityLevel(0);
  c->Start();
  EXPECT_EQ(services::Display::Current().GetQualityLevel(), 1);
}

namespace {

// A splash controller alone, with its bar and panels, and facades the test steers; frames of 0.1 s.
struct LoadingWorld : public ::testing::Test {
  // Declared before the engine: members are destroyed in reverse order, so the folder outlives the
  // engine that uses it.
  testsupport::TempDir dir;
  engine::Engine e{coretest::ConfigFor(dir.path())};
  std::shared_ptr<ProbeFacades> facades = std::make_shared<ProbeFacades>();
  // The menu scene replaces the one that holds the splash controller, and a Ref lets the tests see
  // that it is gone.
  engine::Ref<SplashScene> splash;
  engine::Ref<ui::ProgressBar> bar;
  int loadedAt = -1;  // the frame in which the menu scene was built

  LoadingWorld() {
    ServiceFacades::Install(facades);
    e.scenes().Register(0, "Start", [this](engine::Engine& en) {
      SplashScene* s = en.CreateGameObject("Splash")->AddComponent<SplashScene>();
      s->loginGo = en.CreateGameObject("Login");
      s->loadingGO = en.CreateGameObject("Loading");
      auto* b = en.CreateGameObject("Slider")->AddComponent<ui::ProgressBar>();
      en.DontDestroyOnLoad(&b->gameObject());  // read after the menu replaced the scene
      s->sliderDegeri = b;
      splash = s;
      bar = b;
    });
    e.scenes().Register(1, "Menu", [this](engine::Engine&) { loadedAt = engine::Time::frameCount(); });
    services::Preferences::SetInt("Privacy", 1);
    engine::SceneManager::LoadScene(0);
    // This step carries out the requested load, so splash and bar are set before a test body runs.
    e.Step(0.1f);
  }
  // Steps `frames` frames; the frame (counted from now) in which the scene load started, or -1.
  int FramesUntilLoadStarts(int frames) {
    for (int i = 1; i <= frames; ++i) {
      e.Step(0.1f);
      // The Ref is tested first, since the controller may already have gone with its scene.
      if (splash && splash->ao) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(LoadingWorld, WithAnAdvertReadyAtOnceTheBarNeverWaitsAndTheLoadStartsASecondLater) {
  facades->ready = true;
  splash->LoadMainMenu();
  EXPECT_TRUE(splash->loadingGO->activeSelf());
  EXPECT_FALSE(splash->loginGo->activeSelf());
  EXPECT_EQ(bar->value(), 0.f);
  EXPECT_EQ(FramesUntilLoadStarts(20), 10) << "after 1 s";
  e.StepFrames(3, 0.1f);
  EXPECT_GT(loadedAt, 0);
  EXPECT_FALSE(e.log().Contains("Ready: "));
}

TEST_F(LoadingWorld, WithoutAdvertsTheBarFillsOverFiveSecondsThenTheLoadStartsASecondLater) {
  splash->LoadMainMenu();
  splash->LoadMainMenu();  // a second call changes nothing
  // 25 frames are 2.5 s of the 5 s wait, so the bar stands near one half; one frame is worth 0.02,
  // which the tolerance covers.
  e.StepFrames(25, 0.1f);
  EXPECT_NEAR(bar->value(), 0.5f, 0.03f);
  EXPECT_TRUE(e.log().Contains("Ready: False"));
  // Now 49 frames, or 4.9 s, have passed and the bar is at about 0.98. The next frame completes
  // the wait and ten more make up the last second, which gives the 11 below.
  e.StepFrames(24, 0.1f);
  EXPECT_GT(bar->value(), 0.95f);
  EXPECT_EQ(FramesUntilLoadStarts(20), 11) << "5 s, then 1 s more";
  e.StepFrames(4, 0.1f);
  EXPECT_GT(loadedAt, 0);
  EXPECT_FALSE(splash) << "the menu scene replaced the start-up scene";
}

TEST_F(LoadingWorld, AnAdvertThatBecomesReadyEndsTheWaitAndFromSingleIsClearedFirst) {
  {
    // This world has no save store of its own, so one is added before FromSingle is written.
    engine::Engine::ConstructionScope scope(e);
    e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
  }
  SaveManager::SetInt("FromSingle", 1);
  splash->LoadMainMenu();
  // Two seconds of waiting bring the bar to about 0.4. It must still be below one half after the
  // advert is ready, which shows that the wait was cut short rather than run to its end.
  e.StepFrames(20, 0.1f);
  facades->ready = true;
  e.StepFrames(2, 0.1f);
  EXPECT_EQ(SaveManager::GetInt("FromSingle"), 0) << "the menu opens on its entry screen after a start";
  EXPECT_LT(bar->value(), 0.5f);
}
