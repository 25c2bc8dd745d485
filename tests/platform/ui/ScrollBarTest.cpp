/*
 * Checks a ScrollBar's value as it is set by code, snapped to steps and dragged by a player. The
 * fixture records the change notifications in heard, so the tests can tell a stored value from a
 * reported one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/ui/ScrollBar.h"

namespace {
struct ScrollFixture : ::testing::Test {
  engine::Engine e;
  ui::ScrollBar* bar = e.CreateGameObject("Scrollbar")->AddComponent<ui::ScrollBar>();
  std::vector<float> heard;
  void SetUp() override {
    bar->onValueChanged.Subscribe([this](float v) { heard.push_back(v); });
  }
};
}  // namespace

TEST_F(ScrollFixture, ValuesAreClampedAndOnlyChangesAreHeard) {
  struct Case {
    float set;
    float reads;
  };
  // NaN leaves the last value, 0.5, in place. Seven rows give four reports: the second 0.95, the
  // -3 when already at 0, and the NaN change nothing.
  const Case cases[] = {{0.95f, 0.95f},
                        {0.95f, 0.95f},
                        {1.7f, 1.f},
                        {-0.00000001f, 0.f},
                        {-3.f, 0.f},
                        {0.5f, 0.5f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.5f}};
  for (const Case& c : cases) {
    bar->setValue(c.set);
    EXPECT_FLOAT_EQ(bar->value(), c.reads) << c.set;
  }
  EXPECT_EQ(heard, (std::vector<float>{0.95f, 1.f, 0.f, 0.5f}));
  bar->SetValueWithoutNotify(0.25f);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  EXPECT_EQ(heard.size(), 4u);
  bar->setSize(2.f);
  EXPECT_FLOAT_EQ(bar->size(), 1.f);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(ScrollFixture, StepsSnapTheValue) {
  bar->setValue(0.3f);
  heard.clear();
  // Setting the steps snaps the current value at once and reports the move from 0.3 to 0.25.
  bar->setNumberOfSteps(5);  // stops 0, 0.25, 0.5, 0.75, 1
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  // 0.4 lies 0.15 from the stop at 0.25 and 0.1 from the one at 0.5, so it goes to the nearer.
  bar->setValue(0.4f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  bar->setValue(0.55f);  // still the same stop: nothing heard
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f}));
  bar->setNumberOfSteps(1);  // continuous again
  bar->setValue(0.55f);
  EXPECT_FLOAT_EQ(bar->value(), 0.55f);
}

TEST_F(ScrollFixture, APlayerDragsOnlyALiveInteractableBar) {
  EXPECT_TRUE(bar->Drag(0.4f));
  bar->interactable = false;
  EXPECT_FALSE(bar->Drag(0.9f));
  bar->interactable = true;
  bar->gameObject().SetActive(false);
  EXPECT_FALSE(bar->Drag(0.9f));
  bar->gameObject().SetActive(true);
  bar->setEnabled(false);
  EXPECT_FALSE(bar->Drag(0.9f));
  // The bar is still disabled here, so hearing 0.7 shows that setValue does not depend on the
  // enabled state as Drag does.
  bar->setValue(0.7f);  // code still moves it
  EXPECT_EQ(heard, (std::vector<float>{0.4f, 0.7f}));
}
