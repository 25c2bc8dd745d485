/*
 * Takes the prize box through its cycle: saved wins count towards a target, reaching it shows the
 * collect button, opening draws gold and cash, and collecting pays them and sets the count back to
 * 0. WinBox opens the menu and calls most handlers by name through Do. A box pays only what was
 * drawn for it, and only once, so handlers are often called twice or too early. Scripted draws
 * make the saved totals exact.
 */
#include "economy/BoxPrizeSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Random.h"
#include "tests/services/AdsWorld.h"

namespace {

class WinBox : public servicestest::AdsWorld {
 protected:
  void OpenMenu() {
    Open();
    box = BoxPrizeSystem::Static();
    ASSERT_TRUE(box);
  }
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  void Do(const std::string& handler) { ASSERT_TRUE(box->Methods().Call(*box, handler)) << handler; }
  void Seconds(float s) {
    // Adding one half rounds to the nearest frame, so a product just under a whole number loses
    // none: 0.4 s gives 24 frames.
    for (int i = 0; i < static_cast<int>(s * 60.f + 0.5f); ++i) e.Step(kFrame);
  }
  BoxPrizeSystem* box = nullptr;
};

}  // namespace

TEST_F(WinBox, TargetsRunOneThreeFiveSevenAndBackToOne) {
  OpenMenu();
  int gold = 0, cash = 0;
  // The last 1 shows that the target wraps round after 7.
  for (int target : {1, 3, 5, 7, 1}) {
    SCOPED_TRACE(target);
    // One win short of the target, so the collect button has to stay hidden.
    Save("Prize", target - 1);
    box->PrizeControl();
    EXPECT_EQ(box->hedef, target);
    EXPECT_FALSE(Shown(box->getPrizeButton));
    Do("GetPrize");  // not ready: nothing
    EXPECT_EQ(Saved("TotalGold"), gold);
    Save("Prize", target);
    box->PrizeControl();
    EXPECT_EQ(box->prizeText->text(), std::to_string(target) + "/" + std::to_string(target));
    ASSERT_TRUE(Shown(box->getPrizeButton));
    Do("PrizeEkraniniAc");
    // Gold is drawn first and cash second, so this box holds 9 gold and 499 cash.
    e.random().ScriptIntDraws({9, 499});
    Do("OpenBox");
    Do("OpenBox");  // a second press draws nothing more
    EXPECT_EQ(box->goldText->text(), "9");
    Do("GetPrize");
    Do("GetPrize");  // paid once
    gold += 9;
    cash += 499;
    EXPECT_EQ(Saved("TotalGold"), gold);
    EXPECT_EQ(Saved("TotalCoin"), cash);
    EXPECT_EQ(Saved("Prize", -1), 0);
    EXPECT_TRUE(Shown(box->girisEkrani));
  }
}

TEST_F(WinBox, SurplusWinsShowFullAndAreDroppedByTheCollect) {
  Save("PrizeLVL", 1);
  // Level 1 stands for the target of 3, so nine wins are six too many; the collect sets the count
  // to 0 and carries none over.
  Save("Prize", 9);
  OpenMenu();
  EXPECT_EQ(box->prizeText->text(), "3/3");
  EXPECT_FLOAT_EQ(box->prizeSlider->value(), 1.f);
  EXPECT_TRUE(Shown(box->getPrizeButton));
  Save("PrizeLVL", 7);  // outside the table: the target stays
  box->PrizeControl();
  EXPECT_EQ(box->hedef, 3);

  e.random().RecordDraws(true);
  Do("OpenBox");
  Do("GetPrize");
  EXPECT_EQ(Saved("Prize", -1), 0);
  EXPECT_EQ(Saved("PrizeLVL"), 0);  // 7 counted as 3, advanced to 0
  const auto& draws = e.random().intDraws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].min, 5);
  EXPECT_EQ(draws[0].max, 10);
  EXPECT_EQ(draws[1].min, 300);
  EXPECT_EQ(draws[1].max, 500);
}

TEST_F(WinBox, TheBonusBoxIsOfferedWithAReadyVideoAndPaysOnlyWhatItsRewardDrew) {
  Save("Prize", 1);
  OpenMenu();
  KilnAds* facade = MakeFacade();
  e.Step(kFrame);
  ads->SetReady(true);
  StepToQuestionFrame();
  e.Step(kFrame);
  facade->beklemeRewarded = -1.f;  // no wait left since an earlier video
  e.Step(kFrame);
  ASSERT_TRUE(facade->gostermeyeHazir);
  e.random().ScriptIntDraws({5, 300});
  Do("OpenBox");
  Do("GetPrize");
  // The offer must not be up after 0.5 s but must be there by 0.9 s.
  Seconds(0.5f);
  EXPECT_FALSE(Shown(box->openFreeBoxEkrani));
  Seconds(0.4f);
  ASSERT_TRUE(Shown(box->openFreeBoxEkrani));
  EXPECT_FALSE(Shown(box->girisEkrani));
  Do("GetPrizeFree");  // nothing drawn yet: nothing paid
  EXPECT_EQ(Saved("TotalGold"), 5);

  Do("AcceptFreeCase");
  // A video closed early opens no box, yet the offer can be accepted again.
  CloseEarly();
  EXPECT_FALSE(Shown(box->openedVideoBox));
  Do("AcceptFreeCase");
  e.random().ScriptIntDraws({8, 450});
  Watch();
  EXPECT_TRUE(Shown(box->openedVideoBox));
  Do("GetPrizeFree");
  Do("GetPrizeFree");
  // The first box paid 5 and 300; the bonus box adds 8 and 450 just once, despite the second call.
  EXPECT_EQ(Saved("TotalGold"), 13);
  EXPECT_EQ(Saved("TotalCoin"), 750);
  EXPECT_TRUE(Shown(box->girisEkrani));

  // Without a ready video no offer follows a collect.
  ads->SetReady(false);
  StepToQuestionFrame();
  e.Step(kFrame);
  ASSERT_FALSE(facade->gostermeyeHazir);
  // The earlier collect moved the target from 1 to 3, so three wins are needed now.
  Save("Prize", 3);
  box->PrizeControl();
  Do("OpenBox");
  Do("GetPrize");
  Seconds(1.f);
  EXPECT_FALSE(Shown(box->openFreeBoxEkrani));
}

TEST_F(WinBox, TheMenusVideoBoxOpensAfterAQuarterSecondAndPaysOnce) {
  OpenMenu();
  e.random().ScriptIntDraws({7, 333});
  box->OpenFreeCase_FromMainMenu();
  EXPECT_FALSE(Shown(box->openedVideoBox_FromMainMenu));
  // 0.3 s is 18 frames, just past the 15 of a quarter second.
  Seconds(0.3f);
  ASSERT_TRUE(Shown(box->openedVideoBox_FromMainMenu));
  EXPECT_EQ(box->cashTextVideo_FromMainMenu->text(), "333");
  Do("GetPrizeFree_FromMainMenu");
  Do("GetPrizeFree_FromMainMenu");
  EXPECT_EQ(Saved("TotalGold"), 7);
  EXPECT_EQ(Saved("TotalCoin"), 333);
  EXPECT_EQ(Saved("Prize"), 0);
}
