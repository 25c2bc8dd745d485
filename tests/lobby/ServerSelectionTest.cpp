/*
 * Presses the region buttons of a ServerSelection by handler name and checks the saved number, the
 * preferred region and the label after each. The component has its own label, so the menu's label
 * must stay empty. A reload from the save store follows, with a bad number and then a good one.
 */
#include <gtest/gtest.h>

#include "lobby/ServerSelection.h"
#include "tests/lobby/MenuWorld.h"

using namespace lobbytest;

TEST(ServerSelection, ButtonsSetTheRegionAndItsOwnLabelWithoutScreenChanges) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    engine::GameObject* go = engine::CreateGameObject("ServerSelection");
    auto* selection = go->AddComponent<ServerSelection>();
    auto* label = go->AddComponent<ui::Label>();
    selection->serverName = label;
    // With every screen on, a handler that hid one would leave it in Screens(false).
    s.ShowAll(true);
    const std::vector<std::pair<const char*, const char*>> buttons{{"EuServer", "eu"},
                                                                   {"USServer", "us"},
                                                                   {"AsiaServer", "asia"},
                                                                   {"AuServer", "au"},
                                                                   {"JpServer", "jp"}};
    for (int n = 0; n < 5; ++n) {
      const auto& [handler, region] = buttons[static_cast<std::size_t>(n)];
      ASSERT_TRUE(selection->Methods().Call(*selection, handler));
      EXPECT_EQ(SaveManager::GetInt("Server", -1), n);
      EXPECT_EQ(Net::PreferredRegion(), region);
      EXPECT_EQ(label->text(), std::string("Server : ") + region);
    }
    EXPECT_TRUE(s.Screens(false).empty()) << "no screen of the menu changes";
    EXPECT_EQ(s.text("serverName"), "") << "the menu's own label is left alone";
    EXPECT_EQ(audio::AudioRecorder::Current().CountClip("click"), 5);

    // 9 names no button, so loading must keep the current region. That is set to "au" because the
    // last press left "jp" on the label.
    SaveManager::SetInt("Server", 9);
    Net::SetPreferredRegion("au");
    ASSERT_TRUE(selection->Methods().Call(*selection, "ServerSettingLoad"));
    EXPECT_EQ(Net::PreferredRegion(), "au");
    EXPECT_EQ(label->text(), "Server : au");
    SaveManager::SetInt("Server", 1);
    selection->ServerSettingLoad();
    EXPECT_EQ(Net::PreferredRegion(), "us");
    EXPECT_EQ(audio::AudioRecorder::Current().CountClip("click"), 5) << "loading plays no sound";
  });
}
