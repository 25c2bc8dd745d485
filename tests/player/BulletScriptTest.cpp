// The ghost bots' projectile and its timer on whole clients: a hit on a soldier's root hands the
// soldier 50 through its ghost-damage road and ends the projectile's flight, whatever the soldier's
// checks then decide; any other collider leaves it flying until its time is up.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "player/BulletAutoDestroy.h"
#include "player/BulletScript.h"
#include "tests/player/DamageWorld.h"

using damagetest::BodyPart;
using damagetest::DamageWorld;

namespace {

// A flying projectile on the current client, started.
BulletScript* Projectile(DamageWorld& w, int client) {
  BulletScript* bullet = nullptr;
  w.Do(client, [&] {
    engine::GameObject* go = engine::Engine::Current().CreateGameObject("GhostBullet");
    go->AddComponent<physics::SphereCollider>()->setTrigger(true);
    bullet = go->AddComponent<BulletScript>();
  });
  w.Step();
  return bullet;
}

}  // namespace

TEST(BulletScript, ASoldierTakesTheGhostDamageAndEndsTheFlightAnythingElseLetsItFly) {
  struct Case {
    const char* what;
    int client;  // where the projectile flies
    std::function<physics::Collider*(DamageWorld&)> touched;
    bool stops;
    int loss;  // of cat's health, as the master keeps it
  };
  const Case cases[] = {
      {"cat's own soldier", 2,
       [](DamageWorld& w) { return DamageWorld::SoldierOf(w.cat)->characterController.get(); }, true, 16},
      {"a team-mate's copy outside \"FFA\"", 0,
       [](DamageWorld& w) { return DamageWorld::SoldierOf(w.cat)->characterController.get(); }, true, 0},
      {"a hit collider, not the soldier's root", 2,
       [](DamageWorld& w) { return DamageWorld::Box(w.cat, BodyPart::Torso); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DamageWorld w;
    const int client = c.client == 0 ? w.master : w.victim;
    const int before = w.Prop(w.master, w.cat, "PlayerHP");
    BulletScript* bullet = Projectile(w, client);
    w.Do(client, [&] {
      EXPECT_EQ(bullet->ghostMessage[0], BulletScript::kDamage);
      bullet->OnTriggerEnter(*c.touched(w));
      EXPECT_EQ(!bullet->gameObject().activeSelf(), c.stops);
    });
    w.Step(3);
    EXPECT_EQ(before - w.Prop(w.master, w.cat, "PlayerHP"), c.loss);
  }
}

TEST(BulletScript, ADeadSoldierStopsTheProjectileAndTakesNothing) {
  DamageWorld w;
  w.Hit(w.shooter, w.cat, BodyPart::Torso, 5000);
  const int dead = w.Prop(w.master, w.cat, "PlayerHP");
  ASSERT_LE(dead, 0);
  BulletScript* bullet = Projectile(w, w.victim);
  w.Do(w.victim, [&] {
    bullet->OnTriggerEnter(*DamageWorld::SoldierOf(w.cat)->characterController.get());
    EXPECT_FALSE(bullet->gameObject().activeSelf());
  });
  w.Step(3);
  EXPECT_EQ(w.Prop(w.master, w.cat, "PlayerHP"), dead);
}

TEST(BulletAutoDestroy, TheProjectileIsGoneItsTimeOutAfterItStarts) {
  DamageWorld w;
  engine::Ref<engine::GameObject> go;
  w.Do(w.victim, [&] {
    go = engine::Engine::Current().CreateGameObject("GhostBullet");
    go->AddComponent<BulletAutoDestroy>()->timeOut = 1.f;
  });
  w.StepFor(0.9f);
  EXPECT_TRUE(w.Get<bool>(w.victim, [&] { return static_cast<bool>(go); }));
  w.StepFor(0.2f);
  EXPECT_FALSE(w.Get<bool>(w.victim, [&] { return static_cast<bool>(go); }));
}
