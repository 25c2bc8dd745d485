// The arsenal's choice of the weapon on show: the 21 selection operations, the category toggles and
// the category tabs.
#include <algorithm>
#include <initializer_list>

#include "core/save/SaveManager.h"
#include "economy/SilahSecim.h"

// Returns the first category whose end lies above the index, which works only while the rows are
// sorted and leave no gaps. Index 12 passes the ends 5 and 10 and stops at the rifles, which end
// at 15. A negative index gives the pistols, and one past the last row gives the snipers.
const SilahSecim::Category& SilahSecim::CategoryOf(int weaponIndex) {
  // The rows hold pointers to members rather than the lists themselves, so one static table serves
  // any instance; callers apply them with this->*.
  static const Category kCategories[] = {
      {&SilahSecim::pistols, &SilahSecim::pistolToggles, 0, 5},
      {&SilahSecim::smgs, &SilahSecim::smgToggles, 5, 5},
      {&SilahSecim::rifles, &SilahSecim::rifleToggles, 10, 5},
      {&SilahSecim::shotguns, &SilahSecim::shotgunToggles, 15, 3},
      {&SilahSecim::snipers, &SilahSecim::sniperToggles, 18, 3},
  };
  for (const Category& c : kCategories) {
    if (weaponIndex < c.first + c.count) return c;
  }
  return kCategories[4];
}

// Selects by the category's first index, so these cases must match the first column of
// kCategories. The reference lets Select write the position straight into the matching field.
int& SilahSecim::PositionOf(const Category& category) {
  switch (category.first) {
    case 0: return pistolIndex;
    case 5: return smgIndex;
    case 10: return rifleIndex;
    case 15: return shotgunIndex;
    default: return sniperIndex;
  }
}

// Every weapon button ends up here. Select(12) finds the rifles, which start at 10, stores
// position 2 in rifleIndex and shows model 2 of that list alone. gunIndex has to be set before the
// closing refresh, which reads it to decide what the card shows.
void SilahSecim::Select(int weaponIndex) {
  Show(equipBildirimGo, false);
  PlayClick();
  gunIndex = weaponIndex;
  const Category& category = CategoryOf(weaponIndex);
  const int position = weaponIndex - category.first;
  PositionOf(category) = position;
  const Screens& models = this->*category.models;
  for (std::size_t i = 0; i < models.size(); ++i) Show(models[i], static_cast<int>(i) == position);
  // Pistols start at 0, so the position saved here equals the weapon index. This key records the
  // pistol last viewed; Equip saves the equipped one under another key.
  if (weaponIndex < kPistols) SaveManager::SetInt("YedekSilah", position);
  SilahUpgradeBuyControl();
}

void SilahSecim::Glock() {
  Select(0);
}
void SilahSecim::USP() {
  Select(1);
}
void SilahSecim::P228() {
  Select(2);
}
void SilahSecim::DesertEagle() {
  Select(3);
}
void SilahSecim::Five_Seven() {
  Select(4);
}
void SilahSecim::Mac10() {
  Select(5);
}
void SilahSecim::TMP() {
  Select(6);
}
void SilahSecim::MP5() {
  Select(7);
}
void SilahSecim::UMP() {
  Select(8);
}
void SilahSecim::P90() {
  Select(9);
}
void SilahSecim::Famas() {
  Select(10);
}
void SilahSecim::Galil() {
  Select(11);
}
void SilahSecim::AK47() {
  Select(12);
}
void SilahSecim::m4A1() {
  Select(13);
}
void SilahSecim::SG552() {
  Select(14);
}
void SilahSecim::SawedOff() {
  Select(15);
}
void SilahSecim::Nova() {
  Select(16);
}
void SilahSecim::M4() {
  Select(17);
}
void SilahSecim::M1_Garand() {
  Select(18);
}
void SilahSecim::AWP() {
  Select(19);
}
void SilahSecim::Barret() {
  Select(20);
}

// ---- toggles ------------------------------------------------------------------------------------------------

void SilahSecim::ApplyToggles(const Category& category) {
  // Unlike Select, this neither plays the click nor refreshes the card; the panel methods get both
  // from the OpenTab call that follows.
  Show(equipBildirimGo, false);
  const Toggles& toggles = this->*category.toggles;
  const Screens& models = this->*category.models;
  // Only the category's own positions: a longer toggle row never moves gunIndex out of the category.
  const std::size_t n = std::min<std::size_t>(toggles.size(), static_cast<std::size_t>(category.count));
  for (std::size_t i = 0; i < n; ++i) {
    const ui::Toggle* toggle = toggles[i].get();
    // A missing toggle counts as off, so its model is hidden.
    const bool on = toggle && toggle->isOn();
    if (i < models.size()) Show(models[i], on);
    // If several toggles are on, the last one wins; if none is on, gunIndex keeps its earlier
    // value. It is set even where the model list is too short to have a model for that position.
    if (on) gunIndex = category.first + static_cast<int>(i);
  }
}

// Any index inside a category would find it; these methods pass the first one.
void SilahSecim::UITogglePistol() {
  ApplyToggles(CategoryOf(0));
}
void SilahSecim::UIToggleSMG() {
  ApplyToggles(CategoryOf(5));
}
void SilahSecim::UIToggleRIFLE() {
  ApplyToggles(CategoryOf(10));
}
void SilahSecim::UIToggleSHOTGUN() {
  ApplyToggles(CategoryOf(15));
}
void SilahSecim::UIToggleSNIPER() {
  ApplyToggles(CategoryOf(18));
}

// ---- tabs ---------------------------------------------------------------------------------------------------

void SilahSecim::OpenTab(bool primary, const Screen& table, const Screen& models, bool armour) {
  // Must be set before the refresh below, which uses it to decide whether the primary or the
  // secondary counts as equipped.
  primaryBolumu = primary;
  PlayClick();
  Show(gunStatButtons, !armour);
  Show(armorStatButtons, armour);
  // The null test stops an unset table from matching an empty argument. ArmorPanel relies on the
  // same rule in the next loop: it passes nullptr as the models, so every model group is hidden.
  for (const Screen* t : {&pistolTable, &smgTable, &rifleTable, &shotgunTable, &sniperTable, &armorTable})
    Show(*t, t->get() != nullptr && *t == table);
  for (const Screen* m : {&pistolModels, &smgModels, &rifleModels, &shotgunModels, &sniperModels})
    Show(*m, m->get() != nullptr && *m == models);
  if (armour) {
    ArmorUpgradeCheck();
  } else {
    SilahUpgradeBuyControl();
  }
}

void SilahSecim::PistolPanel() {
  // The toggles go first so that gunIndex already lies in this category when OpenTab refreshes the
  // card. In the opposite order the card would show the weapon of the previous tab.
  UITogglePistol();
  OpenTab(false, pistolTable, pistolModels, false);
}
void SilahSecim::SmgPanel() {
  UIToggleSMG();
  OpenTab(true, smgTable, smgModels, false);
}
void SilahSecim::RiflePanel() {
  UIToggleRIFLE();
  OpenTab(true, rifleTable, rifleModels, false);
}
void SilahSecim::SniperPanel() {
  UIToggleSNIPER();
  OpenTab(true, sniperTable, sniperModels, false);
}
void SilahSecim::ShotgunPanel() {
  UIToggleSHOTGUN();
  OpenTab(true, shotgunTable, shotgunModels, false);
}
void SilahSecim::ArmorPanel() {
  // There are no toggles to apply for armour, so gunIndex keeps the last weapon while the armour
  // is on show.
  OpenTab(false, armorTable, nullptr, true);
}
