#include "economy/TestScript.h"

#include <gtest/gtest.h>

#include "tests/economy/MenuEconomy.h"

namespace {

class LevelBarTest : public economytest::MenuEconomy {
 protected:
  TestScript* Place(int xpArtis) {
    engine::Engine::ConstructionScope scope(e);
    engine::GameObject* go = e.CreateGameObject("TestScript");
    auto* t = go->AddComponent<TestScript>();
    t->xpArtis = xpArtis;
    t->levelText = e.CreateGameObject("Level", &go->transform())->AddComponent<ui::Label>();
    t->expText = e.CreateGameObject("Exp", &go->transform())->AddComponent<ui::Label>();
    t->lvlUpLabel = e.CreateGameObject("LvlUp", &go->transform())->AddComponent<ui::Label>();
    t->bar = e.CreateGameObject("Bar", &go->transform())->AddComponent<ui::ProgressBar>();
    return t;
  }
};

}  // namespace

TEST_F(LevelBarTest, TheBarFillsFromItsStartToItsEndAndLevelsUpUntilTheMaximumOutgrowsIt) {
  struct Case {
    int savedLevel, xpArtis;
    int level;  // "PlayerLVL" at the end
    const char* expText;
    float bar;
    bool levelUp;
  };
  // 100: no level-up, 30 of 100. 10: 10 -> 20 -> 30 -> 40, each maximum reached at 0.99 of itself.
  // A corrupt saved level 0: no maximum, nothing filled, no level-up, and the loop still ends.
  const Case cases[] = {
      {1, 100, 1, "30/100", 0.3f, false}, {1, 10, 4, "30/40", 0.75f, true}, {0, 10, 0, "30/0", 0.f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xpArtis);
    e.log().Clear();
    Save("PlayerLVL", c.savedLevel);
    TestScript* t = Place(c.xpArtis);
    e.Step(kFrame);
    EXPECT_EQ(t->levelText->text(), std::to_string(c.savedLevel) + " LEVEL");
    e.StepFrames(60 * 20, kFrame);  // each fill takes 3 s: 1/60 s of elapsed time per 0.05 s
    EXPECT_EQ(Saved("PlayerLVL"), c.level);
    EXPECT_EQ(t->expText->text(), c.expText);
    EXPECT_NEAR(t->bar->value(), c.bar, 1e-4f);
    EXPECT_EQ(t->lvlUpLabel->text(), c.levelUp ? "LEVEL UP !\n LVL [00CAFFFF]4[-]" : "");
    if (c.levelUp) {
      EXPECT_FLOAT_EQ(SaveManager::GetFloat("PlayerXP", -1.f), 0.f) << "30 modulo 30";
    }
    EXPECT_EQ(e.log().Count("Donguden cikti"), 1);
    EXPECT_GT(e.log().Count("Dongude"), 20);
    e.Destroy(&t->gameObject());
  }
}
