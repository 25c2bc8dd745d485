// Wandering on the test floor: a leg to a point of the mesh when nothing else holds the fighter, none with
// a target, a route or a pause, none where no mesh lies near, and the report that starts a leg.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_NavWander.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

TEST(Enemy_NavWander, AFighterWithNothingToDoWalksToAPointOfTheMeshNearby) {
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "online bot" : "campaign enemy");
    FighterRig rig;
    GameObject* go = online ? rig.Bot("SoldierA", 0, Vec3(0.f)) : rig.Local("LocalEnemy", Vec3(0.f));
    FighterRig::Of<Enemy_Attack>(go)->waitForAttack = 1e9f;
    FighterRig::Of<nav::NavMeshAgent>(go)->stoppingDistance = 0.f;
    EventProbe* probe = FighterRig::Probe(go);
    // Points are drawn in a ball, above and below the floor too: a few checks may find no mesh.
    for (int i = 0; i < 500 && !FighterRig::Hub(go)->isOnRoute; ++i) rig.Step();
    auto* wander = FighterRig::Of<Enemy_NavWander>(go);
    ASSERT_TRUE(FighterRig::Hub(go)->isOnRoute);
    EXPECT_EQ(FighterRig::Of<nav::NavMeshAgent>(go)->destination(), wander->wanderTarget);
    EXPECT_LE(engine::Distance(wander->wanderTarget, Vec3(0.f)),
              wander->wanderRange + Enemy_NavWander::kSampleDistance);
    EXPECT_EQ(probe->Count(online ? "Running" : "Walking"), 1) << "the start of the leg";
    EXPECT_EQ(probe->Count(online ? "Walking" : "Reached"), 0);
  }
}

TEST(Enemy_NavWander, NothingStartsWithATargetARouteAPauseOrNoMeshNearby) {
  struct Case {
    const char* what;
    void (*hold)(FighterRig&, GameObject*);
  };
  const Case cases[] = {
      {"a target",
       [](FighterRig& r, GameObject* go) {
         FighterRig::Hub(go)->CallEventEnemySetNavTarget(r.Soldier("foe", 2, Vec3(0.f, 0.f, 9.f)));
         FighterRig::Of<nav::NavMeshAgent>(go)->isStopped = true;
       }},
      {"a route",
       [](FighterRig&, GameObject* go) {
         FighterRig::Hub(go)->isOnRoute = true;
         FighterRig::Of<nav::NavMeshAgent>(go)->stoppingDistance = 0.f;  // no arrival ends it
       }},
      {"a pause", [](FighterRig&, GameObject* go) { FighterRig::Hub(go)->isNavPaused = true; }},
      {"no mesh within reach",
       [](FighterRig&, GameObject* go) {
         go->transform().setPosition(Vec3(500.f, 0.f, 500.f));
         FighterRig::Of<Enemy_NavWander>(go)->wanderRange = 20.f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FighterRig rig;
    GameObject* go = rig.Local("LocalEnemy", Vec3(0.f));
    FighterRig::Of<Enemy_Attack>(go)->waitForAttack = 1e9f;
    c.hold(rig, go);
    EventProbe* probe = FighterRig::Probe(go);
    const Vec3 before = FighterRig::Of<Enemy_NavWander>(go)->wanderTarget;
    rig.StepFor(1.f);
    EXPECT_EQ(probe->Count("Walking"), 0);
    if (std::string(c.what) == "a pause" || std::string(c.what) == "no mesh within reach") {
      EXPECT_FALSE(FighterRig::Hub(go)->isOnRoute);
    }
    if (std::string(c.what) != "no mesh within reach") {
      EXPECT_EQ(FighterRig::Of<Enemy_NavWander>(go)->wanderTarget, before);
    }
  }
}
