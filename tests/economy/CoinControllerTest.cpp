#include <climits>
#include <functional>
#include <string>

#include "tests/economy/MenuEconomy.h"

namespace {

using economytest::MenuEconomy;

class Wallet : public MenuEconomy {
 protected:
  Wallet() { Open(); }
  std::string CashLabel() const { return wallet->totalCoinText->text(); }
  std::string GoldLabel() const { return wallet->totalGemText->text(); }
  void StepFor(float seconds) { e.StepFor(seconds, 0.0125f); }
};

}  // namespace

TEST_F(MenuEconomy, TheWalletsStartShowsTheStoredGoldAndLeavesTheCashLabelAlone) {
  Save("TotalGold", 75);
  Save("TotalCoin", 300);
  Open();
  EXPECT_EQ(wallet->totalGemText->text(), "75");
  EXPECT_EQ(CoinController::totalGold, 75);
  EXPECT_EQ(wallet->totalCoinText->text(), "");
}

TEST_F(Wallet, OperationsStartFromTheStoreAndWriteBackAtOnce) {
  struct Case {
    const char* what;
    int cash, gold;  // stored before the call
    std::function<void(CoinController&)> op;
    int cashAfter, goldAfter;
    const char* cashLabel;  // "" where the call leaves the label alone
    const char* goldLabel;
  };
  const Case cases[] = {
      {"cash credit", 200, 0, [](CoinController& w) { w.AddGold(300); }, 500, 0, "500", ""},
      {"cash credit of 0", 200, 0, [](CoinController& w) { w.AddGold(0); }, 200, 0, "200", ""},
      {"cash debit into a negative balance", 300, 0, [](CoinController& w) { w.DecreaseGold(500); }, -200, 0,
       "-200", ""},
      {"gold credit", 0, 40, [](CoinController& w) { w.AddDiamond(25); }, 0, 65, "", "65"},
      {"social-login gold credit", 0, 40, [](CoinController& w) { w.AddFacebookLoginGold(25); }, 0, 65, "",
       "65"},
      {"gold debit", 0, 40, [](CoinController& w) { w.DecreaseDiamond(50); }, 0, -10, "", "-10"},
      {"credit at the top of the range", INT_MAX - 5, 0, [](CoinController& w) { w.AddGold(100); }, INT_MAX,
       0, "2147483647", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wallet->totalCoinText->setText("");
    wallet->totalGemText->setText("");
    Save("TotalCoin", c.cash);
    Save("TotalGold", c.gold);
    c.op(*wallet);
    EXPECT_EQ(Saved("TotalCoin"), c.cashAfter);
    EXPECT_EQ(Saved("TotalGold"), c.goldAfter);
    EXPECT_EQ(CashLabel(), c.cashLabel);
    EXPECT_EQ(GoldLabel(), c.goldLabel);
    EXPECT_EQ(CoinController::totalCoin, wallet->GetGold());
    EXPECT_EQ(CoinController::totalGold, wallet->GetDiamond());
  }
}

TEST_F(Wallet, ABalanceAnotherPartWroteIsTheStartOfTheNextCall) {
  wallet->AddGold(100);
  EXPECT_EQ(CoinController::totalCoin, 100);
  Save("TotalCoin", 1000);  // the match result pays into the store directly
  wallet->AddGold(50);
  EXPECT_EQ(Saved("TotalCoin"), 1050);
  Save("TotalGold", 70);
  wallet->DecreaseDiamond(20);
  EXPECT_EQ(CoinController::totalGold, 50);  // the gold boost's button follows this cache
}

TEST_F(Wallet, CheckedDebitsRefuseWhatTheBalanceCannotPay) {
  struct Case {
    int balance, amount;
    bool paid;
    int after;
  };
  const Case cases[] = {{500, 200, true, 300}, {500, 500, true, 0},    {500, 501, false, 500},
                        {-20, 1, false, -20},  {500, -50, false, 500}, {0, 0, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " - " + std::to_string(c.amount));
    Save("TotalCoin", c.balance);
    Save("TotalGold", c.balance);
    EXPECT_EQ(wallet->TryDecreaseGold(c.amount), c.paid);
    EXPECT_EQ(wallet->TryDecreaseDiamond(c.amount), c.paid);
    EXPECT_EQ(Saved("TotalCoin"), c.after);
    EXPECT_EQ(Saved("TotalGold"), c.after);
  }
}

TEST_F(Wallet, ACreditBurstsAndBlinksItsSparkle26TimesWithItsSoundADebitPlaysNothing) {
  ui::Sprite* sparkle = wallet->odulEffectSprite.get();
  wallet->AddGold(0);
  EXPECT_TRUE(wallet->cashGO->activeSelf());
  EXPECT_EQ(wallet->cash->playCount(), 1);
  EXPECT_FALSE(sparkle->enabled());  // the first blink comes after 0.025 s
  StepFor(0.03f);
  EXPECT_TRUE(sparkle->enabled());
  StepFor(0.6f);
  const int halfway = Clips("odul");
  EXPECT_GT(halfway, 5);
  EXPECT_LT(halfway, 26);
  StepFor(1.5f);
  EXPECT_EQ(Clips("odul"), 26);
  EXPECT_FALSE(sparkle->enabled());

  // Two quick gold credits blink side by side; debits add nothing.
  wallet->AddDiamond(5);
  wallet->AddDiamond(5);
  wallet->DecreaseDiamond(3);
  wallet->DecreaseGold(3);
  StepFor(2.f);
  EXPECT_EQ(Clips("gem"), 52);
  EXPECT_EQ(wallet->gold->playCount(), 2);
  EXPECT_EQ(wallet->cash->playCount(), 1);
  EXPECT_EQ(Clips("odul"), 26);
  EXPECT_FALSE(wallet->odulEffectSpriteGem->enabled());
}

TEST_F(Wallet, WithoutSpritesOrSoundPlayerTheRestOfACreditStillHappens) {
  wallet->odulEffectSprite = nullptr;
  wallet->cashGO = nullptr;
  wallet->cash = nullptr;
  e.Destroy(&sound->gameObject());
  e.Step(kFrame);
  wallet->AddGold(40);
  StepFor(2.f);
  EXPECT_EQ(Saved("TotalCoin"), 40);
  EXPECT_EQ(CashLabel(), "40");
}
