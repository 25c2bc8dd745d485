/*
 * Checks that the local analytics answers its dependency check from a worker thread once frames
 * are stepped, and that it records or refuses events as scripted. A second test covers the app
 * environment and the display, whose settings are read back through the services and
 * engine::Screen.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/services/AppEnvironment.h"
#include "platform/services/Display.h"
#include "platform/services/LocalAnalytics.h"

TEST(LocalAnalytics, TheDependencyCheckAnswersLaterOnAWorkerAndEventsAreRecorded) {
  engine::Engine e;
  services::LocalAnalytics analytics;
  // Both values are atomic because the callback writes them on a worker while this thread reads
  // them; -1 stands for no answer yet.
  std::atomic<int> status{-1};
  std::atomic<bool> onWorker{false};
  const auto main = std::this_thread::get_id();
  analytics.CheckAndFixDependenciesAsync([&](int s) {
    // Stored before status, so whoever sees the new status also sees where the callback ran.
    onWorker = std::this_thread::get_id() != main;
    status = s;
  });
  EXPECT_EQ(status, -1);
  e.StepFor(0.2f, 0.05f);
  EXPECT_EQ(status, services::Analytics::kAvailable) << "the phase waits for the worker";
  EXPECT_TRUE(onWorker);

  analytics.dependencyStatus = 2;
  analytics.CheckAndFixDependenciesAsync([&](int s) { status = s; });
  e.StepFor(0.2f, 0.05f);
  EXPECT_EQ(status, 2);

  analytics.LogEvent("gdpr_show");
  analytics.FailEvents(true);
  EXPECT_THROW(analytics.LogEvent("gdpr_accept"), services::AnalyticsError);
  // FailEvents stops LogEvent but not CustomEvent, and the refused event is left out of the
  // record.
  analytics.CustomEvent("LevelFinished", {{"Level", 3}});
  EXPECT_EQ(analytics.events(), (std::vector<std::string>{"gdpr_show"}));
  ASSERT_EQ(analytics.customEvents().size(), 1u);
  EXPECT_EQ(std::get<int>(analytics.customEvents()[0].second.at("Level")), 3);
}

TEST(AppEnvironment, UrlsAreRecordedAndTheLegacyFolderDefaultsToThePhonesPath) {
  engine::EngineConfig config;
  config.app.identifier = "com.torvo.fps";
  engine::Engine e(config);
  auto& app = services::AppEnvironment::Current();
  EXPECT_FALSE(app.isEditor());
  EXPECT_EQ(app.legacyPreferencesFolder(), "/data/data/com.torvo.fps/shared_prefs");
  app.setLegacyPreferencesFolder("/tmp/x");
  EXPECT_EQ(app.legacyPreferencesFolder(), "/tmp/x");
  app.OpenURL("https://example.org/privacy");
  EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));

  auto& display = services::Display::Current();
  display.SetResolution(1280, 720, true);
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  // Levels out of range are clamped: 99 becomes the last index, levelCount() - 1, and -3 becomes
  // 0.
  display.SetQualityLevel(99);
  EXPECT_EQ(display.GetQualityLevel(), display.levelCount() - 1);
  display.SetQualityLevel(-3);
  EXPECT_EQ(display.GetQualityLevel(), 0);
}
