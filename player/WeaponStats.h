// One entry of the weapon catalogue: what the arsenal shows and sells, and what the guns read for
// damage and upgrades. The armour has an entry of the same type (see WeaponCatalogue).
//
// Upgrade tables hold one entry per level 0..49 (kLevels): `upgradeCost`[L] and `upgradeChance`[L]
// price and rate the upgrade from level L, `upgradeDamage`[L] is what that upgrade adds (a level-L
// weapon adds entries 0..L-1). In the armour entry only `upgradeChance`[0] is used: the step by which
// the upgrade chance falls per armour level; `upgradeDamage` holds armour points. Costs are cash for
// levels 0..29 and gold from 30.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/DataFile.h"

class WeaponStats {
 public:
  static constexpr int kLevels = 50;
  // The skill flags in their save-key spelling, in declaration order.
  static const std::vector<std::string>& SkillNames();

  std::string name;
  float damage = 0.f;
  float fireRate = 0.f;
  float moveSpeed = 0.f;
  float capacity = 0.f;
  float maxCapacity = 0.f;
  int level = 1;
  float reloadTime = 0.f;
  std::vector<int> upgradeCost;
  std::vector<int> upgradeChance;
  std::vector<float> upgradeDamage;
  int rentCount = 0;
  bool vampireHitSkill = false;
  bool healthRegenerationSkill = false;
  bool criticalStrikeChanceSkill = false;
  bool criticalBulletSkill = false;
  bool armorHitSkill = false;
  bool armorRegenenerationSkill = false;
  bool zoomSkill = false;
  bool headHunterSkill = false;
  bool speedMoveSkill = false;
  bool chargeShotSkill = false;
  bool extraHeathKitSkill = false;

  // A skill flag by its name; false for an unknown name.
  bool Skill(const std::string& skillName) const;

  // A weapon entry: every member checked (a fire rate of at least 0.01 s, 50-entry tables, known
  // skill names). `node` also holds the members WeaponCatalogue reads itself.
  static WeaponStats FromWeaponNode(const engine::DataNode& node);
  // The armour entry: name and the three tables; the step `upgradeChance`[0] must keep every level's
  // chance (100 - step x level) above 0, and the other chance entries are unused and must be 0.
  static WeaponStats FromArmorNode(const engine::DataNode& node);

 private:
  bool* SkillFlag(const std::string& skillName);
};
