/*
 * Feeds a ProgressBar a run of values in and out of range and checks both what it stores and which
 * changes it reports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/ProgressBar.h"

TEST(ProgressBar, KeepsItsFillWithinZeroToOneAndReportsOnlyChanges) {
  engine::Engine e;
  auto* bar = e.CreateGameObject("Bar")->AddComponent<ui::ProgressBar>();
  std::vector<float> seen;
  bar->onChange.Subscribe([&](float v) { seen.push_back(v); });
  EXPECT_EQ(bar->value(), 0.f);
  struct Case {
    float in, stored;
  };
  // Order matters, as each row starts from the value before it: the second 0.9 and the NaN after
  // -2 leave the stored value as it was, so seven inputs give five reports.
  const Case cases[] = {
      {0.9f, 0.9f},
      {0.9f, 0.9f},
      {1.5f, 1.f},
      {-2.f, 0.f},
      {std::numeric_limits<float>::quiet_NaN(), 0.f},
      {std::numeric_limits<float>::infinity(), 1.f},
      {0.25f, 0.25f},
  };
  for (const Case& c : cases) {
    bar->setValue(c.in);
    EXPECT_EQ(bar->value(), c.stored) << c.in;
  }
  EXPECT_EQ(seen, (std::vector<float>{0.9f, 1.f, 0.f, 1.f, 0.25f}));
}
