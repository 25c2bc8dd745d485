// The enemies' health: a local enemy's one death and its pay, drops with and without a pickup pool, an
// online bot's kill decided by the master across three whole clients with its credit, feed line and
// death record, and forged calls.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "ai/Enemy_TakeDamage.h"
#include "ai/ProbsPoolManager.h"
#include "core/save/SaveManager.h"
#include "platform/physics/Collider.h"
#include "tests/ai/EnemyWorld.h"

using namespace enemytest;

namespace {

int Exp() {
  return SaveManager::GetInt("ToplananEXP", 0);
}

// What the feed shows: "killer icon victim".
std::vector<std::string> KillLines(const RoomController& rc) {
  std::vector<std::string> out;
  for (const auto& line : rc.actionReports) {
    if (line.middleText >= 0)
      out.push_back(line.leftText + " " + std::to_string(line.middleText) + " " + line.rightText);
  }
  return out;
}

}  // namespace

TEST(Enemy_Health, ALocalEnemyDiesOnceAndPaysItsExperienceOnce) {
  EnemyWorld w;
  const int a = w.Client("ann", {.offline = true});
  w.Soldier(a);
  engine::Ref<Enemy_Health> enemy;
  w.Do(a, [&] {
    SaveManager::SetInt("ToplananEXP", 4);
    enemy = LocalEnemy();
    EXPECT_EQ(enemy->enemyHealth, 150);
    EnemyWorld::Shoot(EnemyWorld::Part(*enemy, "Torso"), 60.f);
    EXPECT_EQ(enemy->enemyHealth, 90);
    EXPECT_EQ(Probe(enemy.get()).deaths, 0);
    EnemyWorld::Shoot(EnemyWorld::Part(*enemy, "Head"), 200.f);
    EXPECT_EQ(enemy->enemyHealth, 0);
    EXPECT_EQ(Probe(enemy.get()).deaths, 1);
    EXPECT_EQ(Exp(), 14) << "unitXp 10 on top of what the match had";
    EXPECT_EQ(enemy->toplananXP, 14);
    for (const char* part : {"Head", "Torso", "Legs"})
      EXPECT_FALSE(EnemyWorld::Part(*enemy, part)->GetComponent<physics::Collider>()->enabled()) << part;
    // Its removed colliders still take messages until it goes: a dead enemy takes nothing more.
    EnemyWorld::Shoot(EnemyWorld::Part(*enemy, "Legs"), 60.f);
    EXPECT_EQ(enemy->enemyHealth, 0);
    EXPECT_EQ(Probe(enemy.get()).deaths, 1);
    EXPECT_EQ(Exp(), 14);
  });
  w.StepFor(2.4f);
  EXPECT_TRUE(w.Get<bool>(a, [&] { return enemy->gameObject().activeSelf(); }));
  w.StepFor(0.2f);
  EXPECT_FALSE(w.Get<bool>(a, [&] { return enemy->gameObject().activeSelf(); }));
  w.StepFor(3.f);
  EXPECT_FALSE(w.Get<bool>(a, [&] { return enemy->gameObject().activeSelf(); }))
      << "a local enemy stays down";
  // Its pool brings it back: a new life, colliders on again.
  w.Do(a, [&] {
    enemy->gameObject().SetActive(true);
    EXPECT_EQ(enemy->enemyHealth, 150);
    EXPECT_TRUE(EnemyWorld::Part(*enemy, "Head")->GetComponent<physics::Collider>()->enabled());
    EnemyWorld::Shoot(EnemyWorld::Part(*enemy, "Head"), 150.f);
    EXPECT_EQ(Probe(enemy.get()).deaths, 2);
    EXPECT_EQ(Exp(), 24);
  });
}

TEST(Enemy_Health, TheDropDrawsItsSecondChanceOnlyWithAPoolAndADeathWithoutOneStillEnds) {
  EnemyWorld w;
  const int a = w.Client("ann", {.offline = true});
  w.Soldier(a);
  struct Case {
    bool pool;
    int draw;         // the life's drop draw from [0, 20)
    bool secondDraw;  // the video money bag's or the health kit's [0, 3)
  };
  const Case cases[] = {{false, 0, false}, {false, 1, false}, {true, 0, true},
                        {true, 1, true},   {true, 2, false},  {true, 19, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pool ? "pool" : "no pool") + ", draw " + std::to_string(c.draw));
    w.Do(a, [&] {
      if (c.pool && !ProbsPoolManager::Instance())
        Engine::Current().CreateGameObject("Pool")->AddComponent<ProbsPoolManager>();
      engine::RandomGenerator& random = Engine::Current().random();
      random.ScriptIntDraws({c.draw});
      random.RecordDraws(true);
      const int before = Exp();
      Enemy_Health* enemy = LocalEnemy();
      EnemyWorld::Shoot(EnemyWorld::Part(*enemy, "Torso"), 150.f);
      random.RecordDraws(false);
      // The drop's draws, among the body's (its mesh, its limbs' push).
      std::vector<engine::RandomGenerator::IntDraw> draws;
      for (const auto& d : random.intDraws()) {
        if (d.max == 20 || d.max == 3) draws.push_back(d);
      }
      ASSERT_EQ(draws.size(), c.secondDraw ? 2u : 1u);
      EXPECT_EQ(draws[0], (engine::RandomGenerator::IntDraw{0, 20, c.draw}));
      if (c.secondDraw) {
        EXPECT_EQ(draws[1].min, 0);
        EXPECT_EQ(draws[1].max, 3);
      }
      EXPECT_EQ(Probe(enemy).deaths, 1) << "the death finishes";
      EXPECT_EQ(Exp(), before + 10);
      EXPECT_EQ(enemy->enemyHealth, 0);
    });
  }
}

TEST(Enemy_Health, AnOnlineBotKilledAcrossThreeClientsIsCreditedPostedAndRecordedOnce) {
  EnemyWorld w;
  const int master = w.Client("ann"), shooter = w.Client("bob"), other = w.Client("cat");
  w.SetTeam(master, 1);
  w.SetTeam(shooter, 1);
  w.SetTeam(other, 2);
  const int ann = w.Actor(master), bob = w.Actor(shooter);
  ASSERT_TRUE(w.IsMaster(master));
  w.Soldier(master);
  w.Soldier(shooter);
  w.Bot(master, "SoldierA", 0, "Bot Zero", 4);
  w.Bot(master, "SoldierB", 3, "Bot Three", 7);
  w.CardAll();
  constexpr int victim = AIPlayerIDBase + 3;

  struct Kill {
    const char* what;
    std::function<void()> deal;  // run on `by`
    int by;
    std::string line;
    int teamA, teamB;  // the scores after it
    int masterExp;     // the master's "ToplananEXP" after it
    int shooterExp;    // the shooter's
  };
  const auto shoot = [](std::vector<std::pair<const char*, float>> hits) {
    return [hits] {
      for (const auto& [part, damage] : hits)
        EnemyWorld::Shoot(EnemyWorld::Part(*EnemyWorld::Fighter(victim), part), damage);
    };
  };
  const Kill kills[] = {
      // A human killer is paid through its soldier's credit: 5 for a head kill, 3 for a body kill, and the
      // master's own kill also the bot's unitXp (3).
      {"another player's head shot", shoot({{"Torso", 60.f}, {"Head", 80.f}}), shooter, "bob 22 Bot Three", 1,
       0, 0, 5},
      {"the master's body shots", shoot({{"Torso", 60.f}, {"Legs", 60.f}}), master,
       "ann " + std::to_string(kGunID) + " Bot Three", 2, 0, 6, 5},
      {"a bot's shot",
       [] {
         EnemyWorld::Part(*EnemyWorld::Fighter(victim), "Torso")
             ->GetComponent<Enemy_TakeDamage>()
             ->ProcessDamageAI(150.f, AIPlayerIDBase, 1, 4);
       },
       master, "Bot Zero 9 Bot Three", 3, 0, 6, 5},
      {"an impact",
       [] { EnemyWorld::Fighter(victim)->enemyMaster->CallEventEnemyDeductHealth(150, 0, 0, 0, 1); }, master,
       "Unknown 0 Bot Three", 3, 0, 6, 5},
  };
  const auto posted = [&](int c) {
    return w.Rc<int>(c, [](RoomController& rc) { return rc.actionReportsPosted; });
  };
  int n = 0;
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.what);
    ++n;
    std::map<int, int> before;
    for (int c : {master, shooter, other}) before[c] = posted(c);
    w.Do(k.by, k.deal);
    w.Step(3);
    for (int c : {master, shooter, other}) {
      SCOPED_TRACE(c == master ? "master" : c == shooter ? "shooter" : "other");
      w.WithRc(c, [&](RoomController& rc) {
        const Enemy_Health* bot = EnemyWorld::Fighter(victim);
        EXPECT_EQ(bot->enemyHealth, 0);
        EXPECT_EQ(bot->_playerNetworkInfo->deathCount, n);
        EXPECT_EQ(rc.actionReportsPosted, before[c] + 1) << "one line per kill";
        const std::vector<std::string> lines = KillLines(rc);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), k.line);
      });
      EXPECT_EQ(w.RoomInt(c, "AIDeathCount3"), n);
      EXPECT_EQ(w.RoomInt(c, "TeamAScore"), k.teamA);
      EXPECT_EQ(w.RoomInt(c, "TeamBScore"), k.teamB);
    }
    EXPECT_EQ(w.Get<int>(master, Exp), k.masterExp);
    EXPECT_EQ(w.Get<int>(shooter, Exp), k.shooterExp);

    // Hits during the 2.5 s before the respawn lower the health further but kill nobody again.
    w.Do(shooter, shoot({{"Torso", 60.f}}));
    w.Step(3);
    EXPECT_EQ(w.RoomInt(master, "AIDeathCount3"), n);
    EXPECT_EQ(posted(other), before[other] + 1);
    w.StepFor(2.6f);
    for (int c : {master, shooter, other}) {
      w.Do(c, [&] {
        const Enemy_Health* bot = EnemyWorld::Fighter(victim);
        EXPECT_TRUE(bot->gameObject().activeSelf());
        EXPECT_EQ(bot->enemyHealth, 100) << "a new life";
        EXPECT_TRUE(bot->isLive);
      });
    }
  }

  // The credit records: the bot killer's kill and streak in the room; each human killer's kill and
  // streak, counted by the master in its player properties, on every client.
  EXPECT_EQ(w.RoomInt(other, "AIKillCount0"), 1);
  EXPECT_EQ(w.RoomInt(other, "AIStrikeCount0"), 1);
  EXPECT_EQ(w.RoomInt(other, "AIStrikeCount3"), 0);
  for (int c : {master, shooter, other}) {
    w.Do(c, [&] {
      for (const int human : {ann, bob}) {
        const net::Player p = Net::FindPlayer(human);
        EXPECT_EQ(*p.Get("Kills"), net::Value(1)) << "actor " << human;
        EXPECT_EQ(*p.Get("Strike"), net::Value(1)) << "actor " << human;
      }
    });
  }
  EXPECT_NE(ann, bob);
}

TEST(Enemy_Health, ForgedDamageAndKillsChangeNothing) {
  EnemyWorld w;
  const int master = w.Client("ann"), forger = w.Client("bob");
  w.SetTeam(master, 2);
  w.SetTeam(forger, 1);
  const int ann = w.Actor(master), bob = w.Actor(forger);
  w.Soldier(forger);
  w.Bot(master, "SoldierB", 3, "Bot Three", 7);
  w.CardAll();
  const int victim = AIPlayerIDBase + 3;
  const auto health = [&](int c) {
    return w.Get<int>(c, [&] { return EnemyWorld::Fighter(victim)->enemyHealth; });
  };

  struct Case {
    const char* what;
    std::int32_t damage, killer, team, weapon, part;
    int loss;  // health lost on every client
  };
  const Case cases[] = {
      {"the forger's own hit", 30, bob, 1, kGunID, 1, 30},
      {"in another player's name", 30, ann, 1, kGunID, 1, 0},
      {"in a bot's name", 30, AIPlayerIDBase, 1, 9, 1, 0},
      {"as an impact", 30, 0, 0, 0, 1, 0},
      {"for the other team", 30, bob, 2, kGunID, 1, 0},
      {"no hit collider's body part", 30, bob, 1, kGunID, 7, 0},
      {"a heal", -500, bob, 1, kGunID, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = health(master);
    w.Do(forger, [&] {
      EnemyWorld::Fighter(victim)->enemyMaster->pv->RPC("ApplyDamageRemote", net::RpcTarget::All, c.damage,
                                                        c.killer, c.team, c.weapon, c.part);
    });
    w.Step(3);
    EXPECT_EQ(health(master), before - c.loss);
    EXPECT_EQ(health(forger), before - c.loss);
  }
  EXPECT_TRUE(w.Logged(master, "\"ApplyDamageRemote\" from actor " + std::to_string(bob) + " ignored"));

  // A forged kill: nobody dies.
  w.Do(forger, [&] {
    EnemyWorld::Fighter(victim)->enemyMaster->pv->RPC("Kill_RPC", net::RpcTarget::All, bob, std::int32_t{1},
                                                      std::int32_t{kGunID}, std::int32_t{2});
  });
  w.Step(3);
  for (int c : {master, forger}) {
    EXPECT_EQ(health(c), 70);
    EXPECT_EQ(w.RoomInt(c, "AIDeathCount3"), 0);
    EXPECT_TRUE(w.Logged(c, "\"Kill_RPC\" from actor " + std::to_string(bob) + " ignored"));
  }

  // The largest damage counts as the largest hit there is: the forger's own kill, decided by the master.
  w.Do(forger, [&] {
    EnemyWorld::Fighter(victim)->enemyMaster->pv->RPC("ApplyDamageRemote", net::RpcTarget::All,
                                                      std::int32_t{INT_MAX}, bob, std::int32_t{1},
                                                      std::int32_t{kGunID}, std::int32_t{1});
  });
  w.Step(3);
  EXPECT_EQ(w.RoomInt(forger, "AIDeathCount3"), 1);
  w.WithRc(forger, [](RoomController& rc) {
    EXPECT_EQ(KillLines(rc), (std::vector<std::string>{"bob " + std::to_string(kGunID) + " Bot Three"}));
  });
  EXPECT_EQ(w.RoomInt(forger, "TeamAScore"), 1);
}
