/*
 * Samples a flickering lamp for ten seconds and compares each frame with a formula of position and
 * time alone.
 */
#include "player/props/LightFlicker.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"

TEST(LightFlicker, TheLampStaysWithin1Point5And1Point85AndFollowsItsPosition) {
  engine::Engine e;
  engine::GameObject* lamp = e.CreateGameObject("Lamp");
  lamp->transform().setPosition({3.f, -2.f, 0.f});
  auto* light = lamp->AddComponent<engine::Light>();
  lamp->AddComponent<LightFlicker>();
  // Both start outside the lamp's range, so the first sample replaces them.
  float low = 10.f, high = 0.f;
  for (int i = 0; i < 600; ++i) {
    e.Step(1.f / 60.f);
    low = std::min(low, light->intensity());
    high = std::max(high, light->intensity());
    EXPECT_NEAR(light->intensity(), LightFlicker::Intensity(3.f, -2.f, engine::Time::time()), 1e-5f);
  }
  EXPECT_GE(low, 1.5f);
  EXPECT_LE(high, 1.85f);
  EXPECT_LT(low, 1.55f) << "it really flickers";
  EXPECT_GT(high, 1.8f);
  // At the origin and time 0 the value is the middle of the range: (1.5 + 1.85) / 2 = 1.675.
  EXPECT_FLOAT_EQ(LightFlicker::Intensity(0.f, 0.f, 0.f), 1.675f);
}
