/*
 * Keeps the spin button in step with the reward countdown, pays the wheel's prizes and runs a
 * separate prize strip. Watch polls the countdown and switches between SpinHazir and SpinBekle.
 * Wheel prizes go through TakeSpin, which must use up the due spin before the wallet is credited.
 * The strip passes its prize from FillStrip to OduluVer through kazanilanOdul.
 */
#include "economy/SpinReward.h"

#include <string>

#include "core/backend/QuayManager.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "economy/IntegrationTimedRewards.h"
#include "economy/SilahSecim.h"
#include "economy/TimedRewards.h"
#include "economy/TimedRewardsInterface.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"

SpinReward* SpinReward::Static() {
  return LastWoken<SpinReward>::Get();
}

void SpinReward::Awake() {
  LastWoken<SpinReward>::Set(this);
  if (ui::Label* l = spinBilgilendirmeText.get()) l->setText("");
}

void SpinReward::Start() {
  // The button starts disabled and stays so until Watch finds the clock usable and a spin ready.
  SpinBekle();
  FillStrip();
  StartRoutine(Watch());
}

engine::Routine SpinReward::Watch() {
  for (;;) {
    if (IntegrationTimedRewards* i = IntegrationTimedRewards::Static()) {
      if (ui::Label* l = spinBilgilendirmeText.get()) l->setText(i->timeString);
      // While this is false the label still updates, but the button and badge keep their last
      // state.
      if (internetDurum) {
        if (i->spinHazir) {
          SpinHazir();
        } else {
          SpinBekle();
        }
      }
    }
    co_await engine::WaitSeconds(0.1f);
  }
}

void SpinReward::SpinBekle() {
  if (engine::GameObject* go = spinButtonGO.get()) {
    if (auto* b = go->GetComponent<ui::Button>()) b->setIsEnabled(false);
  }
  if (engine::GameObject* go = bildirimGO.get()) go->SetActive(false);
}

void SpinReward::SpinHazir() {
  if (engine::GameObject* go = spinButtonGO.get()) {
    if (auto* b = go->GetComponent<ui::Button>()) b->setIsEnabled(true);
  }
  if (engine::GameObject* go = bildirimGO.get()) go->SetActive(true);
}

// Returns true only after the due spin has been claimed, so a repeated call before the next one is
// due is refused and pays nothing.
bool SpinReward::TakeSpin() {
  TimedRewards* timed = TimedRewards::instance();
  if (!timed || !timed->isInitialized || !timed->canClaim) {
    engine::Debug::LogWarning("SpinReward: no spin is due; nothing paid");
    return false;
  }
  if (TimedRewardsInterface* ui = TimedRewardsInterface::Static()) {
    ui->SpinAl();
  } else {
    // Without the interface the claim is made directly, and the button is disabled here instead of
    // waiting for the next poll.
    timed->ClaimReward(0);
    SpinBekle();
  }
  return true;
}

void SpinReward::OduluVerNuvio(int amount) {
  if (!TakeSpin()) return;
  if (CoinController* wallet = CoinController::Static()) wallet->AddGold(amount);
}

void SpinReward::OduluVerNuvioGem(int amount) {
  if (!TakeSpin()) return;
  if (CoinController* wallet = CoinController::Static()) wallet->AddDiamond(amount);
}

void SpinReward::FillStrip() {
  for (std::size_t i = 0; i < odulTexts.size(); ++i) {
    // Each label draws independently, so repeated entries in the pool act as weights: 3 fills 10
    // of the 31 places, 10 only 3. An empty pool gives 0.
    const int value =
        oduller.empty()
            ? 0
            : oduller[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(oduller.size())))];
    if (ui::Label* l = odulTexts[i].get()) l->setText(std::to_string(value));
    // Recorded even if that label is missing, but with fewer than 29 entries in odulTexts the
    // earlier prize stays.
    if (static_cast<int>(i) == kPrizeLabel) kazanilanOdul = value;
  }
}

void SpinReward::Spin() {
  FillStrip();
  if (SoundController* s = SoundController::Static()) s->PlayClickSound();
  if (ui::TweenPlayer* t = tweenPositionSpin.get()) {
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void SpinReward::OduluVer() {
  // Summed in 64 bits because an int could overflow: 2147483645 + 10 is stored as 2147483647.
  const long long total = static_cast<long long>(SaveManager::GetInt("TotalCoin")) + kazanilanOdul;
  const int stored = total > 2147483647LL ? 2147483647 : static_cast<int>(total);
  SaveManager::SetInt("TotalCoin", stored);
  // The in-memory total is set to the stored value so the two agree.
  SilahSecim::totalCoin = stored;
  QuayManager::AddOrSubtractVirtualCurrency("GD", kazanilanOdul);
  StartRoutine(Blink(kazanilanOdul));
  if (ui::Label* l = odulText.get())
    l->setText("[FFFF00FF]You Won " + std::to_string(kazanilanOdul) + " Coins ![-]");
}

// One flash and one sound per coin won, each taking about 0.1 s, so a prize of 10 blinks for
// roughly a second.
engine::Routine SpinReward::Blink(int times) {
  for (int i = 0; i < times; ++i) {
    co_await engine::WaitSeconds(0.05f);
    if (ui::Sprite* s = odulEffectSprite.get()) s->setEnabled(true);
    if (SoundController* s = SoundController::Static()) s->PlayOdul();
    co_await engine::WaitSeconds(0.05f);
    if (ui::Sprite* s = odulEffectSprite.get()) s->setEnabled(false);
  }
}
