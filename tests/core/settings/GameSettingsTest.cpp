/*
 * Checks the start values of the static game settings, their key bindings and hex colours, and the
 * window styles that SetupGUIStyles derives from a skin. The settings exist once per thread, so a
 * test that needs untouched values runs its checks through OnFreshThread, which starts a thread
 * and waits for it. A test that writes a setting on its own thread has to put it back, because
 * later tests share that thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/settings/GameSettings.h"
#include "core/settings/SetupGUIStyles.h"
#include "platform/engine/Engine.h"

using G = GameSettings;
using input::KeyCode;

// Start values are per client thread, so each check runs on a fresh thread.
template <class F>
void OnFreshThread(F f) {
  // The join keeps the caller's locals alive while f runs, and a std::thread destroyed without it
  // would end the program. An ASSERT inside f leaves only f and not the whole test, so the checks
  // in there use EXPECT.
  std::thread t(f);
  t.join();
}

TEST(GameSettings, StartValues) {
  OnFreshThread([] {
    EXPECT_EQ(G::switchWeaponIndex, 1);
    EXPECT_TRUE(G::refillingAmmo);
    EXPECT_FALSE(G::mobileFiring || G::mobileReloading || G::mobileAiming || G::mobileJumping ||
                 G::menuOpened);
    EXPECT_EQ(G::moveDirection, engine::Vec2(0.f, 0.f));
    EXPECT_FALSE(G::rc);
    EXPECT_EQ(G::ourTeam, 0);
    // No mode is chosen at the start, which is kept apart from every real mode by an empty
    // optional.
    EXPECT_FALSE(G::currentGameMode.has_value());
    EXPECT_EQ(G::errorText, "");
    EXPECT_EQ(G::defaultFOV, 60.f);
    EXPECT_EQ(G::currentFOV, 60.f);
    EXPECT_EQ(G::mouseSensitivity, 1.5f);
    // The team and HUD colours are kept as text with brackets and eight digits. HexToColor is
    // given plain digits in these tests, without the bracket.
    EXPECT_EQ(G::teamAColor, "[7AE52CFF]");
    EXPECT_EQ(G::teamBColor, "[DF2226FF]");
    EXPECT_EQ(G::HUDColor, "[FFFFFFFF]");
    EXPECT_EQ(G::actionReportsLimit, 3);
    EXPECT_EQ(G::chatMessagesLimit, 9);
    EXPECT_EQ(G::currentFPS, 100.f);
    EXPECT_EQ(G::guiSkin, nullptr) << "the legacy windows draw with empty styles until set up";
    EXPECT_EQ(G::headerStyle.fontSize, 0);
  });
}

TEST(GameSettings, KeyBindingsMatchTheirLabels) {
  OnFreshThread([] {
    // The rows stand in index order, as the label and the key of an action share one index in two
    // separate arrays. A new action has to go to the same place in both arrays and in this table.
    // The loop runs to kKeyCount, so the table needs at least that many rows.
    const std::pair<const char*, KeyCode> expected[] = {
        {"Fire", KeyCode::Mouse0},
        {"Aim", KeyCode::Mouse1},
        {"Primary Weapon", KeyCode::Alpha3},
        {"Secondary Weapon", KeyCode::Alpha2},
        {"Special Weapon", KeyCode::Alpha1},
        {"Reload", KeyCode::R},
        {"Move Front", KeyCode::W},
        {"Move Backward", KeyCode::S},
        {"Move Left", KeyCode::A},
        {"Move Right", KeyCode::D},
        {"Crouch", KeyCode::C},
        {"Sprint/Slow Walk", KeyCode::LeftShift},
        {"Jump", KeyCode::Space},
        {"Buy Menu", KeyCode::B},
        {"Use", KeyCode::F},
        {"Chat", KeyCode::T},
        {"Team Chat", KeyCode::Y},
    };
    for (int i = 0; i < G::kKeyCount; ++i) {
      EXPECT_EQ(G::playerKeysNames[static_cast<std::size_t>(i)], expected[i].first);
      EXPECT_EQ(G::playerKeys[static_cast<std::size_t>(i)], expected[i].second) << expected[i].first;
    }
    // B stands only in the "Buy Menu" row, index 13 counted from zero, so the constant has to
    // follow when rows are inserted before it.
    EXPECT_EQ(G::playerKeys[G::kBuyMenuKeyIndex], KeyCode::B);
  });
}

TEST(GameSettings, ClientThreadsKeepTheirOwnSettings) {
  // The new thread must see the start value 0 and not this 2, and its own write of 1 must not come
  // back here.
  G::ourTeam = 2;
  OnFreshThread([] {
    EXPECT_EQ(G::ourTeam, 0);
    G::ourTeam = 1;
  });
  EXPECT_EQ(G::ourTeam, 2);
  // The test thread lives on after this test, so the start value is put back for the tests that
  // follow.
  G::ourTeam = 0;
}

TEST(GameSettings, HexColours) {
  const auto c = G::HexToColor("7AE52C");
  // Stops the test when there is no colour, since the lines below read through the optional.
  ASSERT_TRUE(c);
  // 7A is 7 * 16 + 10 = 122, E5 is 229 and 2C is 44, each divided by 255. Six digits carry no
  // alpha, so it is 1.
  EXPECT_FLOAT_EQ(c->r, 122.f / 255.f);
  EXPECT_FLOAT_EQ(c->g, 229.f / 255.f);
  EXPECT_FLOAT_EQ(c->b, 44.f / 255.f);
  EXPECT_EQ(c->a, 1.f);
  EXPECT_EQ(G::ColorToHex(ui::Color32(*c)), "7AE52C");
  EXPECT_EQ(G::HexToColor("DF2226FF80")->a, 1.f) << "only the first six characters count";
  // Four digits are too few, and the next text has the right length but letters that are not hex
  // digits. Both give an empty optional and not a default colour.
  EXPECT_FALSE(G::HexToColor("7AE5"));
  EXPECT_FALSE(G::HexToColor("XYZ123"));
}

TEST(SetupGUIStyles, FillsTheWindowStylesFromItsSkin) {
  OnFreshThread([] {
    engine::Engine e;
    auto skin = std::make_shared<ui::GUISkin>();
    skin->font = std::make_shared<ui::Font>("Oswald");
    // The label, button, scroll view and box get different sizes or texture names, so the checks
    // below can tell which part of the skin a style was taken from.
    skin->label.fontSize = 18;
    skin->label.normal.textColor = ui::Color(0.5f, 0.5f, 0.5f);
    skin->button.fontSize = 20;
    skin->scrollView.normal.background = std::make_shared<ui::Texture>("scroll");
    skin->box.normal.background = std::make_shared<ui::Texture>("box");
    auto close = std::make_shared<ui::Texture>("close"), hover = std::make_shared<ui::Texture>("closeHover");
    {
      engine::Engine::ConstructionScope scope(e);
      auto* setup = e.CreateGameObject("Styles")->AddComponent<SetupGUIStyles>();
      // The skin and the icons are assigned before the scope closes, because the styles are filled
      // when it ends. The checks follow without stepping a frame.
      setup->guiSkin = skin;
      setup->closeIcon = close;
      setup->closeIconHover = hover;
    }
    EXPECT_EQ(G::guiSkin, skin);
    EXPECT_EQ(G::headerStyle.font, skin->font);
    EXPECT_EQ(G::headerStyle.fontSize, 35);
    EXPECT_EQ(G::headerStyle.alignment, ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(G::closeButtonStyle.normal.background, close);
    EXPECT_EQ(G::closeButtonStyle.hover.background, hover);
    EXPECT_EQ(G::roomBrowserHeadersStyle.fontSize, 18);
    EXPECT_EQ(G::roomBrowserHeadersStyle.normal.background->name, "scroll");
    EXPECT_EQ(G::roomBrowserHeadersStyle.padding, ui::RectOffset(7, 7, 7, 7));
    EXPECT_EQ(G::createRoomOptionsStyle.normal.textColor, ui::Color(0.5f, 0.5f, 0.5f))
        << "a copy of the label style";
    // The window style changes its own alignment after copying the label style. If it shared the
    // label, the skin would show MiddleCenter in the next check as well.
    EXPECT_EQ(G::createRoomOptionsStyle.alignment, ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(skin->label.alignment, ui::TextAnchor::UpperLeft) << "the skin itself is untouched";
    EXPECT_EQ(G::timeStyle.alignment, ui::TextAnchor::UpperCenter);
    EXPECT_EQ(G::finalScreenStyle.normal.background->name, "box");
    EXPECT_EQ(G::finalScreenStyle.padding, ui::RectOffset(15, 15, 15, 15));
    EXPECT_EQ(G::hudInfoStyle.alignment, ui::TextAnchor::LowerLeft);
    EXPECT_EQ(G::weaponInfoStyle.fontSize, 22);
    EXPECT_EQ(G::weaponInfoStyle.alignment, ui::TextAnchor::LowerRight);
    EXPECT_EQ(G::keyPressStyle.fontSize, 18);
    EXPECT_EQ(G::buyMenuButtonStyle.fontSize, 20);
    EXPECT_EQ(G::buyMenuButtonStyle.alignment, ui::TextAnchor::MiddleLeft);
    EXPECT_EQ(G::actionReportStyle.alignment, ui::TextAnchor::UpperRight);
  });
}
