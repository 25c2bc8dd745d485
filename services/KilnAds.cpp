// The entries of the facade. Each answer: "GecisSayisi" = 0 (unless kept), the reward on true, then
// the waits (5 / 100 unless said otherwise).
//
// | entry | reward on true | bookkeeping |
// |---|---|---|
// | VideoReklami_RentInGame | Nuvio_Control::GiveWeapon | |
// | PlayForFreeUpgrade | SilahSecim::FreeUpgrade | |
// | ShowForGold(id) | 100, 200, 400, 800 cash | |
// | ShowForDiamond(id) | 3, 5, 10, 15 gold | |
// | ShowForBox(id) | BoxPrizeSystem::OpenFreeCase_FromMainMenu | "GecisSayisi" kept |
// | VideoReklami_Rent | SilahSecim::Rent | |
// | VideoReklami_Checkpoint | Nuvio_Control::ApplyCheckpoint_KilnAds | |
// | VideoReklami_MoneyBag | Nuvio_Control::MoneyBagVideoIzlendi | |
// | VideoReklami_HealthKit | Nuvio_Control::HealthVideoIzlendi | |
// | VideoReklami_Case | SkinSistemi::OpenCaseVideo | |
// | VideoReklami_MoneyCase | BoxPrizeSystem::OpenFreeCase | rewarded wait only |
// | VideoReklami_Chance, _Chance_1 | SilahSecim::IncreaseChance, IncreaseChance_1 | rewarded wait only |
// | VideoGetDouble | Nuvio_Control::DoubleOdulVer | rewarded wait, on true only |
// | VideoMultiSon | none | rewarded wait, on true only |
#include "services/KilnAds.h"

#include "core/save/SaveManager.h"
#include "economy/BoxPrizeSystem.h"
#include "economy/SilahSecim.h"
#include "economy/SkinSistemi.h"
#include "match/Nuvio_Control.h"

namespace {

engine::Ref<KilnAds>& Slot() {
  static thread_local engine::Ref<KilnAds> slot;
  return slot;
}

}  // namespace

KilnAds* KilnAds::Static() {
  return Slot().get();
}

bool KilnAds::Register() {
  if (KilnAds* current = Slot().get(); current && current != this) return false;
  Slot() = this;
  return true;
}

int KilnAds::CashOf(int gelenID) {
  constexpr int kCash[] = {100, 200, 400, 800};
  return gelenID >= 0 && gelenID < 4 ? kCash[gelenID] : 0;
}

int KilnAds::GoldOf(int gelenID) {
  constexpr int kGold[] = {3, 5, 10, 15};
  return gelenID >= 0 && gelenID < 4 ? kGold[gelenID] : 0;
}

// ---- rewarded entries -------------------------------------------------------------------------------------

void KilnAds::VideoReklami_RentInGame() {
  ShowRewarded(Paying(On(&Nuvio_Control::GiveWeapon)));
}

void KilnAds::PlayForFreeUpgrade() {
  ShowRewarded(Paying(On(&SilahSecim::FreeUpgrade)));
}

void KilnAds::ShowForGold(int gelenID) {
  ShowRewarded(Paying(Cash(CashOf(gelenID))));
}

void KilnAds::ShowForDiamond(int gelenID) {
  ShowRewarded(Paying(Gold(GoldOf(gelenID))));
}

void KilnAds::ShowForBox(int /*gelenID*/) {
  ShowRewarded(Paying(On(&BoxPrizeSystem::OpenFreeCase_FromMainMenu), Waits::Both, false));
}

void KilnAds::VideoReklami_Rent() {
  ShowRewarded(Paying(On(&SilahSecim::Rent)));
}

void KilnAds::VideoReklami_Checkpoint() {
  ShowRewarded(Paying(On(&Nuvio_Control::ApplyCheckpoint_KilnAds)));
}

void KilnAds::VideoReklami_MoneyBag() {
  ShowRewarded(Paying(On(&Nuvio_Control::MoneyBagVideoIzlendi)));
}

void KilnAds::VideoReklami_HealthKit() {
  ShowRewarded(Paying(On(&Nuvio_Control::HealthVideoIzlendi)));
}

void KilnAds::VideoReklami_Case() {
  ShowRewarded(Paying(On(&SkinSistemi::OpenCaseVideo)));
}

void KilnAds::VideoReklami_MoneyCase() {
  ShowRewarded(Paying(On(&BoxPrizeSystem::OpenFreeCase), Waits::Rewarded));
}

void KilnAds::VideoReklami_Chance() {
  ShowRewarded(Paying(On(&SilahSecim::IncreaseChance), Waits::Rewarded));
}

void KilnAds::VideoReklami_Chance_1() {
  ShowRewarded(Paying(On(&SilahSecim::IncreaseChance_1), Waits::Rewarded));
}

void KilnAds::VideoGetDouble() {
  ShowRewarded(Paying(On(&Nuvio_Control::DoubleOdulVer), Waits::RewardedOnTrue));
}

void KilnAds::VideoMultiSon() {
  ShowRewarded(Paying(nullptr, Waits::RewardedOnTrue));
}

// ---- interstitials ----------------------------------------------------------------------------------------

void KilnAds::GecisReklamiKontrol() {
  CountOrShowInterstitial(0);
}

bool KilnAds::VideoZamani() {
  GecisSayisi = SaveManager::GetInt("GecisSayisi");
  return true;
}

void KilnAds::VideoSkipableOnMainMenu() {
  ShowMenuInterstitial();
}
