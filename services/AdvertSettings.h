// The advert build settings of data/adverts.json: the mediation SDK key and the ids of the one
// interstitial and the one rewarded unit, handed to the advert manager by the start-up scene.
//
// Callers may rely on: Load and Parse check every member and throw engine::DataError naming the file
// and the member: "sdkKey" is 86 letters, digits or "_"; each unit id is 16 lower-case hexadecimal
// digits; no other member is allowed. An error names the member, never its value. The values appear in
// no source file; the SDK key in no log line (the advert manager's event lines name the unit ids).
#pragma once

#include <string>

class AdvertSettings {
 public:
  static constexpr const char* kFile = "adverts.json";

  std::string sdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;

  // data/adverts.json of the shipped data.
  static AdvertSettings Load();
  static AdvertSettings Load(const std::string& path);
  static AdvertSettings Parse(const std::string& text, const std::string& name);
};
