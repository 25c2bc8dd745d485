#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"

using namespace engine;

TEST(Time, ClockAdvancesAndCapsLongFrames) {
  Engine e;
  e.StepFrames(3, 0.1f);
  EXPECT_NEAR(Time::time(), 0.3f, 1e-5f);
  EXPECT_EQ(Time::frameCount(), 3);
  e.Step(2.f);  // a long stall counts only maximumDeltaTime of game time
  EXPECT_NEAR(Time::deltaTime(), 1.f / 3.f, 1e-5f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.3f, 1e-4f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 3.f, 1e-5f);
}

TEST(Random, RangesFollowTheirBounds) {
  Engine e(EngineConfig::WithSeed(7));
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
    const float f = Random::Range(2.f, -2.f);  // reversed bounds
    ASSERT_GE(f, -2.f);
    ASSERT_LE(f, 2.f);
    ASSERT_LE(SqrMagnitude(Random::insideUnitSphere()), 1.f);
  }
  EXPECT_EQ(seen.size(), 6u);  // the maximum is never drawn, everything below is
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_FLOAT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedSameSequence) {
  RandomGenerator a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs = differs || x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Event, HandlersMayLeaveWhileTheEventRuns) {
  Event<int> ev;
  std::vector<std::string> calls;
  int second = 0;
  const int owner = 0;
  ev.Subscribe([&](int v) {
    calls.push_back(std::string("a").append(std::to_string(v)));
    ev.Unsubscribe(second);  // removes a handler not reached yet
    ev.Subscribe([&](int) { calls.push_back("late"); });
  });
  second = ev.Subscribe([&](int) { calls.push_back("b"); });
  ev.Subscribe([&](int) { calls.push_back("owned"); }, &owner);
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "owned"}));
  ev.UnsubscribeOwner(&owner);
  calls.clear();
  ev(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late"}));
}

TEST(Application, InfoComesFromTheEngineConfig) {
  EngineConfig cfg;
  cfg.app.persistentDataPath = "/tmp/some-data";
  cfg.app.screenWidth = 1280;
  Engine e(cfg);
  EXPECT_EQ(Application::persistentDataPath(), "/tmp/some-data");
  EXPECT_EQ(Screen::width(), 1280);
  Application::setTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST(Debug, LogLinesLandInTheSink) {
  Engine e;
  Debug::Log("hello");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  ASSERT_EQ(e.log().entries().size(), 3u);
  EXPECT_EQ(e.log().entries()[1].level, LogLevel::Warning);
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "broken"));
  EXPECT_FALSE(e.log().Contains(LogLevel::Info, "broken"));
}
