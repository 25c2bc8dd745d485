#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/RenderSettings.h"

using engine::FogMode;
using engine::RenderSettings;

TEST(RenderSettings, FogKeepsCheckedValuesAndSaysWhatShowsThroughIt) {
  engine::Engine e;
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::Visibility(1e6f), 1.f) << "no fog, everything shows";

  RenderSettings::setFog(true);
  RenderSettings::setFogColor({0.2f, 0.3f, 0.4f, 1.f});
  RenderSettings::setFogDensity(-1.f);
  EXPECT_EQ(RenderSettings::fogDensity(), 0.f);
  RenderSettings::setFogDensity(0.05f);
  RenderSettings::setFogDensity(std::numeric_limits<float>::quiet_NaN());
  RenderSettings::setFogColor({std::numeric_limits<float>::infinity(), 0.f, 0.f, 1.f});
  RenderSettings::setFogEndDistance(std::numeric_limits<float>::infinity());
  EXPECT_EQ(RenderSettings::fogDensity(), 0.05f);
  EXPECT_EQ(RenderSettings::fogColor(), engine::Vec4(0.2f, 0.3f, 0.4f, 1.f));
  EXPECT_EQ(RenderSettings::fogEndDistance(), 300.f);

  struct Case {
    FogMode mode;
    float start, end, distance, visible;
  };
  const Case cases[] = {
      {FogMode::ExponentialSquared, 0.f, 300.f, 20.f, std::exp(-1.f)},
      {FogMode::Exponential, 0.f, 300.f, 20.f, std::exp(-1.f)},
      {FogMode::Exponential, 0.f, 300.f, -5.f, 1.f},
      {FogMode::Linear, 10.f, 50.f, 5.f, 1.f},
      {FogMode::Linear, 10.f, 50.f, 40.f, 0.25f},
      {FogMode::Linear, 10.f, 50.f, 50.f, 0.f},
      {FogMode::Linear, 50.f, 50.f, 49.f, 1.f},
      {FogMode::Linear, 80.f, 50.f, 60.f, 0.f},
  };
  for (const Case& c : cases) {
    RenderSettings::setFogMode(c.mode);
    RenderSettings::setFogStartDistance(c.start);
    RenderSettings::setFogEndDistance(c.end);
    EXPECT_NEAR(RenderSettings::Visibility(c.distance), c.visible, 1e-6f)
        << static_cast<int>(c.mode) << " " << c.start << ".." << c.end << " at " << c.distance;
  }
}

TEST(RenderSettings, EachSceneStartsFromTheDefaultFog) {
  engine::Engine e;
  bool fogDuringBuild = true;
  e.scenes().Register(0, "Menu", [&](engine::Engine&) {
    fogDuringBuild = RenderSettings::fog();
    RenderSettings::setFog(true);
    RenderSettings::setFogDensity(0.02f);
  });
  e.scenes().Register(1, "Map", [](engine::Engine&) {});
  RenderSettings::setFog(true);
  engine::SceneManager::LoadScene(0);
  e.Step(0.1f);
  EXPECT_FALSE(fogDuringBuild) << "the builder sees the defaults";
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogDensity(), 0.02f);
  engine::SceneManager::LoadScene(1);
  e.Step(0.1f);
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogDensity(), 0.01f);
}
