/*
 * Fills a WeaponStats from a weapon or an armour node, checking the range of each number as it is
 * read. Skills are listed by name in the file and stored as separate bools; SkillNames and
 * SkillFlag together link the two, for loading and for later queries through Skill.
 */
#include "player/WeaponStats.h"

#include "platform/engine/DataChecks.h"

namespace {
namespace data = engine::data;
}

const std::vector<std::string>& WeaponStats::SkillNames() {
  static const std::vector<std::string> names = {
      "vampireHitSkill",     "healthRegenerationSkill", "criticalStrikeChanceSkill",
      "criticalBulletSkill", "armorHitSkill",           "armorRegenenerationSkill",
      "zoomSkill",           "headHunterSkill",         "speedMoveSkill",
      "chargeShotSkill",     "extraHeathKitSkill"};
  return names;
}

bool* WeaponStats::SkillFlag(const std::string& skillName) {
  // Paired with SkillNames by position, eleven entries each. A new skill must go at the same place
  // in both lists, or a name would switch another skill's flag.
  bool* flags[] = {&vampireHitSkill,     &healthRegenerationSkill, &criticalStrikeChanceSkill,
                   &criticalBulletSkill, &armorHitSkill,           &armorRegenenerationSkill,
                   &zoomSkill,           &headHunterSkill,         &speedMoveSkill,
                   &chargeShotSkill,     &extraHeathKitSkill};
  const auto& names = SkillNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == skillName) return flags[i];
  }
  return nullptr;
}

bool WeaponStats::Skill(const std::string& skillName) const {
  // The cast lets a const object share the lookup of SkillFlag; the flag is only read. An unknown
  // name gives false.
  const bool* flag = const_cast<WeaponStats*>(this)->SkillFlag(skillName);
  return flag && *flag;
}

WeaponStats WeaponStats::FromWeaponNode(const engine::DataNode& n) {
  WeaponStats w;
  w.name = data::Name(n["name"]);
  w.damage = n["damage"].Float(1.f, 10000.f);
  w.fireRate = n["fireRate"].Float(0.01f, 100.f);  // shots per second on the card
  w.moveSpeed = n["moveSpeed"].Float(0.f, 1000.f);
  w.capacity = n["capacity"].Float(0.f, 10000.f);
  w.maxCapacity = n["maxCapacity"].Float(0.f, 100000.f);
  w.level = n["level"].Int(1, 100);
  w.reloadTime = n["reloadTime"].Float(0.f, 60.f);
  w.rentCount = n.IntOr("rentCount", 0);
  // This second read only checks the range and drops the result; without the key, the 0 from IntOr
  // stands.
  if (n.Has("rentCount")) n["rentCount"].Int(0, 1000);
  w.upgradeCost = data::IntTable(n["upgradeCost"], kLevels, 1, 100000000);
  w.upgradeChance = data::IntTable(n["upgradeChance"], kLevels, 0, 100);
  w.upgradeDamage = data::FloatTable(n["upgradeDamage"], kLevels, 0.f, 10000.f);
  const engine::DataNode skills = n["skills"];
  for (std::size_t i = 0; i < skills.size(); ++i) {
    // The allowed names are passed along because the flag is dereferenced below without a null
    // test.
    const std::string s = skills[i].String(SkillNames());
    bool* flag = w.SkillFlag(s);
    if (*flag) skills[i].Fail("\"" + s + "\" is listed twice");
    *flag = true;
  }
  return w;
}

// Armour has only a name and upgrade tables; the other fields keep their defaults.
WeaponStats WeaponStats::FromArmorNode(const engine::DataNode& n) {
  data::OnlyKeys(n, {"name", "upgradeCost", "upgradeChance", "upgradeDamage"});
  WeaponStats a;
  a.name = data::Name(n["name"]);
  a.upgradeCost = data::IntTable(n["upgradeCost"], kLevels, 1, 100000000);
  a.upgradeChance = data::IntTable(n["upgradeChance"], kLevels, 0, 100);
  a.upgradeDamage = data::FloatTable(n["upgradeDamage"], kLevels, 0.f, 10000.f);
  // The chance of level L is 100 - step * L; at level 49 it must still be positive.
  const int maxStep = 99 / (kLevels - 1);
  // With 50 levels, maxStep is 99 / 49 = 2 in whole numbers: step 2 leaves 100 - 98 = 2 at level
  // 49, while step 3 would give -47. Only entry 0 holds the step.
  n["upgradeChance"][0].Int(1, maxStep);
  for (int i = 1; i < kLevels; ++i) {
    if (a.upgradeChance[static_cast<std::size_t>(i)] != 0) {
      n["upgradeChance"][static_cast<std::size_t>(i)].Fail("is unused for the armour and must be 0");
    }
  }
  return a;
}
