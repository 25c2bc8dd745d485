#include <gtest/gtest.h>

#include "core/language/FlagSystem.h"
#include "core/language/UlkeSecim.h"
#include "core/sound/SoundController.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/engine/DataFile.h"
#include "platform/ui/EventContext.h"
#include "platform/ui/TweenScale.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;

TEST(UlkeInfo, TheShippedTableGivesEveryStorableIndexAFlag) {
  engine::Engine e;
  const auto table = UlkeInfo::Shipped();
  ASSERT_GE(table->count(), 106u);
  EXPECT_EQ(table->spriteName[105], "105");
  EXPECT_EQ(table->IndexOrZero(105), 105);
  EXPECT_TRUE(table->FlagAtlas()->Has("105"));
  EXPECT_EQ(table->IndexOrZero(-1), 0);
  EXPECT_EQ(table->IndexOrZero(static_cast<int>(table->count())), 0);
}

TEST(UlkeInfo, ABrokenTableNamesTheFileAndTheField) {
  auto table = [](int n, int badIndex, const char* badSprite) {
    std::string t = "{\"countries\":[";
    for (int i = 0; i < n; ++i) {
      t += std::string(i ? "," : "") + "{\"name\":\"C" + std::to_string(i) + "\",\"spriteName\":\"" +
           (i == badIndex ? std::string(badSprite) : std::to_string(i)) + "\"}";
    }
    return t + "]}";
  };
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {table(105, -1, ""), "countries.json: countries: must list at least 106 countries, has 105"},
      {table(110, 7, "8"), "countries.json: countries[7].spriteName: must be \"7\", the flag's index"},
      {"{\"countries\":[{\"spriteName\":\"0\"}]}", "countries.json: countries: must list at least 106"},
      {"{}", "countries.json: countries"},
  };
  for (const Case& c : cases) {
    try {
      UlkeInfo::Parse(c.text, "countries.json");
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(UlkeInfo::Parse(table(106, -1, ""), "countries.json").count(), 106u);
}

class CountryPanel : public CoreTest {
 protected:
  UlkeSecim* panel = nullptr;
  ui::Sprite* menuFlag = nullptr;
  std::vector<ui::Sprite*> lineUp;
  engine::GameObject *entry = nullptr, *choose = nullptr, *stats = nullptr, *curtain = nullptr;
  void SetUp() override {
    SaveManager* sm = AddStore();
    SetMethod(sm, LoginInfo::LoginMethod::Guest);
    sm->LoadProfile("Guest1234");
    engine::Engine::ConstructionScope scope(engine);
    auto* sound = engine.CreateGameObject("Sound")->AddComponent<SoundController>();
    sound->audioSources = {engine.CreateGameObject("Channel0")->AddComponent<audio::AudioSource>(),
                           engine.CreateGameObject("Channel1")->AddComponent<audio::AudioSource>()};
    sound->clickSound = audio::MakeClip("click", 0.1f);
    entry = engine.CreateGameObject("Entry");
    entry->AddComponent<ui::TweenScale>();
    choose = engine.CreateGameObject("Countries");
    stats = engine.CreateGameObject("Statistics");
    curtain = engine.CreateGameObject("Curtain");
    panel = engine.CreateGameObject("UlkeSecim")->AddComponent<UlkeSecim>();
    menuFlag = engine.CreateGameObject("MenuFlag")->AddComponent<ui::Sprite>();
    panel->bayrakSprite = menuFlag;
    for (int i = 0; i < 3; ++i) {
      lineUp.push_back(engine.CreateGameObject("Slot" + std::to_string(i))->AddComponent<ui::Sprite>());
      panel->nationOyuncuBayraklari.push_back(lineUp.back());
    }
    panel->girisPanelGO = entry;
    panel->ulkeSecPanel = choose;
    panel->statisticPanel = stats;
    panel->perde = curtain;
  }
  void Press(const std::string& buttonName) {
    auto* button = engine.CreateGameObject(buttonName);
    ui::EventContext::ScopedSender sender(button);
    panel->Methods().Call(*panel, "BayrakSecNuvio");
  }
};

TEST_F(CountryPanel, APlayerWhoNeverChoseSeesFlagZero) {
  Step();
  EXPECT_EQ(UlkeSecim::Static(), panel);
  EXPECT_EQ(menuFlag->spriteName(), "0");
  for (auto* s : lineUp) EXPECT_EQ(s->spriteName(), "0");
}

TEST_F(CountryPanel, TappingAFlagStoresItAndShowsItEverywhere) {
  Step();
  panel->UlkeSecimAc();
  EXPECT_FALSE(entry->activeSelf());
  EXPECT_FALSE(stats->activeSelf());
  EXPECT_TRUE(choose->activeSelf());
  Press("42");
  EXPECT_EQ(SaveManager::GetInt("UlkeInt"), 42);
  EXPECT_EQ(menuFlag->spriteName(), "42");
  for (auto* s : lineUp) EXPECT_EQ(s->spriteName(), "42");
  EXPECT_FALSE(choose->activeSelf());
  EXPECT_TRUE(entry->activeSelf());
  EXPECT_FALSE(curtain->activeSelf());
  EXPECT_TRUE(entry->GetComponent<ui::TweenScale>()->playing()) << "the entry panel scales in again";
  EXPECT_EQ(entry->transform().localScale(), engine::vec3::zero) << "from the beginning";
  EXPECT_EQ(audio::AudioRecorder::Current().CountClip("click"), 2);
  EXPECT_TRUE(Logged("42"));
}

TEST_F(CountryPanel, ASavedIndexWithoutAFlagShowsFlagZero) {
  SaveManager::SetInt("UlkeInt", 5000);
  Step();
  EXPECT_EQ(menuFlag->spriteName(), "0");
  SaveManager::SetInt("UlkeInt", 105);  // what the touch-layout editor stores
  panel->BayrakGuncelle();
  EXPECT_EQ(menuFlag->spriteName(), "105");
}

TEST_F(CountryPanel, AButtonWhoseNameIsNoIndexStoresNothing) {
  Step();
  SaveManager::SetInt("UlkeInt", 3);
  Press("Flag");
  EXPECT_EQ(SaveManager::GetInt("UlkeInt"), 3);
  EXPECT_TRUE(Logged("not a country index"));
}

TEST_F(CountryPanel, TheFlagOnAPoleFallsBackToTheFirstTexture) {
  auto material = std::make_shared<ui::Material>("Flag");
  std::vector<std::shared_ptr<ui::Texture>> flags;
  for (int i = 0; i < 4; ++i) flags.push_back(std::make_shared<ui::Texture>("flag" + std::to_string(i)));
  SaveManager::SetInt("UlkeInt", 2);
  FlagSystem* flag = nullptr;
  {
    engine::Engine::ConstructionScope scope(engine);
    flag = engine.CreateGameObject("Pole")->AddComponent<FlagSystem>();
    flag->flagMaterial = material;
    flag->flags = flags;
  }
  Step();
  EXPECT_EQ(material->mainTexture->name, "flag2");
  SaveManager::SetInt("UlkeInt", 4);
  flag->FlagYerlestir();
  EXPECT_EQ(material->mainTexture->name, "flag0");
  EXPECT_EQ(flag->ulkeInt, 0);
  EXPECT_EQ(FlagSystem::Static(), flag);
}
