/*
 * Offers coins for watching a rewarded video. A routine started in Start polls the ad manager and
 * switches the offer between ready, loading and hidden; ShowVideo plays the video and credits the
 * cash wallet once it reports a reward.
 */
#include "economy/EcpmOfferSystem.h"

#include <memory>
#include <string>

#include "economy/CoinController.h"
#include "platform/services/Analytics.h"
#include "services/ADSManager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}
}  // namespace

void EcpmOfferSystem::Start() {
  StartRoutine(Loop());
}

engine::Routine EcpmOfferSystem::Loop() {
  for (;;) {
    co_await engine::WaitSeconds(0.5f);
    CheckEcpmRewardedReady();
  }
}

void EcpmOfferSystem::CheckEcpmRewardedReady() {
  const ADSManager* ads = ADSManager::Instance();
  // The value must be above 1.0, so exactly 1.0 does not show the ready offer. The loading view
  // then appears if an ad is loading; otherwise the whole offer is hidden.
  if (ads && ads->rewardedECPM > 1.0 && ads->rewardedReady()) {
    Show(freeCoinOffer, true);
    Show(readyOffer, true);
    Show(loadingOffer, false);
    if (ui::Label* l = coinText.get()) l->setText(std::to_string(fixReward));
  } else if (!ads || !ads->rewardedLoading) {
    Show(freeCoinOffer, false);
  } else {
    Show(freeCoinOffer, true);
    Show(loadingOffer, true);
    Show(readyOffer, false);
  }
}

void EcpmOfferSystem::ShowVideo() {
  ADSManager* ads = ADSManager::Instance();
  // Checked again on the click, because the panel may be up to half a second out of date.
  if (!ads || !ads->IsRewardedLoaded()) return;
  services::Analytics::Current().CustomEvent("Ecpm Ads Clicked", {});
  const int amount = fixReward;
  auto paid = std::make_shared<bool>(false);
  // The callback captures copies and not this component, which may be gone when the video ends.
  // The shared flag stays common to copies of the callback, so a repeated report pays once.
  ads->ShowRewarded([amount, paid](bool rewarded) {
    if (!rewarded || *paid) return;
    *paid = true;
    if (CoinController* wallet = CoinController::Static()) wallet->AddGold(amount);
  });
}
