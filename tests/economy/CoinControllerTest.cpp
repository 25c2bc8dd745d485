/*
 * Checks the wallet's two balances on the menu scene: a change starts from the stored value and
 * ends in the store, a static cache, a label and, for an own account, a post to the backend. The
 * names cross over: AddGold and DecreaseGold move the cash under TotalCoin, AddDiamond and
 * DecreaseDiamond the gold under TotalGold. Wallet opens the menu before a test body runs, so what
 * a body saves arrives after the wallet's start. WalletPosts adds an embedded backend and opens
 * the menu once its account is registered.
 */
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/backend/QuayManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/LocalBackend.h"
#include "tests/economy/MenuEconomy.h"

namespace {

using economytest::MenuEconomy;

class Wallet : public MenuEconomy {
 protected:
  Wallet() { Open(); }
  std::string CashLabel() const { return wallet->totalCoinText->text(); }
  std::string GoldLabel() const { return wallet->totalGemText->text(); }
  // A step of 0.0125 s is half of the sparkle's 0.025 s interval, so no blink is swallowed by a
  // frame that is too long.
  void StepFor(float seconds) { e.StepFor(seconds, 0.0125f); }
};

}  // namespace

// The saves must come before Open, because the wallet's start is what reads them. The labels
// differ there: the gold label gets 75, while the cash label keeps its empty text although 300 is
// stored.
TEST_F(MenuEconomy, TheWalletsStartShowsTheStoredGoldAndLeavesTheCashLabelAlone) {
  Save("TotalGold", 75);
  Save("TotalCoin", 300);
  Open();
  EXPECT_EQ(wallet->totalGemText->text(), "75");
  EXPECT_EQ(CoinController::totalGold, 75);
  EXPECT_EQ(wallet->totalCoinText->text(), "");
}

// The balances are saved after the wallet started, so a result computed from a value held since
// the start would fail. A credit of 100 at INT_MAX - 5 stops at INT_MAX instead of overflowing,
// while plain debits may pass below zero: 300 - 500 stores -200.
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
    // Cleared for each case, so an empty label afterwards proves that the call did not write it.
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

// A call reads the store again instead of relying on the cache: after the direct write of 1000 the
// credit of 50 gives 1050, where the cached 100 would have given 150. Gold behaves the same way,
// 70 - 20 = 50.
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

// An amount equal to the balance is paid; one more is refused and the store keeps its value. A
// negative amount is refused too, since subtracting -50 would add money, and 0 is paid even from
// 0. Each row runs on both currencies with the same balance.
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
  // Sampled partway through the effect; the bounds are loose because the point is that the clips
  // are spread over time, not played in one frame.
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
  // Two full runs of 26, so the second credit neither cancels nor restarts the first one's
  // blinking.
  EXPECT_EQ(Clips("gem"), 52);
  EXPECT_EQ(wallet->gold->playCount(), 2);
  EXPECT_EQ(wallet->cash->playCount(), 1);
  EXPECT_EQ(Clips("odul"), 26);
  EXPECT_FALSE(wallet->odulEffectSpriteGem->enabled());
}

// The blinking goes on after AddGold has returned, so two more seconds are stepped to let it meet
// the missing objects as well.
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

namespace {

// The wallet over the embedded backend, with an own account registered on it.
class WalletPosts : public MenuEconomy {
 protected:
  // The client gets a raw pointer to this server. TearDown runs before the fixture's members are
  // destroyed, so the server still exists when it logs out.
  backend::LocalBackend server;
  backend::BackendClient& client = backend::BackendClient::Current();
  std::string playerId;

  void SetUp() override {
    QuayManager::LogOut();  // the backend client's login is per thread, and tests share the thread
    client.UseEmbedded(&server);
    // Optional, to tell "no answer yet" from "refused": the loop ends on either, after at most 600
    // frames, and the assertion then accepts nothing but a success.
    std::optional<bool> registered;
    QuayManager::RegisterWithVornak("payer", "password1", [&](bool ok, ServerErrorPtr) { registered = ok; });
    for (int i = 0; i < 600 && !registered; ++i) e.Step(kFrame);
    ASSERT_TRUE(registered.value_or(false));
    playerId = QuayManager::quayID;
    Open();
  }
  void TearDown() override { QuayManager::LogOut(); }

  void LogInAs(LoginInfo::LoginMethod method) {
    SaveManager* store = SaveManager::Instance();
    if (!store->loginInfo) store->loginInfo = std::make_shared<LoginInfo>();
    store->loginInfo->loginMethod = method;
    store->LoadProfile("payer");
  }
  // Reads the balance in the server itself, past the client, so the query adds nothing to the
  // client's call list that the test counts. An absent balance counts as 0.
  std::int64_t Backend(const char* currency) {
    return server.service().Balance(playerId, currency).value_or(0);
  }
};

}  // namespace

// The steps build on each other, so their order matters: each row's balances include all rows
// before it. The backend receives amounts, not totals. After the direct write of 1000 the store
// goes to 1050, but the backend only from 100 to 150, and the two stay apart from then on.
TEST_F(WalletPosts, EveryChangeIsPostedAsASignedAmountForAnOwnAccountAndNothingForAGuest) {
  struct Row {
    const char* what;
    std::function<void(CoinController&)> op;
    const char* post;  // the backend call, or nullptr for none
    int cash, gold;    // balances in the store afterwards
    std::int64_t backendCash, backendGold;
  };
  const Row steps[] = {
      {"cash credit", [](CoinController& w) { w.AddGold(300); }, "AddUserVirtualCurrency", 300, 0, 300, 0},
      {"cash debit", [](CoinController& w) { w.DecreaseGold(200); }, "SubtractUserVirtualCurrency", 100, 0,
       100, 0},
      {"a credit of 0", [](CoinController& w) { w.AddGold(0); }, nullptr, 100, 0, 100, 0},
      {"a balance written directly, then a credit",
       [](CoinController& w) {
         SaveManager::SetInt("TotalCoin", 1000);
         w.AddGold(50);
       },
       "AddUserVirtualCurrency", 1050, 0, 150, 0},
      {"a checked debit the balance cannot pay",
       [](CoinController& w) { EXPECT_FALSE(w.TryDecreaseGold(5000)); }, nullptr, 1050, 0, 150, 0},
      {"a checked debit", [](CoinController& w) { EXPECT_TRUE(w.TryDecreaseGold(100)); },
       "SubtractUserVirtualCurrency", 950, 0, 50, 0},
      {"gold credit", [](CoinController& w) { w.AddDiamond(25); }, "AddUserVirtualCurrency", 950, 25, 50, 25},
      {"social-login gold credit", [](CoinController& w) { w.AddFacebookLoginGold(25); },
       "AddUserVirtualCurrency", 950, 50, 50, 50},
      {"gold debit", [](CoinController& w) { w.DecreaseDiamond(10); }, "SubtractUserVirtualCurrency", 950, 40,
       50, 40},
      // The local balance goes negative; the backend refuses to, and its refusal is only logged.
      {"cash debit into a negative balance", [](CoinController& w) { w.DecreaseGold(2000); },
       "SubtractUserVirtualCurrency", -1050, 40, 50, 40},
  };
  for (const auto method : {LoginInfo::LoginMethod::Vornak, LoginInfo::LoginMethod::Guest}) {
    const bool own = method == LoginInfo::LoginMethod::Vornak;
    SCOPED_TRACE(own ? "own account" : "guest");
    LogInAs(method);
    Save("TotalCoin", 0);
    Save("TotalGold", 0);
    // The guest round runs on the same account as the round before, which left cash and gold on
    // the backend. Measuring from these bases makes "nothing posted" a difference of 0.
    const std::int64_t cashBase = Backend("GD"), goldBase = Backend("DD");
    for (const Row& s : steps) {
      SCOPED_TRACE(s.what);
      const std::size_t before = client.calls().size();
      s.op(*wallet);
      for (int i = 0; i < 3; ++i) e.Step(kFrame);
      EXPECT_EQ(Saved("TotalCoin"), s.cash);
      EXPECT_EQ(Saved("TotalGold"), s.gold);
      const bool posts = own && s.post;
      // Asserted before back() is read, so that the name compared below belongs to this step's
      // call and not to an earlier one.
      ASSERT_EQ(client.calls().size() - before, posts ? 1u : 0u);
      if (posts) {
        EXPECT_EQ(client.calls().back(), s.post);
      }
      EXPECT_EQ(Backend("GD") - cashBase, own ? s.backendCash : 0);
      EXPECT_EQ(Backend("DD") - goldBase, own ? s.backendGold : 0);
    }
  }
}
