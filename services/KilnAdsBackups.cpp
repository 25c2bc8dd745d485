/*
 * A second facade for rewarded videos and interstitials beside KilnAds, on the same AdvertFacade
 * machinery but with its own slot. Most rewarded entries wrap their reward with Paying and hand
 * the result to ShowRewarded, the Waits argument choosing which waits the answer sets. Cash and
 * gold amounts come from KilnAds, so a change to its tables changes the payouts here too.
 */
#include "services/KilnAdsBackups.h"

#include "core/save/SaveManager.h"
#include "economy/BoxPrizeSystem.h"
#include "economy/SilahSecim.h"
#include "economy/SkinSistemi.h"
#include "match/Nuvio_Control.h"
#include "services/KilnAds.h"

namespace {

engine::Ref<KilnAdsBackups>& Slot() {
  static thread_local engine::Ref<KilnAdsBackups> slot;
  return slot;
}

}  // namespace

KilnAdsBackups* KilnAdsBackups::Static() {
  return Slot().get();
}

bool KilnAdsBackups::Register() {
  // Another live facade keeps the slot and this one is refused; registering the same object again
  // succeeds.
  if (KilnAdsBackups* current = Slot().get(); current && current != this) return false;
  Slot() = this;
  return true;
}

// ---- rewarded entries -------------------------------------------------------------------------------------

void KilnAdsBackups::VideoReklami_RentInGame() {
  ShowRewarded(Paying(On(&Nuvio_Control::GiveWeapon)));
}

void KilnAdsBackups::PlayForFreeUpgrade(int /*gelenBolum*/) {
  ShowRewarded(Paying(nullptr));
}

void KilnAdsBackups::PlayForFreeUpgrade_InGame() {
  ShowRewarded(Paying(nullptr));
}

void KilnAdsBackups::VideoReklamiGosterMoney(int gelenID) {
  // Id 2 pays 400 cash; id 4 pays 0, though the video is still requested.
  ShowRewarded(Paying(Cash(KilnAds::CashOf(gelenID))));
}

void KilnAdsBackups::VideoReklamiGosterGold(int gelenID) {
  ShowRewarded(Paying(Gold(KilnAds::GoldOf(gelenID))));
}

void KilnAdsBackups::VideoReklami_Rent() {
  ShowRewarded(Paying(On(&SilahSecim::Rent)));
}

void KilnAdsBackups::VideoReklami_Checkpoint() {
  ShowRewarded(Paying(On(&Nuvio_Control::ApplyCheckpoint_KilnAds)));
}

void KilnAdsBackups::VideoReklami_MoneyBag() {
  ShowRewarded(Paying(On(&Nuvio_Control::MoneyBagVideoIzlendi)));
}

void KilnAdsBackups::VideoReklami_HealthKit() {
  ShowRewarded(Paying(On(&Nuvio_Control::HealthVideoIzlendi)));
}

void KilnAdsBackups::VideoReklami_Case() {
  ShowRewarded(Paying(On(&SkinSistemi::OpenCaseVideo)));
}

void KilnAdsBackups::VideoReklami_MoneyCase() {
  ShowRewarded(Paying(On(&BoxPrizeSystem::OpenFreeCase), Waits::Rewarded));
}

void KilnAdsBackups::VideoReklami_Chance() {
  ShowRewarded(Paying(On(&SilahSecim::IncreaseChance), Waits::Rewarded));
}

void KilnAdsBackups::VideoReklami_Chance_1() {
  ShowRewarded(Paying(On(&SilahSecim::IncreaseChance_1), Waits::Rewarded));
}

void KilnAdsBackups::VideoGetDouble() {
  ShowRewarded(Paying(On(&Nuvio_Control::DoubleOdulVer), Waits::RewardedOnTrue));
}

void KilnAdsBackups::VideoMultiSon() {
  ShowRewarded(Paying(On(&Nuvio_Control::DoubleOdulVer), Waits::RewardedOnTrue));
}

void KilnAdsBackups::VideoReklami_DailyRewards() {
  // The arsenal is looked up when the answer runs, not when the video is requested, so one that
  // has gone by then is skipped.
  const auto hideShortOfCash = [] {
    SilahSecim* arsenal = SilahSecim::Static();
    if (engine::GameObject* screen = arsenal ? arsenal->yetersizParaEkrani.get() : nullptr)
      screen->SetActive(false);
  };
  Answer answer;
  answer.always = hideShortOfCash;
  // Leaves the saved "GecisSayisi" count as it was, unlike the entries that use Paying's defaults.
  answer.resetGecis = false;
  ShowRewarded(std::move(answer));
}

void KilnAdsBackups::FreePerkUpgrade() {}

// ---- interstitials ----------------------------------------------------------------------------------------

void KilnAdsBackups::GecisReklamiKontrol() {
  // With limit 1, a saved count of 0 becomes 1, then 2, and the third call tries to show.
  CountOrShowInterstitial(1);
}

bool KilnAdsBackups::VideoZamani() {
  GecisSayisi = SaveManager::GetInt("GecisSayisi");
  // Uses the same limit as GecisReklamiKontrol; change both together.
  return GecisSayisi > 1;
}

void KilnAdsBackups::VideoSkipable() {
  ShowMenuInterstitial();
}
