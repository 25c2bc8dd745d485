/*
 * Polls the advert facade and the gold total and turns them into button states and label texts.
 * Start puts the widgets in a known state before the loop's first pass.
 */
#include "services/VideoAdsController.h"

#include <climits>
#include <cmath>
#include <string>

#include "economy/CoinController.h"
#include "services/KilnAds.h"

namespace {

void Set(const engine::Ref<ui::Button>& button, const engine::Ref<ui::Label>& label, bool enabled,
         const std::string& text) {
  if (ui::Button* b = button.get()) b->setIsEnabled(enabled);
  if (ui::Label* l = label.get()) l->setText(text);
}

// Whole seconds, cut toward zero.
int WholeSeconds(float seconds) {
  // The negated test also catches NaN, which compares false and gives 0. Infinity gives INT_MAX, a
  // huge negative value 0, and 3.9 goes on to become 3. Casting such extremes directly would be
  // undefined.
  if (!(std::fabs(seconds) < static_cast<float>(INT_MAX))) return seconds > 0 ? INT_MAX : 0;
  return static_cast<int>(seconds);
}

}  // namespace

void VideoAdsController::Start() {
  SetVideos(false, "No Video");
  StartRoutine(Loop());
}

engine::Routine VideoAdsController::Loop() {
  for (;;) {
    VideoKontrol();
    co_await engine::WaitSeconds(kPassSeconds);
  }
}

void VideoAdsController::SetVideos(bool enabled, const std::string& text) {
  Set(rentButton, rentInfoLabel, enabled, text);
  Set(chanceButton, chanceInfoLabel, enabled, text);
  Set(chanceButton1, chanceInfoLabel1, enabled, text);
  Set(caseButton, caseInfoLabel, enabled, text);
}

void VideoAdsController::VideoKontrol() {
  KilnAds* ads = KilnAds::Static();
  // Without a facade, bekleme keeps its last value.
  if (ads) bekleme = ads->beklemeRewarded;
  const bool enoughGold = CoinController::totalGold >= kChanceGold;
  Set(chanceButton2, chanceInfoLabel2, enoughGold, enoughGold ? "" : "Not Enough Gold");
  // Tested before reklamYuklendiRewarded, so "Wait" appears only when showing is not yet possible.
  if (ads && ads->gostermeyeHazir) {
    SetVideos(true, "");
  } else if (ads && ads->reklamYuklendiRewarded) {
    SetVideos(false, "Wait " + std::to_string(WholeSeconds(bekleme)) + " s.");
  } else {
    SetVideos(false, "No Video");
  }
}
