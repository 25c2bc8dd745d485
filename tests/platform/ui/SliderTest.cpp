/*
 * Drags one slider through a run of values and checks the returned flag, the stored value and the
 * list of change events, then blocks dragging in three ways and sets the value from code.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"

TEST(Slider, APlayerDragsOnlyALiveInteractableSliderAndEveryChangeIsHeard) {
  engine::Engine e;
  auto* slider = e.CreateGameObject("Music")->AddComponent<ui::Slider>();
  std::vector<float> heard;
  slider->onChange.Subscribe([&](float v) { heard.push_back(v); });

  struct Case {
    float drag;
    bool acts;
    float reads;
  };
  // The cases share one slider, so each starts from the value the last one left. NaN follows a
  // drag to 0 and reads 0, so it adds no event.
  const Case drags[] = {
      {0.5f, true, 0.5f},  {0.5f, true, 0.5f},  // acts, but nothing changed: no event
      {1.4f, true, 1.f},   {-1.f, true, 0.f},  {std::numeric_limits<float>::quiet_NaN(), true, 0.f},
      {0.04f, true, 0.04f}};
  for (const Case& c : drags) {
    EXPECT_EQ(slider->Drag(c.drag), c.acts) << c.drag;
    EXPECT_FLOAT_EQ(slider->value(), c.reads) << c.drag;
  }
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.f, 0.f, 0.04f}));

  slider->interactable = false;
  EXPECT_FALSE(slider->Drag(0.9f));
  slider->interactable = true;
  slider->gameObject().SetActive(false);
  EXPECT_FALSE(slider->Drag(0.9f));
  // Each block is lifted before the next is tried, so every refusal has a single cause.
  slider->gameObject().SetActive(true);
  slider->setEnabled(false);
  EXPECT_FALSE(slider->Drag(0.9f));
  EXPECT_FLOAT_EQ(slider->value(), 0.04f);
  slider->setValue(0.2f);  // the code still shows a stored value
  EXPECT_EQ(heard.back(), 0.2f);
}
