// The room's bots across whole clients on Harbor: the master creates them one by one, the enemy team
// first, with their records; every client (a late joiner too) knows each bot by id and name; a bot's
// death and respawn reach every client; a non-master peer can neither warp a bot nor create bots.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ai/Enemy_Detection.h"
#include "ai/Enemy_TakeDamage.h"
#include "tests/ai/BotWorld.h"

using bottest::BotWorld;
using engine::Engine;
using net::Net;

namespace {

struct Seen {
  int id = 0, team = 0;
  std::string name;
  engine::Vec3 at{0.f};
  int health = 0;
};

// Every bot the current client shows, by slot.
std::map<int, Seen> Bots() {
  std::map<int, Seen> out;
  for (int slot = 0; slot < Networked_Spawner::kSlots; ++slot) {
    Enemy_Master* hub = BotWorld::Bot(slot);
    if (!hub) continue;
    const auto* card = hub->GetComponent<PlayerNetworkInfo>();
    out[slot] = {card->playerID, card->teamID, card->playerName, hub->transform().position(),
                 hub->GetComponent<Enemy_Health>()->enemyHealth};
  }
  return out;
}

bool AtAPointOf(const RoomController& rc, int team, const engine::Vec3& at) {
  for (const auto& p : team == 1 ? rc.teamASpawnPoints : rc.teamBSpawnPoints) {
    const engine::Vec3 q = p->transform().position();
    if (std::abs(q.x - at.x) < 0.5f && std::abs(q.z - at.z) < 0.5f) return true;
  }
  return false;
}

}  // namespace

TEST(Networked_Spawner, TheMasterCreatesSixBotsEnemyTeamFirstAndEveryClientKnowsThem) {
  BotWorld w;
  const int ann = w.Client("ann");
  const int bob = w.Client("bob");
  w.SpawnMobs(ann, 1);
  w.SpawnMobs(bob, 2);  // not the master: it only looks for the room's bots
  // The creation order as the master sees it, and when each came.
  std::vector<int> order;
  std::vector<float> times;
  const float start = w.Get<float>(ann, [] { return engine::Time::time(); });
  for (int i = 0; i < 400 && order.size() < 6; ++i) {
    w.Step();
    w.Do(ann, [&] {
      for (const auto& [slot, bot] : Bots()) {
        if (std::find(order.begin(), order.end(), slot) == order.end()) {
          order.push_back(slot);
          times.push_back(engine::Time::time() - start);
        }
      }
    });
  }
  ASSERT_EQ(order, (std::vector<int>{3, 0, 4, 1, 5, 2})) << "the enemy team first, the teams taking turns";
  EXPECT_GE(times[0], 1.f - BotWorld::kFrame);
  EXPECT_LE(times[0], 2.f + 2 * BotWorld::kFrame);
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 1.f - BotWorld::kFrame) << i;
    EXPECT_LE(times[i] - times[i - 1], 2.f + 2 * BotWorld::kFrame) << i;
  }
  EXPECT_EQ(w.RoomInt(ann, "AIspawn"), 1);
  w.SpawnMobs(ann, 1);  // once per room
  w.StepFor(3.f);
  const int late = w.Client("cat");  // joins after the bots
  w.StepFor(3.f);
  const auto master = w.Get<std::map<int, Seen>>(ann, Bots);
  ASSERT_EQ(master.size(), 6u) << "a second call creates nothing";
  for (const auto& [slot, bot] : master) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(bot.id, AIPlayerIDBase + slot);
    EXPECT_EQ(bot.team, slot < 3 ? 1 : 2);
    EXPECT_FALSE(bot.name.empty());
  }
  for (const int c : {bob, late}) {
    SCOPED_TRACE(c == bob ? "bob" : "the late joiner");
    const auto copies = w.Get<std::map<int, Seen>>(c, Bots);
    ASSERT_EQ(copies.size(), 6u);
    for (const auto& [slot, bot] : copies) {
      EXPECT_EQ(bot.id, master.at(slot).id);
      EXPECT_EQ(bot.name, master.at(slot).name);
      EXPECT_EQ(bot.team, master.at(slot).team);
    }
  }
}

TEST(Networked_Spawner, ABotsDeathAndRespawnReachEveryClientAndOnlyTheMasterMovesBots) {
  BotWorld w;
  const int ann = w.Client("ann");
  const int bob = w.Client("bob");
  w.SpawnMobs(ann, 1);
  w.SpawnMobs(bob, 2);
  w.StepFor(14.f);
  ASSERT_EQ(w.Get<int>(bob, BotWorld::BotCount), 6);
  w.StepFor(3.f);  // past every bot's spawn protection

  // The bots stop searching and shooting (as at a round's end); a bot of team 1 falls to a team-2 bot's
  // hit on the master.
  const auto stop = [] {
    for (int slot = 0; slot < Networked_Spawner::kSlots; ++slot) BotWorld::Bot(slot)->stopAI = true;
  };
  w.Do(ann, stop);
  w.Do(bob, stop);
  w.StepFor(1.f);
  const int scoreB = w.RoomInt(ann, "TeamBScore");
  w.Do(ann, [] {
    Enemy_Master* victim = BotWorld::Bot(0);
    Enemy_TakeDamage* box = victim->GetComponentInChildren<Enemy_TakeDamage>();
    box->ProcessDamageAI(5000.f, AIPlayerIDBase + 3, 2, 0);
  });
  w.Step(4);
  for (const int c : {ann, bob}) {
    SCOPED_TRACE(c == ann ? "ann" : "bob");
    const Seen bot = w.Get<std::map<int, Seen>>(c, Bots).at(0);
    EXPECT_LE(bot.health, 0);
    EXPECT_EQ(w.RoomInt(c, "TeamBScore"), scoreB + 1);
  }
  w.StepFor(Enemy_Health::kDeactivateSeconds + 0.5f);
  for (const int c : {ann, bob}) {
    SCOPED_TRACE(c == ann ? "ann" : "bob");
    const Seen bot = w.Get<std::map<int, Seen>>(c, Bots).at(0);
    EXPECT_GT(bot.health, 0) << "alive again";
    EXPECT_TRUE(w.Rc<bool>(c, [&](RoomController& rc) { return AtAPointOf(rc, 1, bot.at); }))
        << "at a point of its team: " << bot.at.x << ", " << bot.at.z;
  }

  // bob is no master: its reset of a bot is refused everywhere.
  using Shown = std::map<int, Seen>;
  const engine::Vec3 before = w.Get<Shown>(ann, Bots).at(4).at;
  w.Do(bob, [] {
    BotWorld::Bot(4)->GetComponent<Enemy_Reset>()->RPC("RemoteEnemyReset", net::RpcTarget::All,
                                                       engine::Vec3(0.f, 0.f, 40.f));
  });
  w.Step(3);
  EXPECT_TRUE(w.Logged(ann, "\"RemoteEnemyReset\""));
  EXPECT_GT(engine::Distance(w.Get<Shown>(ann, Bots).at(4).at, engine::Vec3(0.f, 0.f, 40.f)), 5.f)
      << "not warped (it was at " << before.x << ", " << before.z << ")";
  // Nor can it give a bot another bot's id.
  w.Do(bob, [] {
    BotWorld::Bot(1)->GetComponent<Mob>()->RPC("Remote_SendInfoToOthers", net::RpcTarget::AllBuffered,
                                               static_cast<std::int32_t>(AIPlayerIDBase + 5));
  });
  w.Step(3);
  for (const int c : {ann, bob}) {
    SCOPED_TRACE(c == ann ? "ann" : "bob");
    EXPECT_EQ(w.Get<Shown>(c, Bots).size(), 6u) << "slot 1 keeps its id";
  }
  EXPECT_TRUE(w.Logged(ann, "\"Remote_SendInfoToOthers\""));
  // Nor does a non-master's spawner call create bots.
  w.SpawnMobs(bob, 1);
  w.StepFor(3.f);
  EXPECT_EQ(w.Get<int>(ann, BotWorld::BotCount), 6);
}

TEST(Networked_Spawner, WhenTheMasterLeavesTheNewMastersCopiesThinkAndTheBotsFightOn) {
  BotWorld w;
  const int ann = w.Client("ann");
  const int bob = w.Client("bob");
  w.SpawnMobs(ann, 1);
  w.SpawnMobs(bob, 2);
  w.StepFor(16.f);
  ASSERT_EQ(w.Get<int>(bob, BotWorld::BotCount), 6);
  // Living bots whose perception is off on this client (a dead one's is off until its respawn).
  const auto idle = [] {
    int off = 0;
    for (int slot = 0; slot < Networked_Spawner::kSlots; ++slot) {
      const Enemy_Master* bot = BotWorld::Bot(slot);
      off += bot->GetComponent<Enemy_Health>()->enemyHealth > 0 &&
             !bot->GetComponent<Enemy_Detection>()->enabled();
    }
    return off;
  };
  const auto points = [&](int c) { return w.RoomInt(c, "TeamAScore") + w.RoomInt(c, "TeamBScore"); };
  w.h.RemoveClient(ann);
  ASSERT_TRUE(w.StepUntil(
      bob, [] { return Net::IsMasterClient(); }, 200));
  w.StepFor(Enemy_Health::kDeactivateSeconds + 1.f);  // any death the old master decided is over
  const int before = points(bob);
  EXPECT_EQ(w.Get<int>(bob, idle), 0) << "every living copy's perception on";
  w.StepFor(30.f);
  EXPECT_GT(points(bob), before) << "the new master's bots kill and are credited";
  EXPECT_EQ(w.Get<int>(bob, BotWorld::BotCount), 6);
}

TEST(Networked_Spawner, TwoMinutesOnHarborKillsOnBothTeamsRespawnsAtTeamPointsAndScoresAsCredited) {
  BotWorld w;
  const int ann = w.Client("ann", bottest::Harbor(600.f));
  const int bob = w.Client("bob", bottest::Harbor(600.f));
  w.Spawn(ann, 1);
  w.Spawn(bob, 2);
  w.SpawnMobs(ann, 1);
  w.SpawnMobs(bob, 2);
  w.StepFor(15.f);
  // Each client watches its copies: a revived bot must stand at a point of its team within a second.
  struct Watch {
    bool dead = false;
    int revivedFrames = -1;  // frames since the revival while not yet seen at a point
  };
  std::map<int, std::map<int, Watch>> watch;
  int deaths = 0, misplaced = 0;
  for (int frame = 0; frame < static_cast<int>(120.f / BotWorld::kFrame); ++frame) {
    w.Step();
    for (const int c : {ann, bob}) {
      w.WithRc(c, [&](RoomController& rc) {
        for (const auto& [slot, bot] : Bots()) {
          Watch& seen = watch[c][slot];
          const bool dead = bot.health <= 0;
          if (dead && !seen.dead) deaths += c == ann;
          if (!dead && seen.dead) seen.revivedFrames = 0;
          seen.dead = dead;
          if (seen.revivedFrames < 0) continue;
          if (AtAPointOf(rc, bot.team, bot.at)) {
            seen.revivedFrames = -1;
          } else if (++seen.revivedFrames > static_cast<int>(1.f / BotWorld::kFrame)) {
            ++misplaced;
            seen.revivedFrames = -1;
          }
        }
      });
    }
  }
  EXPECT_GE(deaths, 4);
  EXPECT_EQ(misplaced, 0) << "every dead bot back at its team's point on both clients";
  for (const int c : {ann, bob}) {
    SCOPED_TRACE(c == ann ? "ann" : "bob");
    w.WithRc(c, [&](RoomController& rc) {
      int credited[3] = {0, 0, 0};
      for (int slot = 0; slot < Networked_Spawner::kSlots; ++slot)
        credited[slot < 3 ? 1 : 2] += rc.GetAIKillCount(AIPlayerIDBase + slot);
      for (const net::Player& p : Net::PlayerList()) {
        const auto team = PlayerNetwork::PropInt(p, "Team"), kills = PlayerNetwork::PropInt(p, "Kills");
        if (team && (*team == 1 || *team == 2)) credited[*team] += kills.value_or(0);
      }
      EXPECT_GT(rc.teamAScore, 0);
      EXPECT_GT(rc.teamBScore, 0);
      EXPECT_EQ(rc.teamAScore, credited[1]);
      EXPECT_EQ(rc.teamBScore, credited[2]);
    });
  }
}
