/*
 * Checks the shipped bot weapon table and the errors reported for malformed ones. The first test
 * looks at the shipped entries, applies one to a live record and tries indexes outside the list.
 * The second builds tables in memory, with one rule broken per case, and searches the thrown error
 * for the expected text.
 */
#include <gtest/gtest.h>

#include "ai/BotWeaponCatalogue.h"
#include "platform/engine/Engine.h"

TEST(BotWeaponCatalogue, ShippedTableArmsTheTenModels) {
  const BotWeaponCatalogue& c = BotWeaponCatalogue::Shipped();
  // Fatal on failure, because entry 9 is indexed below.
  ASSERT_EQ(c.entries().size(), 10u);
  for (const auto& e : c.entries()) {
    EXPECT_GE(e.attackRate, 0.01f) << e.name;
    EXPECT_GE(e.bulletClip, 1) << e.name;
  }
  engine::Engine engine;
  auto* record = engine.CreateGameObject("Weapon 9")->AddComponent<Enemy_Weapon>();
  EXPECT_EQ(record->attackRate, 0.1f);  // the record's own default
  ASSERT_TRUE(c.Apply(9, *record));
  EXPECT_EQ(record->damage, c.entries()[9].damage);
  EXPECT_EQ(record->bulletClip, c.entries()[9].bulletClip);
  EXPECT_EQ(record->attackRate, c.entries()[9].attackRate);
  ASSERT_TRUE(record->fireSound);
  EXPECT_EQ(record->fireSound->name, c.entries()[9].fireSound);
  // An index outside the list arms nothing, as a bot with a bad record keeps its template figures.
  Enemy_Weapon untouched;
  EXPECT_FALSE(c.Apply(10, untouched));
  EXPECT_FALSE(c.Apply(-1, untouched));
  EXPECT_EQ(untouched.damage, 0);
}

TEST(BotWeaponCatalogue, MalformedTablesAreReported) {
  const std::string entry =
      R"({"index": 0, "name": "A", "damage": 10, "bulletClip": 5, "attackRate": 0.2, "fireSound": "x"})";
  // Puts `first` in slot 0 and fills up with valid entries renumbered from 1. `copies` includes
  // the first, so 10 gives indexes 0 to 9.
  auto tableOf = [&](const std::string& first, int copies) {
    std::string s = R"({"botWeapons": [)" + first;
    for (int i = 1; i < copies; ++i) {
      std::string e = entry;
      // 10 is the length of the replaced text, from the opening quote through the digit 0.
      e.replace(e.find("\"index\": 0"), 10, "\"index\": " + std::to_string(i));
      s += "," + e;
    }
    return s + "]}";
  };
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {tableOf(entry, 9), "b.json: botWeapons: must hold the 10 bot weapons"},
      {tableOf(
           R"({"index": 0, "name": "A", "damage": 10, "bulletClip": 5, "attackRate": 0, "fireSound": "x"})",
           10),
       "b.json: botWeapons[0].attackRate: must be between 0.01 and 10"},
      {tableOf(
           R"({"index": 0, "name": "A", "damage": 10, "bulletClip": 0, "attackRate": 0.2, "fireSound": "x"})",
           10),
       "b.json: botWeapons[0].bulletClip: must be between 1 and 1000"},
      {tableOf(
           R"({"index": 4, "name": "A", "damage": 10, "bulletClip": 5, "attackRate": 0.2, "fireSound": "x"})",
           10),
       "b.json: botWeapons[0].index: must be 0"},
  };
  // The intact table must parse; otherwise the cases below could fail because of the builder and
  // not the value they change.
  EXPECT_NO_THROW(BotWeaponCatalogue::Parse(tableOf(entry, 10), "b.json"));
  for (const Case& c : cases) {
    try {
      BotWeaponCatalogue::Parse(c.text, "b.json");
      // Reached when Parse did not throw, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}
