/*
 * Checks the menu's level badge against the saved level and experience, read back through its
 * labels and progress bar. Values are saved before LoadMenu because the badge picks them up as the
 * menu loads; later changes reach it through XpProgressUpdate or ResetBar. A level needs 40 plus
 * the level times xpArtis, which is the second number of the text and the divisor of the bar.
 */
#include <string>

#include "platform/ui/ProgressBar.h"
#include "tests/economy/MenuProgress.h"

namespace {

using economytest::MenuProgress;

class LevelBadge : public MenuProgress {
 protected:
  LevelBadge() { sound->lvlUp = audio::MakeClip("lvlUp", 0.05f); }
  float Bar() { return e.Find("LevelBadge/XpBar")->GetComponent<ui::ProgressBar>()->value(); }
};

}  // namespace

TEST_F(LevelBadge, TheBadgeShowsTheLevelAndTheExperienceOfTheLevelByTheDataStep) {
  const int step = ProgressionData::Shipped().xpArtis();
  struct Case {
    const char* what;
    bool saved;
    int level;
    float xp;
    int xpArtis;
    const char* levelText;
    std::string xpText;
    float bar;
  };
  // At level 3 with step 10 the need is 40 + 3 * 10 = 70. The text cuts 12.9 to 12 while the bar
  // keeps the fraction. Level -4 brings the need to 0, where the bar stays at 0 instead of
  // dividing.
  const Case cases[] = {
      {"fresh profile", false, 0, 0.f, step, "1", "0/" + std::to_string(40 + step), 0.f},
      {"level 3, step 10", true, 3, 25.f, 10, "3", "25/70", 25.f / 70.f},
      {"experience cut to a whole number", true, 2, 12.9f, 10, "2", "12/60", 12.9f / 60.f},
      {"a corrupt level whose need is not above 0", true, -4, 5.f, 10, "-4", "5/0", 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveManager::DeleteAll();
    if (c.saved) {
      Save("PlayerLVL", c.level);
      SaveManager::SetFloat("PlayerXP", c.xp);
    }
    LoadMenu();
    XpProgress* badge = XpProgress::Static();
    ASSERT_TRUE(badge);
    // The step is not part of the save, so a row with another one sets it on the loaded badge and
    // has ResetBar work out the text and bar again.
    if (badge->xpArtis != c.xpArtis) {
      badge->xpArtis = c.xpArtis;
      badge->ResetBar();
    }
    EXPECT_EQ(Label("LevelBadge/Level"), c.levelText);
    EXPECT_EQ(Label("LevelBadge/XpText"), c.xpText);
    EXPECT_FLOAT_EQ(Bar(), c.bar);
  }
}

TEST_F(LevelBadge, AnUpdateRereadsWithItsOwnDefaultAndRefreshesOnlyTheLevel) {
  LoadMenu();
  XpProgress* badge = XpProgress::Static();
  Save("PlayerLVL", 4);
  badge->XpProgressUpdate(50);
  EXPECT_EQ(badge->playerLevel, 4);
  EXPECT_FLOAT_EQ(badge->gelenXp, 0.1f);  // no experience saved yet
  EXPECT_EQ(Label("LevelBadge/Level"), "4");
  // Still the need of level 1; a refreshed text would show 40 + 4 * xpArtis.
  EXPECT_EQ(Label("LevelBadge/XpText"), "0/" + std::to_string(40 + badge->xpArtis));
}

TEST_F(LevelBadge, TheLevelUpBannerNamesTheLevelInColourAndRunsItsAnimationsFromTheStart) {
  Save("PlayerLVL", 7);
  LoadMenu();
  XpProgress* badge = XpProgress::Static();
  badge->LvlUP();
  ui::Label* banner = badge->lvlUpLabel.get();
  EXPECT_EQ(banner->text(), "LEVEL UP !\n LVL [00CAFFFF]7[-]");
  EXPECT_EQ(banner->plainText(), "LEVEL UP !\n LVL 7");
  EXPECT_EQ(Clips("lvlUp"), 1);
  // LvlUP puts the alpha back to the tween's start at once, and three seconds are enough to carry
  // it to the end.
  EXPECT_FLOAT_EQ(banner->alpha(), badge->lvlUpLabelAlphaTween->from);
  EXPECT_TRUE(badge->lvlUpLabelAlphaTween->playing());
  EXPECT_TRUE(badge->lvlLabelScaleTween->playing());
  e.StepFor(3.f, kFrame);
  EXPECT_FLOAT_EQ(banner->alpha(), badge->lvlUpLabelAlphaTween->to);
  EXPECT_FALSE(badge->lvlUpLabelAlphaTween->playing());
}
