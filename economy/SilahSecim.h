// The arsenal screen of the main menu: the catalogue of 21 weapons, the weapon on show and its card,
// and the buying, renting and equipping of weapons. It owns the loadout keys every match reads when it
// spawns the player: "EquipSecondary" (pistol, weapon index 0..4), "AnaSilah" (equipped primary,
// primary index = weapon index - 5, 0..15), "AnaSilahSonsuz" (the last equipped primary the player
// owns), "SilahAlindi" + weapon index (owned), "SilahKiralandi" + primary index (rented matches left),
// and the eleven skill keys of the equipped primary.
//
// Callers may rely on:
// - Every screen object, label, bar, button and list entry is touched only when it is set, and every
//   list is read only within its length; the catalogue entry of the weapon on show is read only when
//   gunIndex is inside the catalogue.
// - Saved values that index a table are checked before use: "AnaSilah" and "AnaSilahSonsuz" outside
//   0..15 and "EquipSecondary" outside 0..4 count as 0; "SilahSeviye" + index counts as 0..50 (a
//   larger value as 50, a negative one as 0).
// - SilahUpgradeBuyControl is the one refresh of the weapon on show: the card, the cash label, the
//   buttons and labels of owned, rented and locked weapons, the equipped marks and the loadout summary.
//   Every operation that changes what is shown ends with it.
// - Buying needs the weapon's player level and its price in cash. The confirmation re-checks the
//   balance and debits through the wallet's checked debit; only a debit that went through marks the
//   weapon owned. A short balance then shows the not-enough-cash screen and changes nothing. An exact
//   balance buys and leaves 0. Buying does not equip.
// - Renting is offered for primaries only, also below the weapon's level, and only through a ready
//   rewarded video; Rent() (the video's reward) stores the catalogue's rent count for the primary on
//   show, replacing what was left, and does not equip. With a pistol on show it stores nothing.
// - Equip equips the weapon on show when it is owned or rented: a pistol as "EquipSecondary", a
//   primary as "AnaSilah", and an owned primary also as "AnaSilahSonsuz", so a rented one never
//   becomes the fallback. At the arsenal's start an equipped primary whose rent counter is not above 0
//   falls back to "AnaSilahSonsuz".
// - Static() is the arsenal created last on this client, nullptr once it is gone; gunIndex and the
//   category positions are per client and survive scene loads; the start always shows weapon 5.
// - Upgrades: a paid attempt costs the level's price (cash below level 30, gold from 30) through the
//   wallet's checked debit; a balance short at that moment shows the short screen of the level's
//   currency, pays nothing and rolls nothing. The roll r (0..99) succeeds when r <= base chance + boost
//   points; every roll spends the boost points. At level 50 both attempts do nothing and free upgrades
//   leave the level at 50; no upgrade table is read past level 49. "ArmorSeviye" counts as 0..50.
// - The saved boost flags "IncreaseChance0..2" are cleared only by a successful weapon attempt;
//   ChanceLoad (the start) counts each set flag back in once. A boost is taken at most once per
//   pending attempt; the gold boost pays 50 gold through the checked debit first.
// - The video upgrades (FreeUpgrade, FreeUpgradeAtArsenal) act only on a rewarded video's reward and
//   take no price, no roll, and leave the boost flags alone.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenPlayer.h"
#include "player/WeaponStats.h"

class WeaponCatalogue;

class SilahSecim : public engine::Component {
  ENGINE_NAMED_METHODS(SilahSecim, engine::Component) { DeclareHandlers(t); }

 public:
  using Screen = engine::Ref<engine::GameObject>;
  using Screens = std::vector<Screen>;
  using Text = engine::Ref<ui::Label>;
  using Bar = engine::Ref<ui::ProgressBar>;
  using Toggles = std::vector<engine::Ref<ui::Toggle>>;

  static constexpr int kWeapons = 21;
  static constexpr int kPistols = 5;
  static constexpr int kPrimaries = kWeapons - kPistols;
  static constexpr int kFirstPrimary = kPistols;

  static SilahSecim* Static();

  // ---- per-client state -------------------------------------------------------------------------------
  static thread_local int gunIndex;  // weapon index of the weapon on show
  static thread_local int pistolIndex, smgIndex, rifleIndex, sniperIndex, shotgunIndex;
  static thread_local int totalCoin;  // cash as last read by the arsenal
  static thread_local int totalGold;  // gold as last read by the gold-priced upgrades

  // ---- catalogue ------------------------------------------------------------------------------------------
  std::vector<WeaponStats> weaopanStats;  // by weapon index
  std::vector<int> gunPrices;             // cash prices, by weapon index
  WeaponStats armorStat;
  // Takes the 21 arsenal weapons, their prices and the armour from a catalogue.
  void UseCatalogue(const WeaponCatalogue& catalogue);

  // ---- state of the weapon on show --------------------------------------------------------------------------
  bool silahAlindi = false;
  bool silahKiralik = false;
  int silahSeviye = 0;
  int rentIndex = 0;
  int rentCount = 0;
  int playerLvl = 0;
  int equippedPrimaryIndex = 0;
  int equippedSecondaryIndex = 0;
  bool primaryBolumu = true;
  int maxUpgrade = 50;
  int upgradeChance = 0;
  int upgradeChance_extra = 0;
  int totalUpgradeChance = 0;
  int randomUpgrade = 0;
  int upgradeCostFinal = 0;
  bool gunUpdate = true;
  int armorSeviye = 0;
  int armorValue = 150;
  int lastSelectedGun = 0;
#ifndef NDEBUG
  bool sil = false;  // wipes the whole save store at the arsenal's start (debug builds only)
#endif

  // ---- screens and widgets ----------------------------------------------------------------------------------
  Screen silahEkrani, satisEkrani, satisEkraniUpgrade, yetersizParaEkrani, yetersizGoldEkrani, videoYokEkrani,
      odulAldinEkrani, equipBildirimGo, yetersizGunLvl;
  Text odemeText, yetersizGunLvlText;
  Screen rentButtonGO, buyButtonGO, equipButtonGO, upgradeButtonGO, skinButtonGO;
  engine::Ref<ui::Button> euippedButton;
  Text totalCoinText, buyPriceText, rentCountLabel, rentedText;
  Text invertoryPistol_text, invertoryPrimary_text, pistolLevel_text, primaryLevel_text;
  std::vector<Text> gunLevelText;  // by weapon index

  Screens pistols, smgs, rifles, shotguns, snipers;  // display models by position
  Toggles pistolToggles, smgToggles, rifleToggles, shotgunToggles, sniperToggles;
  Screen pistolTable, smgTable, rifleTable, shotgunTable, sniperTable, armorTable;
  Screen pistolModels, smgModels, rifleModels, shotgunModels, sniperModels;
  Screen gunStatButtons, armorStatButtons;
  Screens equippedTexts;     // by weapon index
  Screens invertoryPistol;   // by pistol
  Screens invertoryPrimary;  // by primary index

  // The upgrade offer on the card.
  Text upgradePriceText, upgradeChanceText;
  Screen upgradeIconPara, upgradeIconParaSoru, upgradeIconAltin, upgradeIconAltinSoru;
  // The upgrade confirmation, the result screens, the armour view, the boosts, the stage.
  Text upgradeOdemeText_Chance, upgradeOdemeText_Cost;
  Screen upgradeSuccessEkrani, upgradeFailedEkrani;
  Text armorText, armorPlusText, armorPriceText;
  Bar armorSlider;
  Screen armorUpgradeButtonGO, upgradeIconParaArmor, upgradeIconAltinArmor;
  Screen chanceVideoGO, chanceVideoGO_1, chanceVideoGO_2;
  Screen chanceActiveGO, chanceActiveGO_1, chanceActiveGO_2;
  Screen silahSahnesi, upgradeMuzzle;
  engine::Ref<ui::TweenPlayer> silahSahnesi_TweenPos;
  Screen freeUpgradeOffer, freeUpgradeComplated;
  Screens gunsForLastSelect;  // by primary index

  // ---- the weapon card ----------------------------------------------------------------------------------------
  Text gunName, damageText, damagePlusText, damageText_Max, mobilityText, mobilityPlusText;
  Bar damageSlider, mobilitySlider, fireRateSlider;
  Text fireRateText, capacityText, reloatTimeText, gunLvlText, gunLvlText_Upgrade;
  std::vector<engine::Ref<ui::Button>> stars, starsUpgrade;  // one star per level
  Screen vampireHitGO, healthRegeneretionGO, criticalChanceGO, criticalBulletGO, armorVampireGO,
      armoregenerationGO, scopeGO, headHunterGO, speedGO, healthKitGO;
  engine::Ref<ui::Grid> skillGrid;

  // ---- selection of the weapon on show ---------------------------------------------------------------------------
  void Glock();
  void USP();
  void P228();
  void DesertEagle();
  void Five_Seven();
  void Mac10();
  void TMP();
  void MP5();
  void UMP();
  void P90();
  void Famas();
  void Galil();
  void AK47();
  void m4A1();
  void SG552();
  void SawedOff();
  void Nova();
  void M4();
  void M1_Garand();
  void AWP();
  void Barret();

  // ---- category toggles and tabs ----------------------------------------------------------------------------------
  void UITogglePistol();
  void UIToggleSMG();
  void UIToggleRIFLE();
  void UIToggleSHOTGUN();
  void UIToggleSNIPER();
  void PistolPanel();
  void SmgPanel();
  void RiflePanel();
  void SniperPanel();
  void ShotgunPanel();
  void ArmorPanel();

  // ---- the refresh, buying, renting, equipping ------------------------------------------------------------------
  void SilahUpgradeBuyControl();
  void SatisEkraniAcBuy();
  void Buy();
  void SatisEkraniKapa();
  void VideoIzle_Rent();
  void Rent();
  void RentControl();
  void Equip();
  void SkillUpdate();
  void EquippedTextUpdate();
  void InvertoryUpdate();
  void GunLvlTextUpdate();
  void VideoIzle();
  void SpinUpdate();
  void GunUpgradeReset();

  // ---- the card (called in this order by the refresh) ----------------------------------------------------------
  void StatsPlusUpdate();
  void StarDuzenle();
  void StatDuzenle();
  void SkillInfoUpdate();

  // ---- upgrades ---------------------------------------------------------------------------------------------------
  void UpgradeEkraniAc();
  void Upgrade();
  void ArmorUpgradeEkraniAc();
  void ArmorUpgradeCheck();
  void ChanceLoad();
  void VideoIzle_Chance();
  void VideoIzle_Chance_1();
  void IncreaseChance_2_GOLD();
  void FreeUpgradeAtArsenal();
  void UpgradeSuccec_OK();
  void UpgradeFailed_OK();
  // Rewards of the upgrade videos: a free upgrade (after a second video of its own) and the two chance
  // boosts.
  void FreeUpgrade();
  void IncreaseChance();
  void IncreaseChance_1();
  void FindLastSelectedGun();
  engine::Routine TryUpgrade();
  engine::Routine StartFreeUpgrade();
  engine::Routine StartUpgradeAtArsenal();
  // True while an attempt or a video upgrade animates.
  bool upgrading() const {
    return upgrading_;
  }
  // The armour's chance and points at armour level `level` (0..50).
  int ArmorChance(int level) const;
  int ArmorPoints(int level) const;
  static int SavedArmorLevel();

  // ---- checked reads of the saved keys ----------------------------------------------------------------------------
  static int SavedPrimary();
  static int SavedFallbackPrimary();
  static int SavedSecondary();
  static int SavedLevel(int weaponIndex);
  // The catalogue entry, or nullptr outside the catalogue.
  const WeaponStats* Entry(int weaponIndex) const;

  void Awake() override;
  void Start() override;

 private:
  struct Category {
    Screens SilahSecim::*models;
    Toggles SilahSecim::*toggles;
    int first;  // weapon index of position 0
    int count;
  };
  static const Category& CategoryOf(int weaponIndex);
  // The category's position field (per client, so looked up on the calling thread).
  static int& PositionOf(const Category& category);
  static void DeclareHandlers(engine::MethodTable& t);

  static void Show(const Screen& screen, bool shown);
  static void PopIn(const Screen& screen);
  static void SetText(const Text& label, const std::string& text);
  static void PlayClick();

  void Select(int weaponIndex);
  void ApplyToggles(const Category& category);
  void OpenTab(bool primary, const Screen& table, const Screen& models, bool armour);
  void UpgradeOffer(const WeaponStats& entry);
  bool OwnedOrRented() const;
  int Price(int weaponIndex) const;

  // Upgrades.
  void TakeBoost(int boost);
  void ShowBoost(int boost, bool taken);
  engine::Routine Hammer();
  void RestartStage();
  void RaiseLevel(int weaponIndex);
  bool boostTaken_[3] = {false, false, false};
  bool upgrading_ = false;
};
