/*
 * Checks that a Light starts at intensity 1, stores ordinary values, keeps the last one when given
 * NaN or infinity, and turns a negative one into 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"

TEST(Light, IntensityIsNeverNegativeNorNaN) {
  engine::Engine e;
  auto* light = e.CreateGameObject("Lamp")->AddComponent<engine::Light>();
  EXPECT_FLOAT_EQ(light->intensity(), 1.f);
  light->setIntensity(1.85f);
  EXPECT_FLOAT_EQ(light->intensity(), 1.85f);
  light->setIntensity(std::numeric_limits<float>::quiet_NaN());
  light->setIntensity(std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(light->intensity(), 1.85f);
  light->setIntensity(-0.5f);
  EXPECT_FLOAT_EQ(light->intensity(), 0.f);
}
