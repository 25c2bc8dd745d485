/*
 * Builds a row with four labels and checks which widgets the draw order holds, and in what
 * sequence, as depth, alpha and the active flag change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

TEST(Widget, DrawOrderFollowsDepthThenTheHierarchy) {
  engine::Engine e;
  engine::GameObject* row = e.CreateGameObject("Row");
  auto* back = row->AddComponent<ui::Widget>();
  const auto label = [&](const std::string& name, engine::GameObject* parent) {
    return e.CreateGameObject(name, &parent->transform())->AddComponent<ui::Label>();
  };
  ui::Label* name = label("RoomNameText", row);
  ui::Label* mode = label("GameModeText", row);
  ui::Label* players = label("PlayersText", row);
  ui::Label* hidden = label("Map", row);
  hidden->setAlpha(0.f);

  // Asks for the order anew on each call, so every check sees the depths and flags as they are by
  // then.
  const auto names = [&] {
    std::vector<std::string> out;
    for (ui::Widget* w : ui::Widget::DrawOrder(row->transform())) out.push_back(w->name());
    return out;
  };
  EXPECT_EQ(back->depth(), 0);
  // Map is missing because its alpha is 0.
  EXPECT_EQ(names(), (std::vector<std::string>{"Row", "RoomNameText", "GameModeText", "PlayersText"}));

  name->setDepth(20);
  back->setDepth(5);
  // The two labels with untouched depths now come before Row at 5, and RoomNameText at 20 comes
  // last.
  EXPECT_EQ(names(), (std::vector<std::string>{"GameModeText", "PlayersText", "Row", "RoomNameText"}));
  mode->gameObject().SetActive(false);
  players->setDepth(20);
  EXPECT_EQ(names(), (std::vector<std::string>{"Row", "RoomNameText", "PlayersText"}))
      << "equal depths keep the hierarchy's order";
}
