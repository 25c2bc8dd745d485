/*
 * Decides when adverts may be offered and what an answer to a rewarded one does. Update keeps two
 * countdowns that run only while their unit is ready, and derives from them the flags that say an
 * advert may be shown; the show methods put the countdowns back up. Interstitials and rewarded
 * answers share the saved counter "GecisSayisi", which CountOrShowInterstitial raises and a show
 * resets. The advert manager is looked up afresh at each use and may be absent.
 */
#include "services/AdvertFacade.h"

#include <climits>
#include <memory>

#include "core/save/SaveManager.h"
#include "economy/CoinController.h"
#include "platform/engine/Engine.h"
#include "services/ADSManager.h"

ADSManager* AdvertFacade::Ads() {
  return ADSManager::Instance();
}

void AdvertFacade::Awake() {
  if (!Register()) {
    // The object lives on until the end of the frame, so Start and Update may still be called on
    // it; this flag keeps them from touching the save keys and the waits.
    duplicate_ = true;
    engine().Destroy(&gameObject());
    return;
  }
  engine().DontDestroyOnLoad(&gameObject());
}

void AdvertFacade::Start() {
  if (duplicate_) return;
  SaveManager::SetInt("FromNext", 0);
  SaveManager::SetInt("ServisSordu", 0);
}

void AdvertFacade::Update() {
  if (duplicate_) return;
  ADSManager* ads = Ads();
  // Asked on frames 0, 35, 70 and so on, so a cached answer can be up to 34 frames old.
  if (engine::Time::frameCount() % kReadinessFrames == 0) {
    isInterstitialLoaded = ads && ads->IsInterstitialLoaded();
    isRewardedLoaded = ads && ads->IsRewardedLoaded();
  }
  const float dt = engine::Time::deltaTime();
  // An unready unit puts its wait back to the full ceiling, so only an unbroken ready spell counts
  // down: at 0.02 s a frame the rewarded wait needs about 250 ready frames to pass below 0. The
  // starting 3 s of beklemeRewarded survives only if the very first step already finds the unit
  // ready.
  beklemeInsterstial = isInterstitialLoaded ? beklemeInsterstial - dt : kInterstitialWait;
  beklemeRewarded = isRewardedLoaded ? beklemeRewarded - dt : kRewardedWait;
  interstialYuklediHazir = isInterstitialLoaded && beklemeInsterstial < 0.f;
  const bool rewardedReady = FreshRewardedReadiness() ? ads && ads->IsRewardedLoaded() : isRewardedLoaded;
  reklamYuklendiRewarded = rewardedReady;
  gostermeyeHazir = beklemeRewarded < 0.f && rewardedReady;
}

// Leaves `always` empty; ShowRewarded tests both calls before running them.
AdvertFacade::Answer AdvertFacade::Paying(std::function<void()> onTrue, Waits waits, bool resetGecis) {
  Answer answer;
  answer.onTrue = std::move(onTrue);
  answer.resetGecis = resetGecis;
  answer.waits = waits;
  return answer;
}

// Asks the manager for readiness afresh but doesn't look at beklemeRewarded: holding to the wait
// is up to the caller, through gostermeyeHazir.
void AdvertFacade::ShowRewarded(Answer answer) {
  ADSManager* ads = Ads();
  if (!ads || !ads->IsRewardedLoaded()) return;
  engine::Ref<AdvertFacade> self(this);
  // Held by shared_ptr because a std::function may be copied: every copy of the routine then sees
  // the same flag.
  auto paid = std::make_shared<bool>(false);
  ads->ShowRewarded([self, paid, answer = std::move(answer)](bool rewarded) {
    if (answer.resetGecis) SaveManager::SetInt("GecisSayisi", 0);
    // The flag goes up before onTrue runs, so a further reward answer arriving from inside that
    // call can't pay again.
    if (rewarded && !*paid) {
      *paid = true;
      if (answer.onTrue) answer.onTrue();
    }
    if (answer.always) answer.always();
    // Resolved only after the reward calls, since those may themselves bring the facade's end.
    AdvertFacade* facade = self.get();
    if (!facade) return;
    switch (answer.waits) {
      case Waits::Both:
        facade->beklemeRewarded = kRewardedWait;
        facade->beklemeInsterstial = kInterstitialWait;
        break;
      case Waits::Rewarded: facade->beklemeRewarded = kRewardedWait; break;
      case Waits::RewardedOnTrue:
        if (rewarded) facade->beklemeRewarded = kRewardedWait;
        break;
    }
  });
}

// The amount is fixed when the call is built, the wallet looked up when the answer comes. Cash
// credits through AddGold and Gold through AddDiamond; negative amounts are skipped like 0.
std::function<void()> AdvertFacade::Cash(int amount) {
  return [amount] {
    CoinController* wallet = CoinController::Static();
    if (wallet && amount > 0) wallet->AddGold(amount);
  };
}

std::function<void()> AdvertFacade::Gold(int amount) {
  return [amount] {
    CoinController* wallet = CoinController::Static();
    if (wallet && amount > 0) wallet->AddDiamond(amount);
  };
}

// ---- interstitials --------------------------------------------------------------------------------------

void AdvertFacade::GecisReklamiGoster() {
  // Needs a ready unit but ignores the interstitial wait. It also raises the rewarded wait, so a
  // rewarded offer is held back for 5 s too; OyunSonuVideo and ShowMenuInterstitial leave that
  // wait alone.
  ADSManager* ads = Ads();
  if (!ads || !ads->IsInterstitialLoaded()) return;
  ads->ShowInterstitial();
  SaveManager::SetInt("GecisSayisi", 0);
  beklemeRewarded = kRewardedWait;
  beklemeInsterstial = kInterstitialWait;
}

void AdvertFacade::VideoReklami_NonSkip() {
  GecisReklamiGoster();
}

void AdvertFacade::OyunSonuVideo() {
  ADSManager* ads = Ads();
  if (!ads || !ads->IsInterstitialLoaded()) return;
  ads->ShowInterstitial();
  SaveManager::SetInt("GecisSayisi", 0);
  beklemeInsterstial = kInterstitialWait;
}

void AdvertFacade::ShowMenuInterstitial() {
  if (!(beklemeInsterstial < 0.f)) return;
  ADSManager* ads = Ads();
  if (!ads || !ads->IsInterstitialLoaded()) return;
  ads->ShowInterstitial();
  beklemeInsterstial = kInterstitialWait;
  SaveManager::SetInt("GecisSayisi", 0);
}

// With threshold 3 and a saved 0, four calls count up to 4 and the fifth shows. If no advert is
// ready then, the counter stays at 4 and each later call tries again. The save key is the true
// count: the member is only refreshed from it here, and resets elsewhere write the key alone.
void AdvertFacade::CountOrShowInterstitial(int threshold) {
  GecisSayisi = SaveManager::GetInt("GecisSayisi");
  if (GecisSayisi > threshold) {
    GecisReklamiGoster();
    return;
  }
  // Stops at INT_MAX, as signed overflow is undefined.
  if (GecisSayisi < INT_MAX) GecisSayisi += 1;
  SaveManager::SetInt("GecisSayisi", GecisSayisi);
}
