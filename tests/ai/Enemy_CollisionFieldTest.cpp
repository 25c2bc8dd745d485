// Impact damage: the mass and speed thresholds, the damage of a strike, a body flying into a campaign
// enemy's field, and the field's end at the death.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_CollisionField.h"
#include "ai/Enemy_Health.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {
// Gravity stays off so the crate keeps the height and velocity it is given, and the expected
// damage follows from the arguments alone.
GameObject* Thrown(FighterRig& rig, float mass, const Vec3& velocity, const Vec3& at) {
  GameObject* go = rig.e.CreateGameObject("Crate");
  go->transform().setPosition(at);
  go->AddComponent<physics::SphereCollider>()->setRadius(0.3f);
  auto* body = go->AddComponent<physics::RigidBody>();
  body->setMass(mass);
  body->setUseGravity(false);
  body->setVelocity(velocity);
  return go;
}
}  // namespace

TEST(Enemy_CollisionField, HeavyFastBodiesDealMassTimesSpeedOverTen) {
  struct Case {
    float mass, speed;
    int damage;  // -1: none
  };
  // Damage is a tenth of mass times speed with the fraction dropped: 50 x 5.01 / 10 = 25.05 gives
  // 25. The speed must exceed 5, while a mass of exactly 50 is enough and 49.9 fails even at 20.
  const Case cases[] = {
      {50.f, 5.01f, 25}, {50.f, 5.f, -1}, {49.9f, 20.f, -1}, {60.f, 12.f, 72}, {200.f, 30.f, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mass) + " kg at " + std::to_string(c.speed));
    FighterRig rig;
    GameObject* enemy = rig.Local("LocalEnemy", Vec3(0.f));
    FighterRig::Of<Enemy_Attack>(enemy)->waitForAttack = 1e9f;
    auto* field = enemy->GetComponentInChildren<Enemy_CollisionField>();
    ASSERT_NE(field, nullptr);
    EventProbe* probe = FighterRig::Probe(enemy);
    // Far from the enemy at the origin, so the crate strikes only through the direct
    // OnTriggerEnter call below.
    GameObject* crate = Thrown(rig, c.mass, Vec3(c.speed, 0.f, 0.f), Vec3(50.f, 1.f, 50.f));
    field->OnTriggerEnter(*crate->GetComponent<physics::Collider>());
    // The field records the body even when it is too light or too slow to hurt.
    EXPECT_EQ(field->rigidBodyStrikingMe.get(), crate->GetComponent<physics::RigidBody>());
    if (c.damage < 0) {
      EXPECT_TRUE(probe->damage.empty());
    } else {
      EXPECT_EQ(probe->damage, std::vector<int>{c.damage});
    }
  }
}

TEST(Enemy_CollisionField, ABodyFlyingIntoTheFieldHurtsTheEnemyAndTheFieldGoesAtItsDeath) {
  FighterRig rig;
  GameObject* enemy = rig.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(enemy)->waitForAttack = 1e9f;
  FighterRig::Hub(enemy)->isNavPaused = true;
  rig.Step();
  auto* health = FighterRig::Of<Enemy_Health>(enemy);
  // Starting 4 units out at 10 units/s, the crate can cover 5 in the 0.5 s stepped, enough to
  // reach the enemy held at the origin.
  Thrown(rig, 100.f, Vec3(-10.f, 0.f, 0.f), Vec3(4.f, 1.f, 0.f));
  rig.StepFor(0.5f);
  EXPECT_EQ(health->enemyHealth, health->maxHealth - 100) << "0.1 x 100 kg x 10 m/s";

  FighterRig::Hub(enemy)->CallEventEnemyDie();
  // The true argument includes inactive objects in the lookup; without it the switched-off field
  // would not be found.
  EXPECT_FALSE(enemy->GetComponentInChildren<Enemy_CollisionField>(true)->gameObject().activeSelf());
}
