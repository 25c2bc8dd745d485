// Perception on the test floor: whom an online bot takes among foes, team-mates and the dead, the nearest
// of an earlier search coming back, the hold while firing, the sight rule during the first 2 s and the
// quick find after them; a campaign enemy's hunt of the soldier anywhere; a ghost-mode bot's team.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_Health.h"
#include "tests/ai/FighterRig.h"

using namespace rigtest;

namespace {

// A bot of team A at the origin whose search is all that acts: its attack off, its agent held still, its
// trigger timer run down (a new bot's stands at 1, which holds any target for its first 0.8 s).
GameObject* Searcher(FighterRig& rig) {
  GameObject* bot = rig.Bot("SoldierA", 0, Vec3(0.f));
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  attack->setEnabled(false);
  attack->readyToFireTimer = 0.f;
  rig.Step();  // started: its thinking is on
  FighterRig::Hub(bot)->isNavPaused = true;
  return bot;
}

std::string TargetName(GameObject* bot) {
  const GameObject* t = FighterRig::Hub(bot)->myTarget.get();
  return t ? t->name() : "none";
}

}  // namespace

TEST(Enemy_Detection, AnOnlineBotTakesTheNearestLivingFoeOfTheSphere) {
  struct Case {
    const char* what;
    std::function<void(FighterRig&)> place;
    std::string target;
  };
  const std::vector<Case> cases = {
      {"the nearer of two foes",
       [](FighterRig& r) {
         r.Soldier("far", 2, Vec3(0.f, 0.f, 8.f));
         r.Soldier("near", 2, Vec3(5.f, 0.f, 0.f));
       },
       "near"},
      {"a team-mate nearer than the foe",
       [](FighterRig& r) {
         r.Soldier("mate", 1, Vec3(0.f, 0.f, 3.f));
         r.Soldier("foe", 2, Vec3(8.f, 0.f, 0.f));
       },
       "foe"},
      {"a dead foe nearer than a living one",
       [](FighterRig& r) {
         r.Soldier("dead", 2, Vec3(0.f, 0.f, 3.f), 0);
         r.Soldier("alive", 2, Vec3(-8.f, 0.f, 0.f));
       },
       "alive"},
      {"a dead bot of the other team",
       [](FighterRig& r) {
         r.Bot("SoldierB", 3, Vec3(0.f, 0.f, 3.f))->setName("deadBot");
         r.Step();
         for (Enemy_Health* h : r.e.FindObjectsOfType<Enemy_Health>()) {
           if (h->gameObject().name() == "deadBot") h->enemyHealth = 0;
         }
         r.Soldier("soldier", 2, Vec3(9.f, 0.f, 0.f));
       },
       "soldier"},
      {"a living bot of the other team",
       [](FighterRig& r) {
         r.Soldier("soldier", 2, Vec3(0.f, 0.f, 9.f));
         r.Bot("SoldierB", 3, Vec3(0.f, 0.f, -4.f))->setName("liveBot");
       },
       "liveBot"},
      {"two foes at the same distance: the one created first",
       [](FighterRig& r) {
         r.Soldier("first", 2, Vec3(6.f, 0.f, 0.f));
         r.Soldier("second", 2, Vec3(-6.f, 0.f, 0.f));
       },
       "first"},
      {"only team-mates, before any find", [](FighterRig& r) { r.Soldier("mate", 1, Vec3(0.f, 0.f, 4.f)); },
       "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FighterRig rig;
    GameObject* bot = Searcher(rig);
    c.place(rig);
    rig.StepFor(0.6f);  // a search or two in the sight-test period, every line clear on the open floor
    EXPECT_EQ(TargetName(bot), c.target);
  }
}

TEST(Enemy_Detection, TheNearestOfAnEarlierSearchComesBackAndAnEmptySphereLosesTheTarget) {
  FighterRig rig;
  GameObject* bot = Searcher(rig);
  auto* detection = FighterRig::Of<Enemy_Detection>(bot);
  detection->detecRadius = 20.f;
  GameObject* foe = rig.Soldier("foe", 2, Vec3(10.f, 0.f, 0.f));
  rig.StepFor(0.6f);
  ASSERT_EQ(TargetName(bot), "foe");
  EXPECT_EQ(detection->tMin.get(), foe);

  // The foe leaves the sphere; only a team-mate is left in it: after the sight-test period the foe is
  // taken again wherever it is, as the nearest of the last search that found anyone.
  foe->transform().setPosition(Vec3(25.f, 0.f, 25.f));
  GameObject* mate = rig.Soldier("mate", 1, Vec3(0.f, 0.f, 3.f));
  FighterRig::Hub(bot)->CallEventEnemyLostTarget();
  rig.StepFor(2.f);
  EXPECT_EQ(TargetName(bot), "foe");

  // That foe dies: the search brings it back and drops the target.
  foe->GetComponent<PlayerNetwork>()->currentHP = 0;
  rig.StepFor(0.6f);
  EXPECT_EQ(TargetName(bot), "none");

  // Nobody in the sphere at all: the target is lost.
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(foe);
  mate->transform().setPosition(Vec3(28.f, 0.f, -28.f));
  physics::Physics::SyncTransforms();
  rig.StepFor(0.6f);
  EXPECT_EQ(TargetName(bot), "none");
}

TEST(Enemy_Detection, ABotFiringLatelyKeepsItsTarget) {
  FighterRig rig;
  GameObject* bot = Searcher(rig);
  auto* attack = FighterRig::Of<Enemy_Attack>(bot);
  rig.Soldier("first", 2, Vec3(0.f, 0.f, 12.f));
  rig.StepFor(0.6f);
  ASSERT_EQ(TargetName(bot), "first");
  // The timer climbs while the bot takes aim at a fighter and falls while it does not.
  for (const auto& [aiming, target] : {std::pair{true, "first"}, std::pair{false, "nearer"}}) {
    SCOPED_TRACE(aiming);
    attack->readyToFire = aiming;
    attack->readyToFireTimer = aiming ? Enemy_Detection::kHoldWhileFiring : 0.f;
    if (!rig.e.Find("nearer")) rig.Soldier("nearer", 2, Vec3(0.f, 0.f, -4.f));
    rig.StepFor(0.6f);
    EXPECT_EQ(TargetName(bot), target);
  }
}

TEST(Enemy_Detection, TheSightRuleHoldsForTwoSecondsThenTheFighterFindsThroughWalls) {
  FighterRig rig;
  GameObject* bot = Searcher(rig);
  rig.Wall("Cover", Vec3(0.f, 1.f, 5.f), Vec3(4.f, 2.f, 0.5f));
  GameObject* hidden = rig.Soldier("hidden", 2, Vec3(0.f, 0.f, 10.f));
  GameObject* old = rig.Soldier("old", 2, Vec3(40.f, 0.f, 40.f));  // outside the sphere's reach below
  FighterRig::Of<Enemy_Detection>(bot)->detecRadius = 20.f;
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(old);
  rig.StepFor(1.f);
  EXPECT_EQ(TargetName(bot), "old") << "behind cover: not taken, and the target stays";
  rig.StepFor(1.6f);
  EXPECT_TRUE(FighterRig::Of<Enemy_Detection>(bot)->quickFind);
  EXPECT_EQ(TargetName(bot), "hidden") << "after 2 s no sight test";
  (void)hidden;

  // A new life starts a new sight-test period.
  bot->SetActive(false);
  bot->SetActive(true);
  EXPECT_FALSE(FighterRig::Of<Enemy_Detection>(bot)->quickFind);
  EXPECT_EQ(TargetName(bot), "none") << "each enable starts without a target";
}

TEST(Enemy_Detection, ALineThatMeetsNothingLosesTheTarget) {
  FighterRig rig;
  GameObject* bot = Searcher(rig);
  auto* detection = FighterRig::Of<Enemy_Detection>(bot);
  // The candidate's collider is outside what the line can meet, and so is everything else.
  detection->sightLayer = physics::LayerBit(30);
  GameObject* foe = rig.Soldier("foe", 2, Vec3(0.f, 0.f, 6.f));
  FighterRig::Hub(bot)->CallEventEnemySetNavTarget(foe);
  rig.StepFor(0.6f);
  EXPECT_EQ(TargetName(bot), "none");
}

TEST(Enemy_Detection, ACampaignEnemyHuntsTheSoldierAnywhereAfterTwoSeconds) {
  FighterRig rig;
  GameObject* enemy = rig.Local("LocalEnemy", Vec3(0.f));
  FighterRig::Of<Enemy_Attack>(enemy)->setEnabled(false);
  rig.Wall("Wall", Vec3(0.f, 1.f, 3.f), Vec3(60.f, 2.f, 0.5f));
  rig.Soldier("soldier", 1, Vec3(0.f, 0.f, 200.f));
  rig.StepFor(1.f);
  EXPECT_EQ(TargetName(enemy), "none") << "beyond the sphere, behind a wall";
  rig.StepFor(1.5f);
  EXPECT_EQ(TargetName(enemy), "soldier") << "beyond 180 units and through walls";
}

TEST(Enemy_Detection, AGhostBotSkipsTheCandidatesOfItsTemplatesTeam) {
  for (int team : {1, 2}) {
    SCOPED_TRACE(team);
    FighterRig rig;
    GameObject* ghost = rig.Local(team == 1 ? "GhostA1" : "GhostB1", Vec3(0.f));
    FighterRig::Of<Enemy_Attack>(ghost)->setEnabled(false);
    rig.Soldier("one", 1, Vec3(0.f, 0.f, 4.f));
    rig.Soldier("two", 2, Vec3(8.f, 0.f, 0.f));
    rig.StepFor(0.6f);
    EXPECT_EQ(TargetName(ghost), team == 1 ? "two" : "one") << "in the sphere";
    rig.StepFor(2.f);
    EXPECT_EQ(TargetName(ghost), team == 1 ? "two" : "one") << "in quick-find mode";
  }
}
