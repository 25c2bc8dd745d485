/*
 * Checks that a drag given in screen pixels moves an object by the matching distance in world
 * units. The scale comes from the canvas above the handle, even when the handle moves another
 * object. Subscribers hear the new position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Draggable.h"

TEST(Draggable, MovesItsTargetByTheFingersMovementInWorldUnits) {
  engine::Engine e;
  engine::GameObject* root = e.CreateGameObject("UI Root");
  root->transform().setLocalScale({0.5f, 0.5f, 0.5f});
  root->AddComponent<ui::Canvas>()->setScaleFactor(2.f);  // 2 pixels a unit, half a world unit a unit
  engine::GameObject* fire = e.CreateGameObject("FireButton", &root->transform());
  fire->transform().setPosition({1.f, -0.5f, 3.f});
  auto* drag = fire->AddComponent<ui::Draggable>();
  std::vector<engine::Vec3> heard;
  drag->onDrag.Subscribe([&](const engine::Vec3& p) { heard.push_back(p); });

  // One pixel is half a canvas unit, and a unit is half a world unit, so a pixel is 0.25.
  EXPECT_EQ(drag->WorldPerPixel(), engine::Vec2(0.25f, 0.25f));
  EXPECT_TRUE(drag->Drag({40.f, -8.f}));
  // 40 pixels are 10 units to the right and -8 are 2 down: 1 + 10 = 11 and -0.5 - 2 = -2.5.
  EXPECT_EQ(fire->transform().position(), engine::Vec3(11.f, -2.5f, 3.f)) << "z stays";
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], fire->transform().position());

  drag->interactable = false;
  EXPECT_FALSE(drag->Drag({4.f, 4.f}));
  drag->interactable = true;
  drag->setEnabled(false);
  EXPECT_FALSE(drag->Drag({4.f, 4.f}));
  drag->setEnabled(true);

  // A handle that moves another object, until that object is gone.
  engine::GameObject* jump = e.CreateGameObject("JumpButton");  // outside the canvas: a pixel per unit
  drag->setTarget(jump);
  // Movement is weighted per axis: 3 pixels give 0.75 in x, and the 7 in y are dropped.
  drag->movement = {1.f, 0.f, 0.f};
  EXPECT_TRUE(drag->Drag({3.f, 7.f}));
  EXPECT_EQ(jump->transform().position(), engine::Vec3(0.75f, 0.f, 0.f))
      << "the handle's canvas sets the scale";
  e.Destroy(jump);
  e.Step(0.f);
  EXPECT_EQ(drag->target(), nullptr);
  // With its target gone, the drag is refused and does not fall back to moving the handle itself.
  EXPECT_FALSE(drag->Drag({3.f, 7.f}));
  EXPECT_EQ(fire->transform().position(), engine::Vec3(11.f, -2.5f, 3.f));
}
