/*
 * Shows the growing rank prize and pays it into the wallet. Loop redraws the panel from
 * RankCounter's static prize once a second, while the button handlers open the prize screen or
 * collect. Both collects end in Pay, with factor 1 for the plain one and 2 after a rewarded video.
 * The prize itself lives in RankCounter, so closing the panel loses nothing.
 */
#include "economy/RankSystem.h"

#include <memory>
#include <string>

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "economy/RankCounter.h"
#include "platform/ui/TweenScale.h"
#include "services/ADSManager.h"

namespace {

void Show(const RankSystem::Screen& s, bool shown) {
  if (engine::GameObject* go = s.get()) go->SetActive(shown);
}

void PopIn(const RankSystem::Screen& s) {
  if (engine::GameObject* go = s.get()) ui::TweenScale::PopIn(*go);
}

void Click() {
  if (SoundController* s = SoundController::Static()) s->PlayClickSound();
}

void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->setText(text);
}

}  // namespace

void RankSystem::Start() {
  StartRoutine(Loop());
}

engine::Routine RankSystem::Loop() {
  for (;;) {
    Refresh();
    co_await engine::WaitSeconds(1.f);
  }
}

void RankSystem::Refresh() {
  const int prize = RankCounter::rankPrize;
  if (ui::Button* b = collectButton_Menu.get()) b->setIsEnabled(prize >= kCollectFrom);
  SetText(cashText_Menu, std::to_string(prize));
  SetText(cashText, std::to_string(prize));
  rankType = SaveManager::GetInt("RankLevel");
  // Compared as ints, so a negative saved index matches no icon instead of wrapping to a huge
  // unsigned value.
  for (std::size_t i = 0; i < ranks.size(); ++i) Show(ranks[i], static_cast<int>(i) == rankType);
}

// Swaps the entry screen for the prize screen behind perde; Pay reverses this once it has a
// wallet.
void RankSystem::RankEkraniAc() {
  Show(perde, true);
  Show(girisEkrani, false);
  PopIn(rankCashEkrani);
  Click();
}

void RankSystem::Pay(int factor) {
  CoinController* wallet = CoinController::Static();
  if (!wallet) return;  // the prize waits for a wallet to pay into
  Show(rankCashEkrani, false);
  // Shows the emptied prize at once, without waiting up to a second for the next Refresh.
  SetText(cashText_Menu, "0");
  // Must be read before Collected sets the prize to 0. The product is 64-bit because doubling can
  // leave the int range: 1,500,000,000 x 2 is 3,000,000,000, which is then capped to
  // 1,000,000,000.
  const long long amount = static_cast<long long>(RankCounter::rankPrize) * factor;
  RankCounter::Collected();
  wallet->AddGold(amount > 1000000000 ? 1000000000 : static_cast<int>(amount));
  PopIn(girisEkrani);
  Show(perde, false);
}

void RankSystem::GetRankPrize() {
  // Not built yet: UI_Tutorial.RankPrizeTutorCompleted() (the rank-prize hint of the menu).
  Click();
  Pay(1);
}

void RankSystem::ShowVideo() {
  Click();
  ADSManager* ads = ADSManager::Instance();
  if (!ads || !ads->IsRewardedLoaded()) return;
  // The video can outlast this panel, so the callback holds a Ref and looks the panel up again
  // before paying.
  engine::Ref<RankSystem> self(this);
  // On the heap and shared, so that copies of the callback see the same flag.
  auto paid = std::make_shared<bool>(false);
  ads->ShowRewarded([self, paid](bool rewarded) {
    if (!rewarded || *paid) return;
    *paid = true;
    // Pay reads the prize now, not when the video was opened, so the current amount is what gets
    // doubled.
    if (RankSystem* r = self.get()) r->Pay(2);
  });
}
