// The weapon card of the arsenal: name, damage and mobility with the next upgrade's gain, fire rate,
// magazine, reload time, skill icons, and the level as "+N" and a row of stars.
#include "economy/SilahSecim.h"
#include "platform/ui/NumberFormat.h"

namespace {

// The sum of the gains of levels 0..levels-1 (entries past the table add nothing).
float Gains(const WeaponStats& entry, int levels) {
  float sum = 0.f;
  // A level of 0 or below skips the loop, so an unupgraded weapon keeps its base damage. With
  // gains of 5, 6 and 7, level 2 adds 5 + 6 = 11.
  for (int i = 0; i < levels && static_cast<std::size_t>(i) < entry.upgradeDamage.size(); ++i)
    sum += entry.upgradeDamage[static_cast<std::size_t>(i)];
  return sum;
}

void SetBar(const SilahSecim::Bar& bar, float value) {
  if (ui::ProgressBar* b = bar.get()) b->setValue(value);
}

void SetStars(const std::vector<engine::Ref<ui::Button>>& row, int lit) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Stars count from 0, so level 3 lights stars 0, 1 and 2. An empty slot in the row is skipped
    // but still uses up its position.
    if (ui::Button* star = row[i].get()) star->setIsEnabled(static_cast<int>(i) < lit);
  }
}

}  // namespace

// The level is read from the save each time and silahSeviye is refreshed even when the weapon has
// no entry; the labels and bars then keep their last values.
void SilahSecim::StatsPlusUpdate() {
  const int level = SavedLevel(gunIndex);
  silahSeviye = level;
  const WeaponStats* entry = Entry(gunIndex);
  if (!entry) return;
  using ui::NumberFormat;
  // The upper figure adds the gains of the whole table, so it stays the same whatever the current
  // level is.
  const float maxDamage = entry->damage + Gains(*entry, WeaponStats::kLevels);
  SetText(damageText_Max, "MAX : " + NumberFormat::Float(maxDamage));
  const float damage = entry->damage + Gains(*entry, level);
  // Mobility has no table: each level adds a flat 3, so a base of 250 at level 4 shows 262. The
  // "+3" label below must change along with this factor.
  const float mobility = entry->moveSpeed + 3.f * static_cast<float>(level);
  SetText(damageText, NumberFormat::Float(damage));
  SetText(mobilityText, NumberFormat::Float(mobility));
  // The second test also guards the table lookup in the else branch, since a table may be shorter
  // than maxUpgrade.
  if (level >= maxUpgrade || static_cast<std::size_t>(level) >= entry->upgradeDamage.size()) {
    SetText(damagePlusText, "");
    SetText(mobilityPlusText, "");
  } else {
    SetText(damagePlusText, "+" + NumberFormat::Float(entry->upgradeDamage[static_cast<std::size_t>(level)]));
    SetText(mobilityPlusText, "+3");
  }
  SetBar(damageSlider, damage / 1000.f);
  // The bar covers speeds from 180 to 280: 180 gives 0, 250 gives 0.7 and 280 gives 1.
  SetBar(mobilitySlider, (mobility - 280.f + 100.f) / 100.f);
}

void SilahSecim::StarDuzenle() {
  const int level = SavedLevel(gunIndex);
  silahSeviye = level;
  SetText(gunLvlText, "+" + std::to_string(level));
  SetText(gunLvlText_Upgrade, "+" + std::to_string(level));
  SetStars(stars, level);
  SetStars(starsUpgrade, level);
}

void SilahSecim::StatDuzenle() {
  // Runs before the entry check, so a weapon without an entry still gets its skill icons cleared.
  SkillInfoUpdate();
  const WeaponStats* entry = Entry(gunIndex);
  if (!entry) return;
  using ui::NumberFormat;
  SetText(gunName, entry->name);
  // The bar grows ever more slowly with the rate and stays below 0.75: a rate of 1 gives 0.25 and
  // a rate of 3 gives 0.5.
  SetBar(fireRateSlider, 0.75f - 1.f / (entry->fireRate + 1.f));
  SetText(capacityText, NumberFormat::Float(entry->capacity) + "/" + NumberFormat::Float(entry->maxCapacity));
  SetText(reloatTimeText, NumberFormat::Float(entry->reloadTime) + " s");
  // The catalogue keeps fire rates at 0.01 or more, so the division is safe.
  SetText(fireRateText, NumberFormat::Fixed(1.0 / entry->fireRate, 2) + " s");
}

void SilahSecim::SkillInfoUpdate() {
  const WeaponStats* entry = Entry(gunIndex);
  // Pairs each icon with a pointer to the flag that controls it, so a new skill needs just one
  // more row here.
  const std::pair<const Screen*, bool WeaponStats::*> icons[] = {
      {&vampireHitGO, &WeaponStats::vampireHitSkill},
      {&healthRegeneretionGO, &WeaponStats::healthRegenerationSkill},
      {&criticalChanceGO, &WeaponStats::criticalStrikeChanceSkill},
      {&criticalBulletGO, &WeaponStats::criticalBulletSkill},
      {&armorVampireGO, &WeaponStats::armorHitSkill},
      {&armoregenerationGO, &WeaponStats::armorRegenenerationSkill},
      {&scopeGO, &WeaponStats::zoomSkill},
      {&headHunterGO, &WeaponStats::headHunterSkill},
      {&speedGO, &WeaponStats::speedMoveSkill},
      {&healthKitGO, &WeaponStats::extraHeathKitSkill},
  };
  for (const auto& [icon, flag] : icons) Show(*icon, entry && entry->*flag);
  // Laid out after the loop, once it is settled which icons are shown.
  if (ui::Grid* grid = skillGrid.get()) grid->Reposition();
}
