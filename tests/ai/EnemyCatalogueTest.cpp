// The fighter templates' file: the shipped file, the checks that name the file and the field, and the
// damage clamp that must admit every hit the shipped weapons can deal.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ai/BotWeaponCatalogue.h"
#include "ai/EnemyCatalogue.h"
#include "ai/Enemy_Health.h"
#include "platform/engine/DataFile.h"
#include "player/WeaponCatalogue.h"

using nlohmann::json;

namespace {

// Reads the file as plain JSON rather than through the catalogue, so that a test can alter a
// single field and pass the result to the parser.
json Shipped() {
  std::ifstream in(engine::DataPath("enemies.json"));
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

// Turns a rejected file into its message. Only DataError is caught, so an exception of another
// type escapes and fails the test instead of being compared as a message. The name "e.json" given
// to the parser is the prefix every expected message starts with.
std::string ErrorOf(const json& j) {
  try {
    EnemyCatalogue::Parse(j.dump(), "e.json");
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(EnemyCatalogue, TheShippedFileHoldsALocalEnemyAndTheTwoBots) {
  const EnemyCatalogue& c = EnemyCatalogue::Shipped();
  const EnemyCatalogue::Entry* local = c.Find("LocalEnemy");
  ASSERT_NE(local, nullptr);
  EXPECT_FALSE(local->networked);
  EXPECT_GT(local->prize, 0);
  for (const auto& [bot, team] : {std::pair{"SoldierA", 1}, std::pair{"SoldierB", 2}}) {
    const EnemyCatalogue::Entry* e = c.Find(bot);
    ASSERT_NE(e, nullptr) << bot;
    EXPECT_TRUE(e->networked);
    EXPECT_EQ(e->teamID, team);
    int heads = 0;
    // Adds one for each collider with the double multiplier, so the check below demands exactly
    // one head per bot: none would rule out head shots, and two would double the damage on another
    // part.
    for (const auto& hit : e->hitColliders) heads += hit.damageMultiplier == 2;
    EXPECT_EQ(heads, 1) << bot;
  }
  // An unknown name gives a null pointer and no exception.
  EXPECT_EQ(c.Find("SoldierC"), nullptr);
  // Ghost-mode bots: two templates per team, local ranged fighters firing the ghost projectile.
  for (int team : {1, 2}) {
    // The names come from the catalogue itself, which is why the entries found from them are used
    // without a null check.
    const std::vector<std::string> ghosts = c.GhostTemplates(team);
    ASSERT_EQ(ghosts.size(), 2u) << "team " << team;
    for (const std::string& name : ghosts) {
      const EnemyCatalogue::Entry* e = c.Find(name);
      EXPECT_FALSE(e->networked);
      EXPECT_TRUE(e->attack.ranged);
      EXPECT_EQ(e->attack.projectile, "GhostBullet");
    }
  }
  EXPECT_TRUE(c.GhostTemplates(0).empty()) << "a campaign enemy carries no team";
}

TEST(EnemyCatalogue, MalformedFilesAreReportedByFileAndField) {
  // One way to break the file and the text its error must contain. The text is searched for inside
  // the message, so it may stop early, as "must be between 1 and" does to leave the upper limit
  // open.
  struct Case {
    std::function<void(json&)> breakIt;
    std::string message;
  };
  // The indices depend on the order of the shipped file: entry 1 has to be SoldierA, entry 2
  // SoldierB and entry 3 a ranged local fighter. Reordering the file means renumbering these rows.
  const std::vector<Case> cases = {
      {[](json& j) { j["enemies"][0]["colour"] = "red"; },
       "e.json: enemies[0]: has an unknown member \"colour\""},
      {[](json& j) { j["enemies"][0]["maxHealth"] = 0; },
       "e.json: enemies[0].maxHealth: must be between 1 and"},
      {[](json& j) { j["enemies"][0]["teamID"] = 3; }, "e.json: enemies[0].teamID: must be between 1 and 2"},
      {[](json& j) { j["enemies"][1]["meshes"] = 2; },
       "e.json: enemies[1].meshes: an online bot needs at least 3 meshes"},
      {[](json& j) { j["enemies"][1]["attack"]["projectile"] = "GhostBullet"; },
       "e.json: enemies[1].attack: an online bot shoots rays"},
      {[](json& j) { j["enemies"][3]["attack"].erase("projectile"); },
       "e.json: enemies[3].attack: a ranged local fighter needs a projectile"},
      {[](json& j) { j["enemies"][3]["attack"]["projectile"] = "Rocket"; },
       "e.json: enemies[3].attack.projectile: \"Rocket\" is none of the file's projectiles"},
      {[](json& j) {
         // Two numbers in braces become a JSON array, here with the low end above the high end.
         j["enemies"][1]["attack"]["randomRange"] = {40, 25};
       },
       "e.json: enemies[1].attack.randomRange: must run from low to high"},
      {[](json& j) { j["enemies"][1]["limbs"][0]["name"] = "Torso"; },
       "e.json: enemies[1].limbs[0].name: \"Torso\" is used by another part of the template"},
      {[](json& j) { j["enemies"][1]["body"]["height"] = 0.5; },
       "e.json: enemies[1].body.height: must be at least twice the radius"},
      {[](json& j) { j["enemies"][0]["template"] = "GhostBullet"; },
       "e.json: enemies[0].template: \"GhostBullet\" is used by another template"},
      {[](json& j) { j["enemies"][1]["teamID"] = 0; }, "e.json: enemies[1].teamID: must be between 1 and 2"},
      {[](json& j) { j["enemies"][1]["hitColliders"][0]["damageMultiplier"] = 3; },
       "e.json: enemies[1].hitColliders[0].damageMultiplier: must be between 1 and 2"},
      {[](json& j) { j["enemies"][1]["hitColliders"][1]["name"] = "Torso"; },
       "e.json: enemies[1].hitColliders[1].name: \"Torso\" is used by another part of the template"},
      {[](json& j) { j["enemies"][1]["hitColliders"] = json::array(); },
       "e.json: enemies[1].hitColliders: must hold 1 to 32 hit colliders"},
      {[](json& j) {
         // A single zero side is enough to make the size invalid, even though the other two are
         // positive.
         j["enemies"][1]["hitColliders"][0]["size"] = {0.2, 0, 0.2};
       },
       "e.json: enemies[1].hitColliders[0].size"},
      {[](json& j) { j["enemies"][0]["template"] = "SoldierA"; },
       "e.json: enemies[1].template: \"SoldierA\" is used by another template"},
      {[](json& j) { j["enemies"].erase(2); },
       "e.json: enemies: must hold the networked bot \"SoldierB\" of team 2"},
      {[](json& j) { j["enemies"][1]["teamID"] = 2; },
       "e.json: enemies: must hold the networked bot \"SoldierA\" of team 1"},
  };
  // The unchanged file has to parse first; otherwise an error of its own could hide the one that
  // each row provokes.
  ASSERT_EQ(ErrorOf(Shipped()), "");
  for (const Case& c : cases) {
    // Each row starts from a fresh copy, so the damage done by one row cannot reach the next.
    json j = Shipped();
    c.breakIt(j);
    const std::string error = ErrorOf(j);
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nwanted: " << c.message;
  }
}

TEST(EnemyCatalogue, TheDamageClampAdmitsEveryHitTheShippedWeaponsDeal) {
  // A gun's hit: its damage with every upgrade, doubled by a critical shot and by a head collider; the
  // 1000 of a weapon outside the catalogue the same way; a bot's hit with its weapon's damage.
  int largest = 1000;
  for (const WeaponStats& w : WeaponCatalogue::Shipped().weapons()) {
    // Sums the base damage and every upgrade step as floats and cuts to a whole number only at the
    // end. A gun with damage 40 and upgrades of 5 and 5 counts as 50.
    float full = w.damage;
    for (float up : w.upgradeDamage) full += up;
    largest = std::max(largest, static_cast<int>(full));
  }
  for (const auto& bot : BotWeaponCatalogue::Shipped().entries()) largest = std::max(largest, bot.damage);
  // Equality, not an upper bound: a weapon stronger than 1000 fails the test, and so does a clamp
  // wider than needed. With 1000 as the largest, the two doublings give 1000 * 2 * 2 = 4000.
  EXPECT_EQ(largest * 2 * 2, Enemy_Health::kMaxHitDamage) << "the fallback is the largest damage there is";
}
