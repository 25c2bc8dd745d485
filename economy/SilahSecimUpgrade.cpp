// The arsenal's upgrades: the weapon's confirmation and attempt, the armour view and attempt, the three
// chance boosts, the video upgrades and the result screens.
#include <algorithm>

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "economy/SilahSecim.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/ui/NumberFormat.h"
#include "services/ADSManager.h"
#include "services/KilnAds.h"

namespace {

constexpr int kGoldFrom = 30;  // levels from here are paid in gold
// Ten hits at 0.1 seconds each make the hammering last about one second, after the 0.3 second
// pause its callers add.
constexpr int kHammerTicks = 10;
constexpr float kHammerSeconds = 0.1f;
constexpr float kStageSeconds = 0.3f;
constexpr int kGoldBoostPrice = 50;

SoundController* Sound() {
  return SoundController::Static();
}

// Entry `level` of a table, or 0 past its end (a level of 50 has no entry).
template <class T>
T At(const std::vector<T>& table, int level) {
  // The sign is tested before the cast, because a negative level turned into size_t would become a
  // huge number.
  return level >= 0 && static_cast<std::size_t>(level) < table.size() ? table[static_cast<std::size_t>(level)]
                                                                      : T{};
}

// percentInside decides only whether the percent sign takes the colour of the number. The text a
// player reads is the same in both forms: 60 and 10 give "60% +10%".
std::string ChanceMarkup(int chance, int extra, bool percentInside) {
  const std::string pct = "%";
  if (percentInside) {
    std::string t = "[7AE52CFF]" + std::to_string(chance) + pct + "[-]";
    if (extra > 0) t += "[DB06F9FF] +" + std::to_string(extra) + pct + "[-]";
    return t;
  }
  std::string t = "[7AE52CFF]" + std::to_string(chance) + "[-]" + pct;
  if (extra > 0) t += "[DB06F9FF] +" + std::to_string(extra) + "[-]" + pct;
  return t;
}

// Pays `price` in the currency of `level` through the checked debit.
bool Pay(int level, int price) {
  CoinController* wallet = CoinController::Static();
  if (!wallet) {
    engine::Debug::LogWarning("Upgrade: no wallet");
    return false;
  }
  // The wallet's diamonds are the currency this screen calls gold, and the wallet's gold is what
  // it calls cash. Level 29 is therefore charged through TryDecreaseGold and level 30 through
  // TryDecreaseDiamond.
  return level >= kGoldFrom ? wallet->TryDecreaseDiamond(price) : wallet->TryDecreaseGold(price);
}

// The balance in the currency of `level`, as the arsenal caches it.
int Balance(int level) {
  // Reading the balance also refreshes the shared totalGold or totalCoin. It serves to choose a
  // screen; whether the price can really be paid is settled by Pay.
  if (level >= kGoldFrom) {
    CoinController* wallet = CoinController::Static();
    SilahSecim::totalGold = wallet ? wallet->GetDiamond() : SaveManager::GetInt("TotalGold");
    return SilahSecim::totalGold;
  }
  SilahSecim::totalCoin = SaveManager::GetInt("TotalCoin");
  return SilahSecim::totalCoin;
}

ADSManager* LoadedVideo() {
  ADSManager* ads = ADSManager::Instance();
  return ads && ads->IsRewardedLoaded() ? ads : nullptr;
}

}  // namespace

// ---- checked reads and the armour's numbers --------------------------------------------------------------

int SilahSecim::SavedArmorLevel() {
  // Clamped so that a damaged save can neither give a negative level nor exceed the level count.
  return std::clamp(SaveManager::GetInt("ArmorSeviye"), 0, WeaponStats::kLevels);
}

int SilahSecim::ArmorChance(int level) const {
  // For armour only the first entry of the table is used, as the loss per level. With an entry of
  // 2, level 0 has a chance of 100 and level 10 has 80.
  return 100 - At(armorStat.upgradeChance, 0) * level;
}

int SilahSecim::ArmorPoints(int level) const {
  int points = 150;
  // Each gain loses its fraction before it is added, so two gains of 10.5 add 20 and not 21. The
  // base of 150 is what level 0 gives.
  for (int i = 0; i < level; ++i) points += static_cast<int>(At(armorStat.upgradeDamage, i));
  return points;
}

// ---- the weapon's attempt -----------------------------------------------------------------------------------

void SilahSecim::UpgradeEkraniAc() {
  // Tells TryUpgrade to work on the weapon; ArmorUpgradeEkraniAc sets it to false. The two share
  // one attempt routine, so the flag must be set before it starts.
  gunUpdate = true;
  PlayClick();
  const int level = SavedLevel(gunIndex);
  silahSeviye = level;
  const WeaponStats* entry = Entry(gunIndex);
  // Leaves before any screen changes, so a weapon at the top level keeps the arsenal open.
  if (!entry || level >= maxUpgrade) return;
  upgradeCostFinal = At(entry->upgradeCost, level);
  engine::Debug::Log(" weaopanStats[gunIndex].upgradeCost[silahSeviye] :" + std::to_string(upgradeCostFinal));
  if (Balance(level) < upgradeCostFinal) {
    PopIn(level >= kGoldFrom ? yetersizGoldEkrani : yetersizParaEkrani);
  } else {
    // The chance comes from the last card refresh; it is not worked out again here.
    SetText(upgradeOdemeText_Chance, ChanceMarkup(upgradeChance, upgradeChance_extra, false));
    SetText(upgradeOdemeText_Cost, ui::NumberFormat::Grouped(upgradeCostFinal));
    PopIn(satisEkraniUpgrade);
  }
  Show(silahEkrani, false);
}

void SilahSecim::Upgrade() {
  // Drops repeated taps while an attempt is already playing.
  if (upgrading_) return;
  StartRoutine(TryUpgrade());
}

// ---- the armour ---------------------------------------------------------------------------------------------

void SilahSecim::ArmorUpgradeCheck() {
  // The armour view borrows the weapon card's name, level labels and star rows. Going back to a
  // weapon therefore needs SilahUpgradeBuyControl, which OpenTab calls.
  SetText(gunName, armorStat.name);
  armorSeviye = SavedArmorLevel();
  engine::Debug::Log("armorSeviye " + std::to_string(armorSeviye));
  // The same field holds the weapon's chance, so it belongs to whichever view was refreshed last.
  upgradeChance = ArmorChance(armorSeviye);
  armorValue = ArmorPoints(armorSeviye);
  const bool gold = armorSeviye >= kGoldFrom;
  Show(upgradeIconAltinArmor, gold);
  Show(upgradeIconParaArmor, !gold);
  if (armorSeviye >= maxUpgrade) {
    SetText(armorPlusText, "");
    SetText(armorPriceText, "");
    Show(armorUpgradeButtonGO, false);
  } else {
    Show(armorUpgradeButtonGO, true);
    SetText(armorPlusText, "+" + ui::NumberFormat::Float(At(armorStat.upgradeDamage, armorSeviye)));
    SetText(armorPriceText, ui::NumberFormat::Grouped(At(armorStat.upgradeCost, armorSeviye)));
  }
  SetText(armorText, std::to_string(armorValue));
  // Uses the same scale as the weapon damage bar: 450 points give 0.45.
  if (ui::ProgressBar* bar = armorSlider.get()) bar->setValue(static_cast<float>(armorValue) / 1000.f);
  engine::Debug::Log("armorValue " + std::to_string(armorValue));
  SetText(gunLvlText, "+" + std::to_string(armorSeviye));
  SetText(gunLvlText_Upgrade, "+" + std::to_string(armorSeviye));
  for (auto* row : {&stars, &starsUpgrade}) {
    for (std::size_t i = 0; i < row->size(); ++i) {
      if (ui::Button* star = (*row)[i].get()) star->setIsEnabled(static_cast<int>(i) < armorSeviye);
    }
  }
}

void SilahSecim::ArmorUpgradeEkraniAc() {
  gunUpdate = false;
  PlayClick();
  const int level = SavedArmorLevel();
  // Also refuses while an attempt is running, before the shared cost and chance are overwritten.
  if (level >= maxUpgrade || upgrading_) return;
  upgradeCostFinal = At(armorStat.upgradeCost, level);
  // The armour's own chance, whatever the card showed last.
  upgradeChance = ArmorChance(level);
  const bool gold = level >= kGoldFrom;
  Show(upgradeIconAltinArmor, gold);
  Show(upgradeIconParaArmor, !gold);
  if (Balance(level) >= upgradeCostFinal) {
    // Armour has no confirmation screen: with enough balance the attempt starts at once, and Pay
    // inside it still has the last word.
    StartRoutine(TryUpgrade());
  } else {
    PopIn(gold ? yetersizGoldEkrani : yetersizParaEkrani);
    Show(silahEkrani, false);
  }
}

// ---- the attempt --------------------------------------------------------------------------------------------

engine::Routine SilahSecim::Hammer() {
  if (ui::TweenPlayer* tween = silahSahnesi_TweenPos.get()) {
    tween->setEnabled(true);
    // Rewound first because the tween stays where the last hammering left it.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  Show(upgradeMuzzle, true);
  for (int i = 0; i < kHammerTicks; ++i) {
    co_await engine::WaitSeconds(kHammerSeconds);
    if (SoundController* s = Sound()) s->PlayMetalHit();
  }
  // The tween is fetched again instead of kept from above, since about a second has passed and the
  // object may be gone by now.
  if (ui::TweenPlayer* tween = silahSahnesi_TweenPos.get()) tween->setEnabled(false);
  Show(upgradeMuzzle, false);
}

void SilahSecim::RestartStage() {
  if (engine::GameObject* stage = silahSahnesi.get()) {
    // Switched off and on again so that a stage that is already active goes through a new
    // activation.
    stage->SetActive(false);
    stage->SetActive(true);
  }
}

void SilahSecim::RaiseLevel(int weaponIndex) {
  // Reads the level at the moment of the raise, and the cap keeps a raise at the top from going
  // past maxUpgrade.
  const int level = SavedLevel(weaponIndex);
  SaveManager::SetInt("SilahSeviye" + std::to_string(weaponIndex), std::min(level + 1, maxUpgrade));
}

engine::Routine SilahSecim::TryUpgrade() {
  // These copies are taken before the first wait. The player can choose another weapon while the
  // animation runs, and the raise must still go to the one that was paid for.
  const bool weapon = gunUpdate;
  const int weaponIndex = gunIndex;
  const int level = weapon ? SavedLevel(weaponIndex) : SavedArmorLevel();
  const WeaponStats* entry = weapon ? Entry(weaponIndex) : &armorStat;
  if (!entry || level >= maxUpgrade || upgrading_) co_return;
  // Worked out again from the saved level, so the price charged does not depend on when the
  // confirmation was opened.
  upgradeCostFinal = At(entry->upgradeCost, level);
  Show(satisEkraniUpgrade, false);
  // The balance may have changed since the confirmation opened: the checked debit decides.
  if (!Pay(level, upgradeCostFinal)) {
    // A refused payment ends here, before the boosts are touched, so they remain for the next try.
    PopIn(level >= kGoldFrom ? yetersizGoldEkrani : yetersizParaEkrani);
    Show(silahEkrani, false);
    co_return;
  }
  // Set once the price is paid and before the first wait, so a second attempt started during the
  // animation stops at the check above without paying.
  upgrading_ = true;
  // Only the buttons and the taken marks are reset here. The bonus itself stays in
  // upgradeChance_extra until the roll has used it.
  for (int k = 0; k < 3; ++k) ShowBoost(k, false);
  if (SoundController* s = Sound()) s->PlayRegisterCash();
  // Not built yet: UI_Tutorial.UpgradeTutorCompleted() (the upgrade hint of the match's tutorial).

  if (weapon) {
    Show(silahEkrani, false);
    co_await engine::WaitSeconds(kStageSeconds);
    co_await Hammer();
  } else {
    // The armour branch has no wait, so its attempt runs from payment to result in one go.
    PopIn(silahEkrani);
  }

  randomUpgrade = engine::Random::Range(0, 100);
  // The bonus must be added before the next line clears it. It is used up by one attempt, whether
  // that succeeds or fails.
  totalUpgradeChance = upgradeChance + upgradeChance_extra;
  upgradeChance_extra = 0;
  upgrading_ = false;
  // A roll equal to the chance still succeeds: with 60 plus a boost of 10, a roll of 70 passes and
  // 71 fails. On failure the level stays and the price is not returned.
  if (randomUpgrade > totalUpgradeChance) {
    if (SoundController* s = Sound()) s->PlayUpgradeFailed();
    PopIn(upgradeFailedEkrani);
    Show(silahEkrani, false);
    engine::Debug::Log("Upgrade Basarisiz");
    if (weapon) {
      SilahUpgradeBuyControl();
    } else {
      ArmorUpgradeCheck();
    }
    co_return;
  }
  if (SoundController* s = Sound()) s->PlayUpgrade();
  PopIn(upgradeSuccessEkrani);
  Show(silahEkrani, false);
  if (weapon) {
    // Saved before the refresh at the end of this branch, which reads the new level back for the
    // card.
    RaiseLevel(weaponIndex);
    RestartStage();
    // Clears the saved boosts so that ChanceLoad does not bring them back after they helped an
    // upgrade succeed.
    for (int k = 0; k < 3; ++k) SaveManager::SetInt("IncreaseChance" + std::to_string(k), 0);
    SilahUpgradeBuyControl();
  } else {
    const int raised = std::min(level + 1, maxUpgrade);
    SaveManager::SetInt("ArmorSeviye", raised);
    armorValue = ArmorPoints(raised);
    // The points are derived from the level but saved under a key of their own, so the two must
    // always be written together.
    SaveManager::SetInt("ArmorValue", armorValue);
    ArmorUpgradeCheck();
  }
}

// ---- boosts -------------------------------------------------------------------------------------------------

void SilahSecim::ShowBoost(int boost, bool taken) {
  const Screen* buttons[] = {&chanceVideoGO, &chanceVideoGO_1, &chanceVideoGO_2};
  const Screen* marks[] = {&chanceActiveGO, &chanceActiveGO_1, &chanceActiveGO_2};
  Show(*buttons[boost], !taken);
  Show(*marks[boost], taken);
  boostTaken_[boost] = taken;
}

void SilahSecim::TakeBoost(int boost) {
  if (boostTaken_[boost]) return;  // a second reward of one boost adds nothing
  // Raised before the confirmation opens, because that screen prints the bonus. UpgradeEkraniAc
  // also sets gunUpdate, so taking a boost always leads to a weapon attempt.
  upgradeChance_extra += 10;
  ShowBoost(boost, true);
  UpgradeEkraniAc();
  SaveManager::SetInt("IncreaseChance" + std::to_string(boost), 1);
  // Refreshes the card as well, so that its chance label shows the new bonus.
  SilahUpgradeBuyControl();
}

void SilahSecim::ChanceLoad() {
  for (int k = 0; k < 3; ++k) {
    if (SaveManager::GetInt("IncreaseChance" + std::to_string(k)) != 1) continue;
    // Two saved boosts restore a bonus of 20. The value is added rather than assigned, so a second
    // call would count the same boosts again.
    upgradeChance_extra += 10;
    ShowBoost(k, true);
  }
}

void SilahSecim::VideoIzle_Chance() {
  PlayClick();
  KilnAds* ads = KilnAds::Static();
  // A boost already taken starts no video. The bonus itself is added in IncreaseChance, not here.
  if (ads && ads->gostermeyeHazir && !boostTaken_[0]) ads->VideoReklami_Chance();
}

void SilahSecim::VideoIzle_Chance_1() {
  PlayClick();
  KilnAds* ads = KilnAds::Static();
  if (ads && ads->gostermeyeHazir && !boostTaken_[1]) ads->VideoReklami_Chance_1();
}

void SilahSecim::IncreaseChance() {
  TakeBoost(0);
}

void SilahSecim::IncreaseChance_1() {
  TakeBoost(1);
}

void SilahSecim::IncreaseChance_2_GOLD() {
  // Tested before the debit: the same check in TakeBoost would come only after the 50 had been
  // charged.
  if (boostTaken_[2]) return;
  CoinController* wallet = CoinController::Static();
  if (!wallet || !wallet->TryDecreaseDiamond(kGoldBoostPrice)) {
    Show(satisEkraniUpgrade, false);
    PopIn(yetersizGoldEkrani);
    return;
  }
  TakeBoost(2);
}

// ---- video upgrades -----------------------------------------------------------------------------------------

void SilahSecim::FindLastSelectedGun() {
  // This is a position among the primaries, not a weapon index; StartFreeUpgrade adds
  // kFirstPrimary before raising the level.
  lastSelectedGun = SavedPrimary();
  for (std::size_t i = 0; i < gunsForLastSelect.size(); ++i)
    Show(gunsForLastSelect[i], static_cast<int>(i) == lastSelectedGun);
}

void SilahSecim::FreeUpgrade() {
  PlayClick();
  ADSManager* ads = LoadedVideo();
  if (!ads) return;
  // The reward can arrive long after the tap, so the callback holds a Ref and tests it instead of
  // keeping a bare this pointer.
  engine::Ref<SilahSecim> self(this);
  ads->ShowRewarded([self](bool rewarded) {
    SilahSecim* a = self.get();
    // upgrading_ is tested when the reward arrives, since an attempt may have started while the
    // video was playing.
    if (rewarded && a && !a->upgrading_) a->StartRoutine(a->StartFreeUpgrade());
  });
}

// A free upgrade neither pays nor rolls, so it always succeeds. It raises the equipped primary and
// not the weapon on show.
engine::Routine SilahSecim::StartFreeUpgrade() {
  upgrading_ = true;
  FindLastSelectedGun();
  Show(freeUpgradeOffer, false);
  for (const Screen* group : {&smgModels, &rifleModels, &sniperModels}) Show(*group, true);
  Show(silahSahnesi, true);
  co_await engine::WaitSeconds(kStageSeconds);
  co_await Hammer();
  Show(silahSahnesi, false);
  if (SoundController* s = Sound()) s->PlayUpgrade();
  Show(freeUpgradeComplated, true);
  // Comes after the animation, so leaving before its end gives no level. The refresh below needs
  // the saved result.
  RaiseLevel(lastSelectedGun + kFirstPrimary);
  upgrading_ = false;
  SilahUpgradeBuyControl();
}

void SilahSecim::FreeUpgradeAtArsenal() {
  ADSManager* ads = LoadedVideo();
  if (!ads) return;
  engine::Ref<SilahSecim> self(this);
  ads->ShowRewarded([self](bool rewarded) {
    SilahSecim* a = self.get();
    if (rewarded && a && !a->upgrading_) a->StartRoutine(a->StartUpgradeAtArsenal());
  });
}

// The counterpart of StartFreeUpgrade for the weapon on show: again no price and no roll, but it
// ends on the normal success screen.
engine::Routine SilahSecim::StartUpgradeAtArsenal() {
  upgrading_ = true;
  // Copied before the waits, so the level goes to the weapon that was on show when the reward
  // arrived.
  const int weaponIndex = gunIndex;
  Show(silahEkrani, false);
  co_await engine::WaitSeconds(kStageSeconds);
  co_await Hammer();
  upgradeChance_extra = 0;
  if (SoundController* s = Sound()) s->PlayUpgrade();
  PopIn(upgradeSuccessEkrani);
  Show(silahEkrani, false);
  RaiseLevel(weaponIndex);
  RestartStage();
  upgrading_ = false;
  SilahUpgradeBuyControl();
}

// ---- result screens -----------------------------------------------------------------------------------------

void SilahSecim::UpgradeSuccec_OK() {
  // Only changes screens; the result was saved and the card refreshed before this button could be
  // pressed.
  PlayClick();
  PopIn(silahEkrani);
  Show(upgradeSuccessEkrani, false);
}

void SilahSecim::UpgradeFailed_OK() {
  PlayClick();
  PopIn(silahEkrani);
  Show(upgradeFailedEkrani, false);
}
