// The status loop of the arsenal's video buttons (weapon rent, the two upgrade-chance videos, the skin
// case) and of the chance boost paid with gold: every 0.3 s it enables the video buttons while the
// rewarded-video facade (KilnAds) can offer a video, and otherwise says why not.
//
// Callers may rely on:
// - At its start the four video labels read "No Video" and the four video buttons are disabled; then
//   the loop runs at once and every 0.3 s of game time while its object is active.
// - Each pass: with a facade, bekleme = its rewarded wait. The gold-paid button is disabled with "Not
//   Enough Gold" while the cached gold (CoinController::totalGold) is below 50, else enabled with an
//   empty label, whatever the adverts do. Then, when the facade's gostermeyeHazir is set, the four
//   video labels are cleared and their buttons enabled; when a rewarded ad is ready but the wait runs,
//   the buttons are disabled and each label reads "Wait " + whole seconds of bekleme + " s."; otherwise
//   (no facade, no ad) they are disabled with "No Video".
// - Every widget may be absent; each use skips a missing one.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

class VideoAdsController : public engine::Component {
 public:
  static constexpr float kPassSeconds = 0.3f;
  static constexpr int kChanceGold = 50;

  engine::Ref<ui::Button> rentButton;
  engine::Ref<ui::Label> rentInfoLabel;
  engine::Ref<ui::Button> chanceButton;
  engine::Ref<ui::Label> chanceInfoLabel;
  engine::Ref<ui::Button> chanceButton1;
  engine::Ref<ui::Label> chanceInfoLabel1;
  engine::Ref<ui::Button> chanceButton2;  // paid with gold
  engine::Ref<ui::Label> chanceInfoLabel2;
  engine::Ref<ui::Button> caseButton;
  engine::Ref<ui::Label> caseInfoLabel;
  float bekleme = 0.f;  // the facade's rewarded wait, for the "Wait" text

  void Start() override;
  // One pass of the loop.
  void VideoKontrol();

 private:
  engine::Routine Loop();
  // The four video buttons and their labels.
  void SetVideos(bool enabled, const std::string& text);
};
