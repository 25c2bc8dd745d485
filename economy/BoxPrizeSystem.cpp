/*
 * Runs three prize boxes on one pattern: an opening step draws gold and cash into fields, shows
 * them and sets a flag, and a collecting step checks that flag, clears it and pays through
 * CoinController. Progress towards the win box lives in SaveManager, and PrizeControl turns it
 * into the target, the text and the button, so it has to run again after a change to show it.
 * Collecting the win box starts a delayed routine that may offer the bonus box. Those two boxes
 * share one pair of numbers, while the menu's box keeps its own.
 */
#include "economy/BoxPrizeSystem.h"

#include <algorithm>
#include <string>

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "platform/engine/Random.h"
#include "platform/ui/TweenScale.h"
#include "services/KilnAds.h"

namespace {

// Like the helpers below, skips a reference that is unset or whose object is gone, so a scene may
// leave a screen out.
void Show(const BoxPrizeSystem::Screen& s, bool shown) {
  if (engine::GameObject* go = s.get()) go->SetActive(shown);
}

void PopIn(const BoxPrizeSystem::Screen& s) {
  if (engine::GameObject* go = s.get()) ui::TweenScale::PopIn(*go);
}

void SetText(const BoxPrizeSystem::Text& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->setText(text);
}

void Click() {
  if (SoundController* s = SoundController::Static()) s->PlayClickSound();
}

void CaseSound() {
  if (SoundController* s = SoundController::Static()) s->PlayOpenCase();
}

}  // namespace

BoxPrizeSystem* BoxPrizeSystem::Static() {
  return LastWoken<BoxPrizeSystem>::Get();
}

void BoxPrizeSystem::Awake() {
  LastWoken<BoxPrizeSystem>::Set(this);
}

void BoxPrizeSystem::Start() {
  PrizeControl();
}

int BoxPrizeSystem::Target(int level) {
  return level >= 0 && level <= 3 ? 2 * level + 1 : -1;
}

void BoxPrizeSystem::Draw(int& gold, int& cash) {
  // Range leaves out its upper bound, so 10 and 500 never come out.
  gold = engine::Random::Range(5, 10);
  cash = engine::Random::Range(300, 500);
}

void BoxPrizeSystem::Pay(int gold, int cash) {
  if (CoinController* wallet = CoinController::Static()) {
    // The names shift here: gold is credited through AddDiamond, cash through AddGold.
    wallet->AddDiamond(gold);
    wallet->AddGold(cash);
  }
}

void BoxPrizeSystem::PrizeControl() {
  prizeLevel = SaveManager::GetInt("PrizeLVL");
  // The test keeps Target's -1 out of hedef, which is a divisor below.
  if (Target(prizeLevel) > 0) hedef = Target(prizeLevel);
  const int wins = SaveManager::GetInt("Prize");
  anlikDurum = wins;
  if (ui::ProgressBar* bar = prizeSlider.get())
    bar->setValue(std::clamp(static_cast<float>(wins) / static_cast<float>(hedef), 0.f, 1.f));
  // Capping makes the equality test for the button hold with surplus wins too: 4 wins at target 3
  // show "3/3" and the button.
  anlikDurum = std::min(anlikDurum, hedef);
  SetText(prizeText, std::to_string(anlikDurum) + "/" + std::to_string(hedef));
  Show(getPrizeButton, anlikDurum == hedef);
}

void BoxPrizeSystem::PrizeEkraniniAc() {
  Click();
  Show(openBoxEkrani, true);
  Show(girisEkrani, false);
}

void BoxPrizeSystem::OpenBox() {
  if (drawn_) return;  // one draw per box
  CaseSound();
  Show(closeBox, false);
  PopIn(openBox);
  Draw(gelenGold, gelenCash);
  drawn_ = true;
  SetText(goldText, std::to_string(gelenGold));
  SetText(cashText, std::to_string(gelenCash));
}

void BoxPrizeSystem::GetPrize() {
  // hedef is still the target from the last PrizeControl; the level moves on only after this
  // check.
  if (!drawn_ || SaveManager::GetInt("Prize") < hedef) return;
  drawn_ = false;
  // Levels go round: 3 leads back to 0. The clamp first pulls a stray stored value into range, so
  // 9 counts as 3 and also gives 0.
  prizeLevel = (std::clamp(SaveManager::GetInt("PrizeLVL"), 0, 3) + 1) % 4;
  SaveManager::SetInt("PrizeLVL", prizeLevel);
  Pay(gelenGold, gelenCash);
  StartRoutine(OfferBonus());
  Click();
  SaveManager::SetInt("Prize", 0);
  // Needs both saved values written first: after a collect at level 0 it shows "0/3" and hides the
  // button.
  PrizeControl();
  Show(openBoxEkrani, false);
  Show(openBox, false);
  Show(closeBox, true);
  PopIn(girisEkrani);
}

engine::Routine BoxPrizeSystem::OfferBonus() {
  co_await engine::WaitSeconds(kOfferDelay);
  KilnAds* ads = KilnAds::Static();
  // Without a ready video the offer is skipped silently, and the screens stay as GetPrize left
  // them.
  if (!ads || !ads->gostermeyeHazir) co_return;
  // Clears a bonus draw that was never collected; otherwise OpenFreeCase would return at once for
  // this offer.
  bonusDrawn_ = false;
  Show(closedVideoBox, true);
  Show(openedVideoBox, false);
  Show(openFreeBoxEkrani, true);
  Show(girisEkrani, false);
}

void BoxPrizeSystem::AcceptFreeCase() {
  Click();
  // Only asks for the video; the numbers are drawn later, in OpenFreeCase.
  if (KilnAds* ads = KilnAds::Static()) ads->VideoReklami_MoneyCase();
}

void BoxPrizeSystem::OpenFreeCase() {
  if (bonusDrawn_) return;
  CaseSound();
  Show(closedVideoBox, false);
  PopIn(openedVideoBox);
  // Overwrites the pair OpenBox filled. GetPrize pays that pair before it starts the offer, so in
  // this order the old numbers are already credited.
  Draw(gelenGold, gelenCash);
  bonusDrawn_ = true;
  SetText(goldTextVideo, std::to_string(gelenGold));
  SetText(cashTextVideo, std::to_string(gelenCash));
}

void BoxPrizeSystem::GetPrizeFree() {
  if (!bonusDrawn_) return;  // the bonus pays only what its own video drew
  bonusDrawn_ = false;
  Pay(gelenGold, gelenCash);
  Click();
  SaveManager::SetInt("Prize", 0);
  Show(openFreeBoxEkrani, false);
  PopIn(girisEkrani);
}

void BoxPrizeSystem::CancelFreeCase() {
  Show(openFreeBoxEkrani, false);
  Click();
  PopIn(girisEkrani);
}

void BoxPrizeSystem::OpenFreeCase_FromMainMenu() {
  // While the component is inactive or disabled the request is dropped and nothing is drawn.
  if (isActiveAndEnabled()) StartRoutine(MenuBox());
}

engine::Routine BoxPrizeSystem::MenuBox() {
  co_await engine::WaitSeconds(kMenuBoxDelay);
  Show(girisEkrani, false);
  CaseSound();
  PopIn(openedVideoBox_FromMainMenu);
  // Separate fields and a separate flag keep this box from replacing a win or bonus draw that
  // still waits for its collect.
  Draw(gelenGold_FromMainMenu, gelenCash_FromMainMenu);
  menuDrawn_ = true;
  SetText(goldTextVideo_FromMainMenu, std::to_string(gelenGold_FromMainMenu));
  SetText(cashTextVideo_FromMainMenu, std::to_string(gelenCash_FromMainMenu));
}

void BoxPrizeSystem::GetPrizeFree_FromMainMenu() {
  Show(openedVideoBox_FromMainMenu, false);
  // The flag guards the payment alone, so a call without a draw still closes the box.
  if (menuDrawn_) {
    menuDrawn_ = false;
    Pay(gelenGold_FromMainMenu, gelenCash_FromMainMenu);
  }
  Click();
  Show(openFreeBoxEkrani, false);
  PopIn(girisEkrani);
}

void BoxPrizeSystem::DeclareHandlers(engine::MethodTable& t) {
  using B = BoxPrizeSystem;
  // The strings are the names these methods are looked up by, so a renamed method must keep its
  // string for existing callers.
  t.Add("PrizeControl", &B::PrizeControl);
  t.Add("PrizeEkraniniAc", &B::PrizeEkraniniAc);
  t.Add("OpenBox", &B::OpenBox);
  t.Add("GetPrize", &B::GetPrize);
  t.Add("AcceptFreeCase", &B::AcceptFreeCase);
  t.Add("CancelFreeCase", &B::CancelFreeCase);
  t.Add("GetPrizeFree", &B::GetPrizeFree);
  t.Add("GetPrizeFree_FromMainMenu", &B::GetPrizeFree_FromMainMenu);
  t.Add("OpenFreeCase", &B::OpenFreeCase);
  t.Add("OpenFreeCase_FromMainMenu", &B::OpenFreeCase_FromMainMenu);
}
