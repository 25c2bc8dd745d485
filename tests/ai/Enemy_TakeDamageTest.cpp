// The damage intake of a hit collider: what the local player's gun and another bot's hit raise on the
// hub, and the messages that raise nothing.
#include <gtest/gtest.h>

#include <limits>

#include "ai/Enemy_TakeDamage.h"
#include "tests/ai/EnemyWorld.h"

using namespace enemytest;

TEST(Enemy_TakeDamage, HitsBecomeDamageEventsOnlyWhenWhole) {
  EnemyWorld w;
  const int a = w.Client("ann", {.offline = true});
  w.Soldier(a);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    const char* part;
    std::vector<float> message;
    bool gun;
    const char* raised;  // the event's values, "" for none
  };
  const Case cases[] = {
      {"body hit", "Torso", {60.9f, 1.f}, true, "60/1/1/12/1"},
      {"head hit", "Head", {120.f, 2.f}, true, "120/1/2/12/2"},
      {"one value", "Torso", {60.f}, true, ""},
      {"no current weapon", "Torso", {60.f, 1.f}, false, ""},
      {"not a number", "Torso", {nan, 1.f}, true, ""},
      {"infinite", "Torso", {inf, 1.f}, true, ""},
      {"negative", "Legs", {-60.f, 1.f}, true, "0/1/1/12/1"},
      {"beyond any hit", "Head", {1e12f, 1.f}, true, "4000/1/1/12/2"},
      {"extra values", "Legs", {30.f, 1.f, 99.f}, true, "30/1/1/12/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.WithRc(a, [&](RoomController& rc) {
      ASSERT_EQ(Net::LocalPlayer().actorNumber(), 1);
      PlayerWeapons* weapons = rc.ourPlayer->playerWeapons.get();
      // The fixture's gun (EnemyWorld::Soldier), whose record carries the gun id.
      FPSWeapon* gun = weapons->transform().Find("Gun")->gameObject().GetComponent<FPSWeapon>();
      weapons->currentSelectedWeapon = c.gun ? gun : nullptr;
      Enemy_Health* enemy = LocalEnemy();
      EnemyWorld::Part(*enemy, c.part)->SendMessage("ProcessDamage", c.message);
      const std::vector<std::string> expected =
          *c.raised ? std::vector<std::string>{c.raised} : std::vector<std::string>{};
      EXPECT_EQ(Probe(enemy).damage, expected);
      weapons->currentSelectedWeapon = gun;
    });
  }
  // A bot's hit: the bot's own id and team, its weapon index + 5, the collider's multiplier.
  w.Do(a, [] {
    Enemy_Health* enemy = LocalEnemy();
    EnemyWorld::Part(*enemy, "Head")->GetComponent<Enemy_TakeDamage>()->ProcessDamageAI(45.7f, 500001, 2, 4);
    EXPECT_EQ(Probe(enemy).damage, (std::vector<std::string>{"45/500001/2/9/2"}));
  });
}
