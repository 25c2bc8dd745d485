#include <gtest/gtest.h>

#include "core/language/LanguageSystem.h"
#include "platform/services/Device.h"
#include "platform/ui/Localization.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;

class LanguageSystemTest : public CoreTest {
 protected:
  void SetUp() override {
    SaveManager* sm = AddStore();
    SetMethod(sm, LoginInfo::LoginMethod::Guest);
    sm->LoadProfile("Guest1234");
  }
  LanguageSystem* Start(const std::string& deviceLanguage) {
    services::Device::Current().setSystemLanguage(deviceLanguage);
    auto* l = engine.CreateGameObject("Language")->AddComponent<LanguageSystem>();
    Step();
    return l;
  }
};

TEST_F(LanguageSystemTest, TheFirstStartFollowsTheDevice) {
  const std::pair<const char*, std::pair<const char*, int>> cases[] = {{"German", {"Russian", 2}},
                                                                       {"Turkish", {"Turkish", 1}},
                                                                       {"English", {"English", 0}},
                                                                       {"Unknown", {"Russian", 2}}};
  for (const auto& [device, expected] : cases) {
    SCOPED_TRACE(device);
    SaveManager::DeleteKey("Language");
    LanguageSystem* l = Start(device);
    EXPECT_EQ(ui::Localization::language(), expected.first);
    EXPECT_EQ(SaveManager::GetInt("Language", -1), expected.second);
    EXPECT_EQ(l->languageID, expected.second);
  }
}

TEST_F(LanguageSystemTest, ALaterStartFollowsThePlayersChoice) {
  LanguageSystem* l = Start("Turkish");
  EXPECT_EQ(ui::Localization::language(), "Turkish");
  l->Methods().Call(*l, "English");  // the English button
  ui::Localization::setLanguage("Turkish");
  Start("Turkish");
  EXPECT_EQ(ui::Localization::language(), "English");
}

TEST_F(LanguageSystemTest, AnUnknownStoredLanguageLeavesTheKitAlone) {
  SaveManager::SetInt("Language", 7);
  Start("Turkish");
  EXPECT_EQ(ui::Localization::language(), ui::Localization::kStartLanguage);
  EXPECT_EQ(SaveManager::GetInt("Language"), 7);
}
