// A second rewarded-video facade kept beside KilnAds; nothing in the game creates or calls it. It has
// KilnAds's fields, creation and start (its own Static()) and its entries and answers (AdvertFacade.h),
// with these differences:
// - reklamYuklendiRewarded and gostermeyeHazir ask the rewarded unit afresh every frame (the 35-frame
//   cache feeds only the waits);
// - GecisReklamiKontrol shows an interstitial only when "GecisSayisi" is above 1, and VideoZamani
//   answers "GecisSayisi" > 1;
// - the names VideoSkipable (VideoSkipableOnMainMenu), VideoReklamiGosterMoney (ShowForGold) and
//   VideoReklamiGosterGold (ShowForDiamond); there is no ShowForBox;
// - PlayForFreeUpgrade(gelenBolum) and PlayForFreeUpgrade_InGame grant nothing ("GecisSayisi" = 0,
//   waits 5 / 100);
// - VideoReklami_DailyRewards hides the arsenal's not-enough-cash screen on any answer and sets the
//   waits 5 / 100, leaving "GecisSayisi";
// - FreePerkUpgrade does nothing;
// - VideoMultiSon's reward is Nuvio_Control::DoubleOdulVer, as VideoGetDouble's.
#pragma once

#include "services/AdvertFacade.h"

class KilnAdsBackups : public AdvertFacade {
 public:
  static KilnAdsBackups* Static();

  // ---- rewarded entries -----------------------------------------------------------------------------
  void VideoReklami_RentInGame();
  void PlayForFreeUpgrade(int gelenBolum);
  void PlayForFreeUpgrade_InGame();
  void VideoReklamiGosterMoney(int gelenID);
  void VideoReklamiGosterGold(int gelenID);
  void VideoReklami_Rent();
  void VideoReklami_Checkpoint();
  void VideoReklami_MoneyBag();
  void VideoReklami_HealthKit();
  void VideoReklami_Case();
  void VideoReklami_MoneyCase();
  void VideoReklami_Chance();
  void VideoReklami_Chance_1();
  void VideoGetDouble();
  void VideoMultiSon();
  void VideoReklami_DailyRewards();
  void FreePerkUpgrade();

  // ---- interstitials --------------------------------------------------------------------------------
  void GecisReklamiKontrol();
  bool VideoZamani();
  void VideoSkipable();

 protected:
  bool Register() override;
  bool FreshRewardedReadiness() const override { return true; }
};
