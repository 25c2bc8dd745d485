// An advert settings record of an earlier advert set-up: the SDK key and the unit and app ids per
// platform. Nothing in the game reads it (the advert manager takes its settings from
// data/adverts.json, AdvertSettings.h); the read-only accessors give the Android values.
#pragma once

#include <string>

class AdsSettings {
 public:
  std::string sdkKey;
  std::string androidBannerAdUnitId, androidMRecAdUnitId, androidInterstitialAdUnitId,
      androidRewardedAdUnitId;
  std::string iosBannerAdUnitId, iosMRecAdUnitId, iosInterstitialAdUnitId, iosRewardedAdUnitId;
  std::string androidMeskoAppId, iosMeskoAppId;

  const std::string& MeskoAppId() const { return androidMeskoAppId; }
  const std::string& BannerAdUnitId() const { return androidBannerAdUnitId; }
  const std::string& MRecAdUnitId() const { return androidMRecAdUnitId; }
  const std::string& InterstitialAdUnitId() const { return androidInterstitialAdUnitId; }
  const std::string& RewardedAdUnitId() const { return androidRewardedAdUnitId; }
};
