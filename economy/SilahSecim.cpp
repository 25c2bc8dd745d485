// The arsenal's statics, start, handler table, saved-key reads and screen helpers.
#include "economy/SilahSecim.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"
#include "platform/ui/TweenScale.h"
#include "player/WeaponCatalogue.h"

// Weapon indices 0 to 4 are the pistols, so 5 is the first primary.
thread_local int SilahSecim::gunIndex = 5;
thread_local int SilahSecim::pistolIndex = 0;
thread_local int SilahSecim::smgIndex = 0;
thread_local int SilahSecim::rifleIndex = 0;
thread_local int SilahSecim::sniperIndex = 0;
thread_local int SilahSecim::shotgunIndex = 0;
thread_local int SilahSecim::totalCoin = 0;
thread_local int SilahSecim::totalGold = 0;

SilahSecim* SilahSecim::Static() {
  return LastWoken<SilahSecim>::Get();
}

void SilahSecim::Awake() {
  // Registered in Awake so that Static() already finds the arsenal when its own Start runs.
  LastWoken<SilahSecim>::Set(this);
}

void SilahSecim::UseCatalogue(const WeaponCatalogue& catalogue) {
  const auto& all = catalogue.weapons();
  // Takes at most kWeapons entries. A shorter catalogue gives a shorter list, which is why Entry
  // checks against the list's real length and not against kWeapons.
  weaopanStats.assign(all.begin(), all.begin() + std::min<std::size_t>(all.size(), kWeapons));
  gunPrices = catalogue.gunPrices();
  armorStat = catalogue.armor();
}

void SilahSecim::Start() {
  playerLvl = SaveManager::GetInt("PlayerLVL", 1);
  totalCoin = SaveManager::GetInt("TotalCoin");
#ifndef NDEBUG
  if (sil) SaveManager::DeleteAll();
#endif
  SilahUpgradeBuyControl();
  // Weapons 0 and 5 are the first pistol and the first primary, granted again at every start. They
  // are also what the checked reads fall back to: secondary 0 is weapon 0 and primary 0 is weapon
  // 0 + 5, so a bad saved value still leads to an owned weapon.
  SaveManager::SetInt("SilahAlindi0", 1);
  SaveManager::SetInt("SilahAlindi5", 1);
  silahSeviye = SavedLevel(gunIndex);
  // The stage opens on the SMG models to match the Mac10 selection that follows; the other groups
  // are hidden so that only one is on show.
  Show(smgModels, true);
  for (const Screen* group : {&pistolModels, &rifleModels, &shotgunModels, &sniperModels})
    Show(*group, false);
  Mac10();
  RentControl();
  EquippedTextUpdate();
  InvertoryUpdate();
  GunLvlTextUpdate();
  SkillUpdate();
  ChanceLoad();
  // The refresh comes last, after RentControl and ChanceLoad, so the card is drawn from the state
  // they leave behind.
  SilahUpgradeBuyControl();
}

// ---- checked reads ------------------------------------------------------------------------------------------

namespace {
// Falls back to 0 instead of clamping, since a bad index says nothing about its nearest neighbour:
// with count 16, a saved 15 stays 15 but 16 becomes 0.
int InRangeOrZero(int value, int count) {
  return value >= 0 && value < count ? value : 0;
}
}  // namespace

// The result is a primary index. Add kFirstPrimary before using it with Entry, Price or
// SavedLevel: primary 3 is weapon 8.
int SilahSecim::SavedPrimary() {
  return InRangeOrZero(SaveManager::GetInt("AnaSilah"), kPrimaries);
}

int SilahSecim::SavedFallbackPrimary() {
  return InRangeOrZero(SaveManager::GetInt("AnaSilahSonsuz"), kPrimaries);
}

// Pistols start at weapon 0, so this value is a weapon index as it stands.
int SilahSecim::SavedSecondary() {
  return InRangeOrZero(SaveManager::GetInt("EquipSecondary"), kPistols);
}

// A level is a quantity and not a choice, so it is clamped: 73 counts as 50 and -2 as 0. The top
// value is one past the last upgrade step, so callers must test for the maximum before using the
// level as an index into an upgrade table.
int SilahSecim::SavedLevel(int weaponIndex) {
  return std::clamp(SaveManager::GetInt("SilahSeviye" + std::to_string(weaponIndex)), 0,
                    WeaponStats::kLevels);
}

const WeaponStats* SilahSecim::Entry(int weaponIndex) const {
  // The negative test has to come first, because the cast would turn -1 into a huge index. The
  // returned pointer refers into weaopanStats and is valid only until UseCatalogue refills that
  // list.
  if (weaponIndex < 0 || static_cast<std::size_t>(weaponIndex) >= weaopanStats.size()) return nullptr;
  return &weaopanStats[static_cast<std::size_t>(weaponIndex)];
}

int SilahSecim::Price(int weaponIndex) const {
  // Checked against the price list's own length, which UseCatalogue copies whole and so may differ
  // from the weapon list's. An index with no price gives 0, the same as a price of 0, so callers
  // must check the weapon itself separately.
  if (weaponIndex < 0 || static_cast<std::size_t>(weaponIndex) >= gunPrices.size()) return 0;
  return gunPrices[static_cast<std::size_t>(weaponIndex)];
}

// ---- helpers ------------------------------------------------------------------------------------------------

void SilahSecim::Show(const Screen& screen, bool shown) {
  // An unset reference is skipped here and in the helpers below, so callers can pass widgets that
  // a scene leaves out.
  if (engine::GameObject* go = screen.get()) go->SetActive(shown);
}

void SilahSecim::PopIn(const Screen& screen) {
  if (engine::GameObject* go = screen.get()) ui::TweenScale::PopIn(*go);
}

void SilahSecim::SetText(const Text& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->setText(text);
}

void SilahSecim::PlayClick() {
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
}

// Runs from the class's ENGINE_NAMED_METHODS body. The compiler checks the member pointers but not
// the strings, so a misspelt name still builds and the handler is then not found under the
// intended one. When renaming a method, treat its string as a separate decision. IncreaseChance
// and IncreaseChance_1, the boost rewards, are not in the table, while the video rewards Rent and
// FreeUpgrade are.
void SilahSecim::DeclareHandlers(engine::MethodTable& t) {
  using S = SilahSecim;
  t.Add("Glock", &S::Glock);
  t.Add("USP", &S::USP);
  t.Add("P228", &S::P228);
  t.Add("DesertEagle", &S::DesertEagle);
  t.Add("Five_Seven", &S::Five_Seven);
  t.Add("Mac10", &S::Mac10);
  t.Add("TMP", &S::TMP);
  t.Add("MP5", &S::MP5);
  t.Add("UMP", &S::UMP);
  t.Add("P90", &S::P90);
  t.Add("Famas", &S::Famas);
  t.Add("Galil", &S::Galil);
  t.Add("AK47", &S::AK47);
  t.Add("m4A1", &S::m4A1);
  t.Add("SG552", &S::SG552);
  t.Add("SawedOff", &S::SawedOff);
  t.Add("Nova", &S::Nova);
  t.Add("M4", &S::M4);
  t.Add("M1_Garand", &S::M1_Garand);
  t.Add("AWP", &S::AWP);
  t.Add("Barret", &S::Barret);
  t.Add("UITogglePistol", &S::UITogglePistol);
  t.Add("UIToggleSMG", &S::UIToggleSMG);
  t.Add("UIToggleRIFLE", &S::UIToggleRIFLE);
  t.Add("UIToggleSHOTGUN", &S::UIToggleSHOTGUN);
  t.Add("UIToggleSNIPER", &S::UIToggleSNIPER);
  t.Add("PistolPanel", &S::PistolPanel);
  t.Add("SmgPanel", &S::SmgPanel);
  t.Add("RiflePanel", &S::RiflePanel);
  t.Add("SniperPanel", &S::SniperPanel);
  t.Add("ShotgunPanel", &S::ShotgunPanel);
  t.Add("ArmorPanel", &S::ArmorPanel);
  t.Add("SilahUpgradeBuyControl", &S::SilahUpgradeBuyControl);
  t.Add("SatisEkraniAcBuy", &S::SatisEkraniAcBuy);
  t.Add("Buy", &S::Buy);
  t.Add("SatisEkraniKapa", &S::SatisEkraniKapa);
  t.Add("VideoIzle_Rent", &S::VideoIzle_Rent);
  t.Add("Rent", &S::Rent);
  t.Add("Equip", &S::Equip);
  t.Add("VideoIzle", &S::VideoIzle);
  t.Add("SpinUpdate", &S::SpinUpdate);
  t.Add("GunUpgradeReset", &S::GunUpgradeReset);
  t.Add("UpgradeEkraniAc", &S::UpgradeEkraniAc);
  t.Add("Upgrade", &S::Upgrade);
  t.Add("ArmorUpgradeEkraniAc", &S::ArmorUpgradeEkraniAc);
  t.Add("ArmorUpgradeCheck", &S::ArmorUpgradeCheck);
  t.Add("VideoIzle_Chance", &S::VideoIzle_Chance);
  t.Add("VideoIzle_Chance_1", &S::VideoIzle_Chance_1);
  t.Add("IncreaseChance_2_GOLD", &S::IncreaseChance_2_GOLD);
  t.Add("FreeUpgradeAtArsenal", &S::FreeUpgradeAtArsenal);
  t.Add("FreeUpgrade", &S::FreeUpgrade);
  t.Add("UpgradeSuccec_OK", &S::UpgradeSuccec_OK);
  t.Add("UpgradeFailed_OK", &S::UpgradeFailed_OK);
}
