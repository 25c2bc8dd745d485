/*
 * Checks the shipped weapon catalogue against the rules the game relies on, then checks that
 * broken copies are refused with the exact field named. A weapon's position ties its card, its
 * weapon set and its price together, and the first 21 positions are split into bands by fire type.
 * The refusal cases edit a parsed copy of the shipped file, turn it back into text and hand it to
 * Parse, so they depend on the shipped file being valid and on its order. The last test reads
 * skills by flag and by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "player/WeaponCatalogue.h"

using nlohmann::json;
using FireType = PlayerWeapons::FireType;

namespace {

// Parses the file anew on each call, so an edit never reaches another case.
json ShippedJson() {
  std::ifstream in(engine::DataPath("weapons.json"));
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

// Turns the outcome of Parse into text: the error message, or "" when the document is accepted.
// Exceptions other than DataError pass through to the test.
std::string ErrorOf(const json& j) {
  try {
    WeaponCatalogue::Parse(j.dump(), "w.json");
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(WeaponCatalogue, ShippedCatalogueFollowsTheIndexBands) {
  const WeaponCatalogue& c = WeaponCatalogue::Shipped();
  // The order is the weapon index itself: AWP stands at 19 here and is read as weapons()[19]
  // further down.
  const char* names[] = {"Glock", "USP",      "P228", "DesertEagle", "Five_Seven", "Mac10", "TMP",
                         "MP5",   "UMP",      "P90",  "Famas",       "Galil",      "AK47",  "m4A1",
                         "SG552", "SawedOff", "Nova", "M4",          "M1_Garand",  "AWP",   "Barret"};
  // These sizes are asserted, not just expected, because the loops below index all three lists by
  // the same number.
  ASSERT_GE(c.weapons().size(), 22u);  // 21 arsenal weapons and at least one special
  ASSERT_EQ(c.gunPrices().size(), 21u);
  ASSERT_EQ(c.weaponSets().size(), c.weapons().size());
  for (int i = 0; i < 21; ++i) EXPECT_EQ(c.weapons()[static_cast<std::size_t>(i)].name, names[i]);
  EXPECT_EQ(c.gunPrices()[0], 0);  // owned from the start
  EXPECT_EQ(c.gunPrices()[5], 0);

  EXPECT_EQ(c.SecondaryWeaponSets().size(), 5u);
  EXPECT_EQ(c.PrimaryWeaponSets().size(), 16u);
  ASSERT_FALSE(c.SpecialWeaponSets().empty());
  EXPECT_EQ(c.SpecialWeaponSets()[0].fireType, FireType::Knife);
  // One entry per band; the two middle bands both fire as MachineGun.
  const FireType band[] = {FireType::Pistol, FireType::MachineGun, FireType::MachineGun, FireType::Shotgun,
                           FireType::SniperRifle};
  for (std::size_t i = 0; i < c.weapons().size(); ++i) {
    SCOPED_TRACE(c.weapons()[i].name);
    const WeaponStats& w = c.weapons()[i];
    const PlayerWeapons::WeaponSet& s = c.weaponSets()[i];
    // Special weapons, from 21 on, have no band and skip this block, but the checks after it still
    // apply to them.
    if (i < 21) {
      // The bands are 0-4, 5-9, 10-14, 15-17 and 18-20. Index 7 gives b = 1, a machine gun; index
      // 16 gives b = 3, a shotgun; only b = 4 is marked sniper.
      const int b = i < 5 ? 0 : i < 10 ? 1 : i < 15 ? 2 : i < 18 ? 3 : 4;
      EXPECT_EQ(s.fireType, band[b]);
      EXPECT_EQ(s.sniper, b == 4 ? 1 : 0);
    }
    // Both rates must be positive: the comparison below divides by the first and scales its
    // tolerance by the second. A card showing 10 shots per second needs a gun at 0.1 s, give or
    // take 0.0001 s.
    EXPECT_GT(w.fireRate, 0.f);
    EXPECT_GT(s.fireRate, 0.f);
    // What the arsenal shows is what the gun does: the card's shots per second against the gun's
    // seconds per shot.
    EXPECT_NEAR(1.f / w.fireRate, s.fireRate, 1e-3f * s.fireRate);
    EXPECT_EQ(w.capacity, static_cast<float>(s.bulletsPerClip));
    EXPECT_EQ(w.maxCapacity, static_cast<float>(s.reserveBullets));
    // The cast drops the fraction, so a card damage of 35.9 would match a torso damage of 35.
    EXPECT_EQ(s.torsoDamage, static_cast<int>(w.damage));
    EXPECT_EQ(s.gunID, static_cast<int>(i));
    ASSERT_EQ(w.upgradeCost.size(), 50u);
    ASSERT_EQ(w.upgradeChance.size(), 50u);
    ASSERT_EQ(w.upgradeDamage.size(), 50u);
    EXPECT_LE(s.aimFOV, PlayerWeapons::kDefaultFOV);
  }
  // The armour: every level's chance stays positive and the fully upgraded value fits the 0..1000 bar.
  const WeaponStats& a = c.armor();
  // Entry 0 is the loss of chance per level. A step of 2 leaves 100 - 2 * 49 = 2 at the last
  // level, while 3 would give -47, which is why the file may only hold 1 or 2.
  const int step = a.upgradeChance[0];
  EXPECT_GT(100 - step * 49, 0);
  // The sum starts at 150, and each gain loses its fraction before it is added, not after the
  // total is made.
  int armorValue = 150;
  for (float gain : a.upgradeDamage) armorValue += static_cast<int>(gain);
  EXPECT_LE(armorValue, 1000);
  // Find answers null on both sides of the valid range: just below 0 and at the size itself.
  EXPECT_EQ(c.Find(-1), nullptr);
  EXPECT_EQ(c.Find(static_cast<int>(c.weapons().size())), nullptr);
  EXPECT_EQ(c.FindWeaponSet(3)->fireType, FireType::Pistol);
}

TEST(WeaponCatalogue, MalformedCataloguesAreReportedByField) {
  struct Case {
    // `breakIt` spoils a valid document in place, and `message` is the text that the error must
    // contain.
    std::function<void(json&)> breakIt;
    std::string message;
  };
  // Messages start with the file name given to Parse and the path of the field. Those ending in
  // "must be one of" stop before the list of choices, so adding a choice leaves the case valid.
  const std::vector<Case> cases = {
      {[](json& j) { j["weapons"].erase(20); }, "w.json: weapons: must hold the 21 arsenal weapons"},
      {[](json& j) { j["weapons"][3]["fireRate"] = 0; },
       "w.json: weapons[3].fireRate: must be between 0.01 and 100"},
      {[](json& j) { j["weapons"][3]["weaponSet"]["fireRate"] = 0; },
       "w.json: weapons[3].weaponSet.fireRate: must be between 0.01 and 10"},
      {[](json& j) { j["weapons"][7]["upgradeCost"].erase(49); },
       "w.json: weapons[7].upgradeCost: must hold 50 entries"},
      {[](json& j) { j["weapons"][7]["upgradeChance"][4] = 101; },
       "w.json: weapons[7].upgradeChance[4]: must be between 0 and 100"},
      {[](json& j) { j["weapons"][7]["upgradeDamage"][0] = -1; },
       "w.json: weapons[7].upgradeDamage[0]: must be between 0 and 10000"},
      {[](json& j) { j["weapons"][2]["index"] = 3; }, "w.json: weapons[2].index: must be 2"},
      {[](json& j) { j["weapons"][6]["category"] = "rifle"; },
       "w.json: weapons[6].category: weapon 6 belongs to the \"smg\" band"},
      {[](json& j) { j["weapons"][15]["weaponSet"]["fireType"] = "MachineGun"; },
       "w.json: weapons[15].weaponSet.fireType: a shotgun fires as \"Shotgun\""},
      {[](json& j) { j["weapons"][0]["skills"] = {"flySkill"}; },
       "w.json: weapons[0].skills[0]: must be one of"},
      {[](json& j) { j["weapons"][1]["name"] = "Glock"; },
       "w.json: weapons[1].name: \"Glock\" is used by another weapon"},
      {[](json& j) { j["weapons"][9]["weaponSet"]["bulletsPerClip"] = 0; },
       "w.json: weapons[9].weaponSet.bulletsPerClip: must be between 1 and 1000"},
      {[](json& j) { j["weapons"][9]["weaponSet"]["aimFOV"] = 90; },
       "w.json: weapons[9].weaponSet.aimFOV: must be between 1 and 60"},
      {[](json& j) { j["weapons"][9]["weaponSet"]["aimType"] = "Scope"; },
       "w.json: weapons[9].weaponSet.aimType: must be one of"},
      {[](json& j) { j["weapons"][4].erase("price"); }, "w.json: weapons[4].price: is missing"},
      {[](json& j) { j["weapons"][0]["dmg"] = 3; }, "w.json: weapons[0]: has an unknown member \"dmg\""},
      {[](json& j) { j["specialWeapons"] = json::array(); },
       "w.json: specialWeapons: must hold 1 to 10 special weapons"},
      {[](json& j) { j["specialWeapons"][0]["index"] = 20; }, "w.json: specialWeapons[0].index: must be 21"},
      {[](json& j) { j["armor"]["upgradeChance"][0] = 3; },
       "w.json: armor.upgradeChance[0]: must be between 1 and 2"},
      {[](json& j) { j["armor"]["upgradeChance"][5] = 90; },
       "w.json: armor.upgradeChance[5]: is unused for the armour and must be 0"},
      {[](json& j) { j["armor"]["upgradeDamage"].erase(0); },
       "w.json: armor.upgradeDamage: must hold 50 entries"},
  };
  // The unedited file has to pass first, or a case could fail for a reason its edit did not cause.
  ASSERT_EQ(ErrorOf(ShippedJson()), "");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    json j = ShippedJson();
    cases[i].breakIt(j);
    const std::string err = ErrorOf(j);
    // An accepted document yields "", in which no message is found, so the same check also reports
    // a missing refusal.
    EXPECT_NE(err.find(cases[i].message), std::string::npos)
        << "case " << i << "\n got: " << err << "\nwanted: " << cases[i].message;
  }
}

TEST(WeaponStats, SkillFlagsByName) {
  const WeaponCatalogue& c = WeaponCatalogue::Shipped();
  EXPECT_EQ(WeaponStats::SkillNames().size(), 11u);
  const WeaponStats& awp = c.weapons()[19];
  EXPECT_TRUE(awp.zoomSkill);
  // The lookup by name must agree with the skills in the file, and a name that is no skill gives
  // false instead of an error.
  EXPECT_TRUE(awp.Skill("headHunterSkill"));
  EXPECT_FALSE(awp.Skill("speedMoveSkill"));
  EXPECT_FALSE(awp.Skill("noSuchSkill"));
}
