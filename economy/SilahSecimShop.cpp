// The arsenal's refresh, buying, renting and equipping, and the loadout it shows.
#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "economy/SilahSecim.h"
#include "platform/engine/Debug.h"
#include "platform/ui/NumberFormat.h"
#include "services/KilnAds.h"

namespace {

// Builds the save key of one weapon: "SilahAlindi" and 12 give "SilahAlindi12".
std::string Key(const char* name, int index) {
  return name + std::to_string(index);
}

bool Owned(int weaponIndex) {
  return SaveManager::GetInt(Key("SilahAlindi", weaponIndex)) != 0;
}

// Takes a position counted from the first primary, not a weapon index, so callers subtract
// kFirstPrimary first.
int RentLeft(int primaryIndex) {
  return SaveManager::GetInt(Key("SilahKiralandi", primaryIndex));
}

// The facade when a rewarded video can be offered now.
KilnAds* ReadyVideo() {
  KilnAds* ads = KilnAds::Static();
  return ads && ads->gostermeyeHazir ? ads : nullptr;
}

// The skill keys whose set flag is also logged as "<key> aktif".
bool LoggedSkill(const std::string& key) {
  // Affects the log alone; SkillUpdate saves these three flags like the others.
  return key != "armorRegenenerationSkill" && key != "zoomSkill" && key != "speedMoveSkill";
}

}  // namespace

// ---- the refresh --------------------------------------------------------------------------------------------

void SilahSecim::SilahUpgradeBuyControl() {
  // Redraws the whole weapon card from the save, so anything that changes a level, an ownership, a
  // rent or the equipped weapon must save first and call this afterwards.
  StatsPlusUpdate();
  StarDuzenle();
  StatDuzenle();

  totalCoin = SaveManager::GetInt("TotalCoin");
  SetText(totalCoinText, std::to_string(totalCoin));

  const bool pistol = gunIndex < kPistols;
  silahAlindi = Owned(gunIndex);
  // Cleared first because the branch below runs for primaries only; otherwise a pistol would
  // inherit the rented state of the weapon shown before it. rentIndex does keep its old value for
  // a pistol.
  silahKiralik = false;
  if (!pistol) {
    rentIndex = gunIndex - kFirstPrimary;
    silahKiralik = RentLeft(rentIndex) > 0;
  }
  silahSeviye = SavedLevel(gunIndex);
  const WeaponStats* entry = Entry(gunIndex);

  if (silahAlindi || silahKiralik) {
    Show(rentButtonGO, false);
    Show(buyButtonGO, false);
    Show(equipButtonGO, true);
    Show(yetersizGunLvl, false);
    // Without an entry there is no price or chance to offer, so the case is treated like the top
    // level.
    if (silahSeviye >= maxUpgrade || !entry) {
      Show(upgradeButtonGO, false);
      SetText(upgradePriceText, "");
      SetText(upgradeChanceText, "");
    } else {
      Show(upgradeButtonGO, true);
      // Besides filling the labels, this sets upgradeChance, which the confirmation screen shows
      // and TryUpgrade later rolls against.
      UpgradeOffer(*entry);
    }
    // Comes after the upgrade branch on purpose: hiding the button here overrides the Show above,
    // so no upgrade is offered while rented games remain.
    if (silahKiralik) {
      Show(upgradeButtonGO, false);
      rentCount = RentLeft(rentIndex);
      SetText(rentedText,
              "-RENTED- \nRemaining [7AE52CFF]" + std::to_string(rentCount) + "[-] Game[F3C344FF]s[-]");
    } else {
      SetText(rentedText, "");
    }
    Show(skinButtonGO, false);
    // The saved primary is a position among the primaries, so the offset turns it into a weapon
    // index comparable with gunIndex.
    const int equipped = primaryBolumu ? SavedPrimary() + kFirstPrimary : SavedSecondary();
    // The equip button is greyed out for the weapon that is already equipped.
    if (ui::Button* b = euippedButton.get()) b->setIsEnabled(gunIndex != equipped);
  } else {
    const int level = entry ? entry->level : 0;
    SetText(rentCountLabel, "FOR [7AE52CFF]" + std::to_string(entry ? entry->rentCount : 0) + "[-] TIMES");
    // Renting grants matches to primaries only, so a pistol offers no rent.
    Show(rentButtonGO, !pistol);
    Show(buyButtonGO, true);
    ui::Button* buy = buyButtonGO ? buyButtonGO->GetComponent<ui::Button>() : nullptr;
    // Reaching the level is enough: with a required level of 10, a player at 9 is locked and one
    // at 10 is not. The buy button stays visible either way and is only disabled.
    const bool locked = playerLvl < level;
    if (buy) buy->setIsEnabled(!locked);
    Show(yetersizGunLvl, locked);
    if (locked) SetText(yetersizGunLvlText, "LVL " + std::to_string(level));
    Show(upgradeButtonGO, false);
    Show(equipButtonGO, false);
    SetText(buyPriceText, ui::NumberFormat::Grouped(Price(gunIndex)));
    SetText(rentedText, "");
    Show(skinButtonGO, false);
  }
  // Both run for owned and unowned weapons alike, because they describe the saved loadout and not
  // the weapon on show.
  EquippedTextUpdate();
  InvertoryUpdate();
}

void SilahSecim::UpgradeOffer(const WeaponStats& entry) {
  const auto level = static_cast<std::size_t>(silahSeviye);
  // A level past the end of the table gives a cost of 0 instead of reading outside it.
  const int cost = level < entry.upgradeCost.size() ? entry.upgradeCost[level] : 0;
  SetText(upgradePriceText, ui::NumberFormat::Grouped(cost));
  upgradeChance = level < entry.upgradeChance.size() ? entry.upgradeChance[level] : 0;
  // Must agree with kGoldFrom in the upgrade code, which picks the currency that is really
  // charged: level 29 shows the cash icons and level 30 the gold ones.
  const bool gold = silahSeviye >= 30;
  Show(upgradeIconPara, !gold);
  Show(upgradeIconParaSoru, !gold);
  Show(upgradeIconAltin, gold);
  Show(upgradeIconAltinSoru, gold);
  std::string text = "[7AE52CFF]" + std::to_string(upgradeChance) + "%[-]";
  // The boost is shown as a separate part: a chance of 60 with a boost of 10 reads "60% +10%" in
  // two colours.
  if (upgradeChance_extra > 0) text += "[DB06F9FF] +" + std::to_string(upgradeChance_extra) + "%[-]";
  SetText(upgradeChanceText, text);
}

// ---- buying -------------------------------------------------------------------------------------------------

void SilahSecim::SatisEkraniAcBuy() {
  // Only picks the screen to open: the confirmation or the one for too little cash. Nothing is
  // charged until Buy, and the arsenal screen is hidden in both cases.
  PlayClick();
  totalCoin = SaveManager::GetInt("TotalCoin");
  const int price = Price(gunIndex);
  if (totalCoin < price) {
    PopIn(yetersizParaEkrani);
  } else {
    SetText(odemeText,
            "ARE YOU SURE TO BUY ? \nCOST : [FFF700FF] " + ui::NumberFormat::Grouped(price) + "[-] CASH !");
    PopIn(satisEkrani);
  }
  Show(silahEkrani, false);
}

void SilahSecim::Buy() {
  const WeaponStats* entry = Entry(gunIndex);
  // The ownership test keeps a second confirmation from charging for a weapon that was already
  // bought.
  if (!entry || Owned(gunIndex)) return;
  // Checked again here, so the level rule does not depend on the disabled button alone.
  if (playerLvl < entry->level) {
    engine::Debug::LogWarning("Buy: " + entry->name + " needs level " + std::to_string(entry->level));
    return;
  }
  CoinController* wallet = CoinController::Static();
  // The balance may have changed since the confirmation opened: the checked debit decides.
  if (!wallet || !wallet->TryDecreaseGold(Price(gunIndex))) {
    if (!wallet) engine::Debug::LogWarning("Buy: no wallet");
    SpinUpdate();  // the cash label shows what the store holds now
    Show(satisEkrani, false);
    PopIn(yetersizParaEkrani);
    return;
  }
  // From here on the price has been paid; the earlier returns leave both the balance and the
  // ownership as they were.
  if (SoundController* sound = SoundController::Static()) sound->PlayRegisterCash();
  Show(equipBildirimGo, true);
  // Has to be written before the closing refresh, which reads this key to swap the buy button for
  // the equip button.
  SaveManager::SetInt(Key("SilahAlindi", gunIndex), 1);
  PopIn(silahEkrani);
  Show(satisEkrani, false);
  Show(yetersizParaEkrani, false);
  SilahUpgradeBuyControl();
}

// One way back for every dialog: it restores the arsenal and hides all six, whichever was open.
void SilahSecim::SatisEkraniKapa() {
  PlayClick();
  PopIn(silahEkrani);
  for (const Screen* s : {&satisEkrani, &satisEkraniUpgrade, &yetersizParaEkrani, &yetersizGoldEkrani,
                          &videoYokEkrani, &odulAldinEkrani})
    Show(*s, false);
}

// ---- renting ------------------------------------------------------------------------------------------------

void SilahSecim::VideoIzle_Rent() {
  PlayClick();
  // Only starts the video; the rented games are granted in Rent. With no video ready, the notice
  // replaces the screen for too little cash.
  if (KilnAds* ads = ReadyVideo()) {
    ads->VideoReklami_Rent();
    Show(silahEkrani, true);
  } else {
    Show(videoYokEkrani, true);
    Show(yetersizParaEkrani, false);
  }
}

void SilahSecim::Rent() {
  Show(equipBildirimGo, true);
  const WeaponStats* entry = Entry(gunIndex);
  const int count = entry ? entry->rentCount : 0;
  engine::Debug::Log("rentCount :" + std::to_string(count));
  // The count replaces what was left instead of adding to it: with 2 games remaining and a
  // rentCount of 5, the save holds 5. Pistols have no rent key and are skipped.
  if (entry && gunIndex >= kFirstPrimary)
    SaveManager::SetInt(Key("SilahKiralandi", gunIndex - kFirstPrimary), count);
  SilahUpgradeBuyControl();
}

void SilahSecim::RentControl() {
  // Here equippedPrimaryIndex holds the bare position, which is what RentLeft expects.
  // SkillUpdate, EquippedTextUpdate and InvertoryUpdate store the same field with kFirstPrimary
  // added, so it should not be read across methods without setting it again.
  equippedPrimaryIndex = SavedPrimary();
  // Once no rented games are left, the saved fallback becomes the primary. The test looks at the
  // rent only, so an owned primary without a rent takes this path as well.
  if (RentLeft(equippedPrimaryIndex) <= 0) SaveManager::SetInt("AnaSilah", SavedFallbackPrimary());
}

// ---- equipping ----------------------------------------------------------------------------------------------

bool SilahSecim::OwnedOrRented() const {
  if (!Entry(gunIndex)) return false;
  if (Owned(gunIndex)) return true;
  // The first test keeps a pistol from producing a negative position in the rent key.
  return gunIndex >= kFirstPrimary && RentLeft(gunIndex - kFirstPrimary) > 0;
}

void SilahSecim::Equip() {
  // A weapon the player neither owns nor rents is never equipped (its button is hidden then).
  if (!OwnedOrRented()) return;
  if (SoundController* sound = SoundController::Static()) sound->PlayEquip();
  Show(equipBildirimGo, false);
  if (gunIndex < kPistols) {
    SaveManager::SetInt("EquipSecondary", gunIndex);
  } else {
    const int p = gunIndex - kFirstPrimary;
    // The second key is written for owned weapons only, so equipping a rented one leaves the last
    // owned primary on record. A later purchase of the rented weapon reaches this key only when it
    // is equipped again.
    if (Owned(gunIndex)) SaveManager::SetInt("AnaSilahSonsuz", p);
    SaveManager::SetInt("AnaSilah", p);
  }
  // Must follow the saves above, because it reads the primary back from the store.
  SkillUpdate();
  SilahUpgradeBuyControl();
}

void SilahSecim::SkillUpdate() {
  equippedPrimaryIndex = SavedPrimary() + kFirstPrimary;
  if (const WeaponStats* entry = Entry(equippedPrimaryIndex)) {
    for (const std::string& key : WeaponStats::SkillNames()) {
      const bool set = entry->Skill(key);
      // Zeros are written too; otherwise the skills of the previous primary would stay on after a
      // change of weapon. Only the primary's skills are stored, so equipping a pistol writes the
      // same values again.
      SaveManager::SetInt(key, set ? 1 : 0);
      if (set && LoggedSkill(key)) engine::Debug::Log(key + " aktif");
    }
  }
  if (ui::Grid* grid = skillGrid.get()) grid->Reposition();
}

void SilahSecim::EquippedTextUpdate() {
  // Holds a weapon index in both cases, since equippedTexts is numbered across all weapons,
  // pistols first.
  int marked = 0;
  if (primaryBolumu) {
    equippedPrimaryIndex = SavedPrimary() + kFirstPrimary;
    marked = equippedPrimaryIndex;
  } else {
    equippedSecondaryIndex = SavedSecondary();
    marked = equippedSecondaryIndex;
  }
  for (std::size_t i = 0; i < equippedTexts.size(); ++i)
    Show(equippedTexts[i], static_cast<int>(i) == marked);
}

// Fills both halves of the loadout whatever tab is open. If an equipped index has no entry, the
// name label keeps its old text while the level and the pictures are still updated.
void SilahSecim::InvertoryUpdate() {
  equippedSecondaryIndex = SavedSecondary();
  if (const WeaponStats* pistol = Entry(equippedSecondaryIndex)) SetText(invertoryPistol_text, pistol->name);
  SetText(pistolLevel_text, std::to_string(SavedLevel(equippedSecondaryIndex)));
  for (std::size_t i = 0; i < invertoryPistol.size(); ++i)
    Show(invertoryPistol[i], static_cast<int>(i) == equippedSecondaryIndex);

  equippedPrimaryIndex = SavedPrimary() + kFirstPrimary;
  if (const WeaponStats* primary = Entry(equippedPrimaryIndex)) SetText(invertoryPrimary_text, primary->name);
  SetText(primaryLevel_text, std::to_string(SavedLevel(equippedPrimaryIndex)));
  // This list starts at the first primary, so its element 0 stands for weapon kFirstPrimary; the
  // line below adds the offset before comparing.
  for (std::size_t i = 0; i < invertoryPrimary.size(); ++i)
    Show(invertoryPrimary[i], static_cast<int>(i) + kFirstPrimary == equippedPrimaryIndex);
}

void SilahSecim::GunLvlTextUpdate() {
  // The label's position is taken as the weapon index, so the list must follow the catalogue
  // order. Labels of unlocked weapons and of missing entries are blanked.
  for (std::size_t i = 0; i < gunLevelText.size(); ++i) {
    const WeaponStats* entry = Entry(static_cast<int>(i));
    const bool locked = entry && playerLvl < entry->level;
    SetText(gunLevelText[i], locked ? "LEVEL " + std::to_string(entry->level) : "");
  }
}

// ---- cash -------------------------------------------------------------------------------------------------

void SilahSecim::VideoIzle() {
  PlayClick();
  // No cash is added here; the call only starts the video.
  if (KilnAds* ads = ReadyVideo()) {
    ads->ShowForGold(0);
    Show(silahEkrani, true);
  } else {
    Show(videoYokEkrani, true);
    Show(yetersizParaEkrani, false);
  }
}

void SilahSecim::SpinUpdate() {
  // Re-reads the cash alone, without the full card refresh; Buy uses it when the debit is refused.
  totalCoin = SaveManager::GetInt("TotalCoin");
  SetText(totalCoinText, std::to_string(totalCoin));
}

void SilahSecim::GunUpgradeReset() {
  SilahUpgradeBuyControl();
}
