// What the game's two rewarded-video facades share (KilnAds, the one the game uses, and its twin
// KilnAdsBackups): the readiness cache and the two advert waits stepped every frame, the rewarded show
// with its answer routine, and the interstitial shows. Each facade adds its own singleton slot and its
// named entries.
//
// Callers may rely on:
// - Creation: the first facade of its kind registers itself (Register) and keeps its object across
//   scene loads; a later one destroys its own object at once (at the end of the frame) and does nothing
//   else, not even its start or its frame step.
// - Start writes 0 to "FromNext" and "ServisSordu".
// - Every frame: on frames whose number is a multiple of 35 the advert manager (ADSManager's
//   singleton; none counts as nothing ready) is asked whether each unit is ready; on the other frames
//   the cached answers stand. Each wait falls by the scaled frame time while its unit is ready, with no
//   floor, and is held at its ceiling (rewarded 5 s, interstitial 100 s) while it is not; so with the
//   game paused the waits stand still. gostermeyeHazir is a ready rewarded unit with its wait below 0;
//   interstialYuklediHazir the same for the interstitial. A facade with FreshRewardedReadiness() asks the
//   rewarded unit afresh every frame for reklamYuklendiRewarded and gostermeyeHazir (the cache still
//   feeds the waits).
// - ShowRewarded: nothing happens unless the advert manager has a rewarded ad ready; otherwise the ad
//   is shown and each answer (true for the reward event; false for a close without it, a display
//   failure, or a later load failure that answers the last show again) runs the answer's steps in
//   order: "GecisSayisi" = 0 when asked, `onTrue` on true, `always`, then the waits. `onTrue` runs at
//   most once per show: a second reward event of the same show pays nothing. The routine holds a weak
//   handle on the facade: once the facade is gone the waits are skipped (the save key and the
//   rewards, which reach their targets through their own singletons, still run).
#pragma once

#include <functional>

#include "platform/engine/Component.h"

class ADSManager;

class AdvertFacade : public engine::Component {
 public:
  static constexpr int kReadinessFrames = 35;
  static constexpr float kRewardedWait = 5.f;
  static constexpr float kInterstitialWait = 100.f;

  bool isRewardedLoaded = false;
  bool isInterstitialLoaded = false;
  float beklemeRewarded = 3.f;
  float beklemeInsterstial = 100.f;
  bool reklamYuklendiRewarded = false;
  bool gostermeyeHazir = false;
  bool interstialYuklediHazir = false;
  int GecisSayisi = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- interstitials ----------------------------------------------------------------------------
  void GecisReklamiGoster();
  void VideoReklami_NonSkip();
  void OyunSonuVideo();
  // Main-menu interstitial: only once the interstitial wait has run out.
  void ShowMenuInterstitial();
  // Reads "GecisSayisi"; above `threshold` shows as GecisReklamiGoster, else counts one more.
  void CountOrShowInterstitial(int threshold);

 protected:
  // How an answer sets the waits.
  enum class Waits {
    Both,            // rewarded 5, interstitial 100
    Rewarded,        // rewarded 5 only
    RewardedOnTrue,  // rewarded 5, only after a reward
  };
  struct Answer {
    std::function<void()> onTrue;  // the reward call; at most once per show
    std::function<void()> always;  // runs on every answer, after the reward
    bool resetGecis = true;        // "GecisSayisi" = 0 on every answer
    Waits waits = Waits::Both;
  };
  // An answer that pays `onTrue` on a reward, then sets the waits.
  static Answer Paying(std::function<void()> onTrue, Waits waits = Waits::Both, bool resetGecis = true);
  void ShowRewarded(Answer answer);

  // A reward call on the target's singleton (T::Static()), skipped when there is none at answer time.
  template <class T>
  static std::function<void()> On(void (T::*reward)()) {
    return [reward] {
      if (T* target = T::Static()) (target->*reward)();
    };
  }
  // Cash and gold credits of the wallet (CoinController); nothing for an amount of 0.
  static std::function<void()> Cash(int amount);
  static std::function<void()> Gold(int amount);

  // Stores this facade in its kind's slot; false when another of its kind is there already.
  virtual bool Register() = 0;
  // Whether reklamYuklendiRewarded and gostermeyeHazir ask the rewarded unit every frame.
  virtual bool FreshRewardedReadiness() const { return false; }

 private:
  static ADSManager* Ads();
  bool duplicate_ = false;
};
