#include "core/panels/InfoPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/panels/FPSDisplay.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"

TEST(InfoPanel, OneCycleRunsDownRestsAndComesBackInTwoHalvesInStepsOfAFifth) {
  engine::Engine e;
  engine::GameObject* go = e.CreateGameObject("InfoPanel");
  auto* bar = e.CreateGameObject("ScrollBar", &go->transform())->AddComponent<ui::ScrollBar>();
  bar->setValue(1.f);
  go->AddComponent<InfoPanel>()->_UIScrollBar = bar;

  struct Mark {
    float time, value;
  };
  const std::vector<Mark> marks = {{1.9f, 1.f},  {2.5f, 0.f}, {4.4f, 0.f},  {5.f, 0.5f},
                                   {6.9f, 0.5f}, {7.5f, 1.f}, {11.4f, 1.f}, {11.6f, 0.8f}};
  const float frame = 0.001f;
  std::size_t next = 0;
  float last = bar->value();
  while (next < marks.size()) {
    e.Step(frame);
    const float v = bar->value();
    if (v != last) {
      EXPECT_NEAR(std::fabs(v - last), 0.05f, 1e-6f) << "at " << engine::Time::time();
      last = v;
    }
    if (engine::Time::time() >= marks[next].time) {
      EXPECT_NEAR(v, marks[next].value, 0.051f) << "at " << marks[next].time;
      if (marks[next].value == 0.f || marks[next].value == 0.5f || marks[next].value == 1.f) {
        EXPECT_FLOAT_EQ(v, marks[next].value) << "at " << marks[next].time;
      }
      ++next;
    }
  }
}

TEST(FPSDisplay, TheLabelSays60FpsFromTheStart) {
  engine::Engine e;
  engine::GameObject* go = e.CreateGameObject("FPSDisplay");
  auto* label = e.CreateGameObject("Text", &go->transform())->AddComponent<ui::Label>();
  go->AddComponent<FPSDisplay>()->fpsLabel = label;
  e.StepFrames(30, 0.1f);
  EXPECT_EQ(label->text(), "60 FPS");
}
