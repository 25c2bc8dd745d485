/*
 * One grid of five children is laid out three times, with its fields changed between the calls to
 * Reposition, and the resulting local positions are compared with cells worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Grid.h"

TEST(Grid, RepositionCloseUpTheGapsOfHiddenChildrenLineByLine) {
  engine::Engine e;
  engine::GameObject* root = e.CreateGameObject("Skills");
  auto* grid = root->AddComponent<ui::Grid>();
  grid->cellWidth = 10.f;
  grid->cellHeight = 20.f;
  grid->maxPerLine = 2;
  std::vector<engine::GameObject*> icons;
  for (int i = 0; i < 5; ++i) icons.push_back(e.CreateGameObject("Icon", &root->transform()));
  icons[1]->SetActive(false);
  // The x and y of 7 are overwritten by the layout, but the z of 3 has to survive it.
  icons[0]->transform().setLocalPosition({7.f, 7.f, 3.f});

  grid->Reposition();
  EXPECT_EQ(grid->placedCount(), 4);
  // The kept icons count 0 to 3 without a gap: index 3 is column 3 % 2 = 1, row 3 / 2 = 1, and
  // rows go down, giving (10, -20).
  const engine::Vec3 expected[] = {{0.f, 0.f, 3.f}, {10.f, 0.f, 0.f}, {0.f, -20.f, 0.f}, {10.f, -20.f, 0.f}};
  const engine::GameObject* kept[] = {icons[0], icons[2], icons[3], icons[4]};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kept[i]->transform().localPosition(), expected[i]) << i;

  // Vertical: columns fill first; with hideInactive off the hidden icon keeps its cell.
  grid->arrangement = ui::Grid::Arrangement::Vertical;
  grid->hideInactive = false;
  grid->Reposition();
  EXPECT_EQ(grid->placedCount(), 5);
  EXPECT_EQ(icons[1]->transform().localPosition(), (engine::Vec3{0.f, -20.f, 0.f}));
  // Index 4 with two cells per column is column 4 / 2 = 2, row 0, so x is 2 * 10.
  EXPECT_EQ(icons[4]->transform().localPosition(), (engine::Vec3{20.f, 0.f, 0.f}));

  // One line when maxPerLine is 0.
  grid->arrangement = ui::Grid::Arrangement::Horizontal;
  grid->maxPerLine = 0;
  grid->Reposition();
  EXPECT_EQ(icons[4]->transform().localPosition(), (engine::Vec3{40.f, 0.f, 0.f}));
}
