// Builds the wallet and the arsenal of the menu scene: what the editor placed for them, written in
// code. Part of the menu scene (MenuSceneBuilder).
//
// Build creates, inside the caller's construction scope:
// - "CoinController": the wallet, with its cash and gold labels "TotalCoin" and "TotalGold", the
//   sparkles "CashSparkle" and "GoldSparkle" (disabled) and the bursts "CashBurst" and "GoldBurst"
//   (inactive objects with a particle system);
// - "Arsenal": the arsenal (SilahSecim) on the given catalogue, with
//   - "SilahEkrani", the weapon screen (shown, with a scale tween): the card ("Card": labels, the
//     three bars, "Stars" of 50 star buttons, "Skills", a grid of the ten skill icons), the buttons
//     "RentButton" (with its video label "Info"), "BuyButton", "EquipButton", "UpgradeButton",
//     "SkinButton", "CashVideoButton" and "CaseButton" (the skin-case video, with "Info"), the status
//     loop of the video buttons (VideoAdsController) on the screen itself,
//     the cash label, price and rent labels, the upgrade offer's labels and icons, the level-lock
//     marker "LevelLock" with its label, the equip notice "EquipNotice" (hidden), the tab buttons
//     under "Tabs", the stat button groups, the loadout summary "Inventory", and one table per
//     category ("PistolTable" ... "SniperTable", "ArmorTable"; only the SMG table shown) whose items
//     carry the category's toggle (one group per table, the first item on), a button bound to the
//     weapon's selection operation, the weapon's level-lock label "Level" and its "Equipped" mark;
//   - the dialogs (hidden): "SatisEkrani" (buy confirmation with "OdemeText", "Confirm" bound to Buy
//     and "Close"), "SatisEkraniUpgrade" (with its own 50 stars and the chance buttons
//     "ChanceButton", "ChanceButton1" and "ChanceButton2", each with "Info"), "YetersizParaEkrani",
//     "YetersizGoldEkrani", "VideoYokEkrani", "OdulAldinEkrani", each with a "Close" button bound to
//     SatisEkraniKapa and a scale tween;
//   - "Stage": the model groups "PistolModels" ... "SniperModels", each holding one model per weapon
//     named after it, with its own shared material and the rim glow (UpgradeMaterialEffect);
//   - the upgrade screens "UpgradeSuccessEkrani", "UpgradeFailedEkrani" (each with "OK"), the
//     menu's free-upgrade objects "FreeUpgradeOffer", "FreeUpgradeComplated", "GunsForLastSelect";
//   - "SkinSistemi": the skin screen "SkinEkrani" (22 skin buttons with their "Lock", "DefaultSkin",
//     "ApplySkin", "OpenBox", "Back") and the case screen "CaseEkrani" ("CaseClosed" with the case's
//     scale animation, "CaseOpened" with "GelenSkin" and "Get", "OpenCaseGold", "VideoIzle_Case",
//     "Close"), on the weapon models' materials.
// Buttons call the arsenal's handlers by name. Nothing here throws.
#pragma once

namespace engine {
class Engine;
}

class CoinController;
class SilahSecim;
class WeaponCatalogue;

class MenuEconomyBuilder {
 public:
  static constexpr int kStars = 50;

  struct Built {
    CoinController* wallet = nullptr;
    SilahSecim* arsenal = nullptr;
  };
  static Built Build(engine::Engine& engine, const WeaponCatalogue& catalogue);
};
