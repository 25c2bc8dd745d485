// The soldier's damage: the body-part formula and the armour rule, the send checks of the three entry
// points, and what the master does with requests that peers forge or garble.
#include <gtest/gtest.h>

#include <climits>

#include "tests/player/DamageWorld.h"

using namespace damagetest;

// Runs GetDMG and then ArmorRule on plain numbers, without a world or network. Part 0 triples the
// damage, part 1 keeps it, and other positive parts take a third in whole numbers and double it:
// 50 with part 50 gives 50 / 3 = 16, then 32. A negative damage with part -35 is a fall, and its
// sign is dropped.
TEST(PlayerNetwork, DamagePerBodyPartMultiplierAndArmour) {
  struct Case {
    const char* what;
    int damage, bodyPart, multiplier;
    int dealt;                // GetDMG
    int hp, armor;            // before
    int hpAfter, armorAfter;  // after the armour rule
    int through;              // gelenDamage afterwards
  };
  // While the armour holds at least half the damage, armour and health lose that half each: 40
  // against 150 leaves 980 and 130. Weaker armour is used up and health takes the remainder: 120
  // against 10 costs 110. Armour of 20 against 40 still belongs to the first case, and only the
  // second lowers `through`.
  const Case cases[] = {
      {"torso, 40", 40, 1, 1, 40, 1000, 150, 980, 130, 40},
      {"head, 40", 40, 0, 1, 120, 1000, 150, 940, 90, 120},
      {"limbs, 40, critical", 40, 2, 2, 52, 1000, 150, 974, 124, 52},
      {"head into thin armour", 40, 0, 1, 120, 500, 10, 390, 0, 110},
      {"torso without armour", 40, 1, 1, 40, 500, 0, 460, 0, 40},
      {"a fall", -70, -35, 1, 70, 1000, 150, 965, 115, 70},
      {"a ghost bullet", 50, 50, 1, 32, 1000, 150, 984, 134, 32},
      {"armour of exactly half", 40, 1, 1, 40, 1000, 20, 980, 0, 40},
      {"armour 1 against 120", 40, 0, 1, 120, 1000, 1, 881, 0, 119},
      {"armour -1 (not spawned)", 40, 1, 1, 40, 1000, -1, 960, -1, 40},
      {"damage 1 on the limbs", 1, 2, 1, 0, 1000, 150, 1000, 150, 0},
      {"bot damage 75", 75, 75, 1, 50, 1000, 0, 950, 0, 50},
      {"bot damage 0 is a head hit", 0, 0, 1, 0, 1000, 0, 1000, 0, 0},
      {"bot damage 1 is a torso hit, half of it 0", 1, 1, 1, 1, 1000, 0, 1000, 0, 1},
      {"a huge head hit kills instead of wrapping", INT_MAX, 0, INT_MAX, INT_MAX, 1000, 150,
       1000 - (INT_MAX - 150), 0, INT_MAX - 150},
      {"a huge hit on a huge wound stops at the smallest int", INT_MAX, 1, 1, INT_MAX, -2'000'000'000, 0,
       INT_MIN, 0, INT_MAX},
      {"a huge fall", INT_MIN, -35, 1, INT_MAX, 1000, 0, 1000 - INT_MAX, 0, INT_MAX},
      {"a negative multiplier heals nobody", 100, 1, -5, 0, 700, 0, 700, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int dealt = PlayerNetwork::GetDMG(c.damage, c.bodyPart, c.multiplier);
    EXPECT_EQ(dealt, c.dealt);
    int hp = c.hp, armor = c.armor, through = dealt;
    PlayerNetwork::ArmorRule(dealt, hp, armor, through);
    EXPECT_EQ(hp, c.hpAfter);
    EXPECT_EQ(armor, c.armorAfter);
    EXPECT_EQ(through, c.through);
  }
}

TEST(PlayerNetwork, TheSendChecksFilterTeamMatesDeadSoldiersAndShortArrays) {
  DamageWorld w;
  // Health is read as a property on the master's client, so a loss shows only once the request has
  // been applied there.
  const auto hp = [&] { return w.Prop(w.master, w.cat, "PlayerHP"); };
  struct Case {
    const char* what;
    int by;
    std::function<void(PlayerNetwork&)> send;  // on `by`'s copy of cat's soldier
    int loss;
  };
  // The cases share one soldier whose wounds add up, so each is judged by its own loss. 50.9 costs
  // 16 because it is cut to 50: 50 / 3 = 16, doubled to 32, half of it taken by the armour; 51
  // would give 34 and cost 17.
  const Case cases[] = {
      {"a ghost bullet on a team-mate's copy", w.master, [](PlayerNetwork& s) { s.DamageGhost({50.f}, {}); },
       0},
      {"a ghost bullet on the own soldier", w.victim, [](PlayerNetwork& s) { s.DamageGhost({50.f}, {}); },
       16},
      {"a trap of 50.9 on the own soldier", w.victim, [](PlayerNetwork& s) { s.DamageGhost({50.9f}, {}); },
       16},
      {"a gun on a team-mate's copy", w.master,
       [](PlayerNetwork& s) {
         s.ApplyDamage({40, 1, 0, 1}, {});
       },
       0},
      {"a gun on an enemy's copy", w.shooter,
       [](PlayerNetwork& s) {
         s.ApplyDamage({40, 1, 0, 1}, {});
       },
       20},
      {"an empty ghost array", w.victim, [](PlayerNetwork& s) { s.DamageGhost({}, {}); }, 0},
      {"a bot's shot of two entries", w.master,
       [](PlayerNetwork& s) {
         s.DamageAI({75.f, 0.f}, 1, {});
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = hp();
    w.OnCopy(c.by, w.cat, c.send);
    // Requests and the master's answer need frames to travel, so the check waits even where no
    // loss is expected.
    w.Step(3);
    EXPECT_EQ(hp(), before - c.loss);
  }
  // A networked bot's shot has no team check: the master's own id stands in for the bot here.
  const int before = hp();
  const int ann = w.ann;
  // The third entry makes this array long enough, unlike the refused shot of two, and travels as
  // the 3 in the record.
  w.OnCopy(w.master, w.cat, [ann](PlayerNetwork& s) { s.DamageAI({75.f, 0.f, 3.f}, ann, {}); });
  w.Step(3);
  EXPECT_EQ(hp(), before - 25) << "{75, 75, 3, 1}: (75 / 3) x 2 = 50, half of it through the armour";

  // A dead soldier takes nothing, and nothing waits for its respawn.
  w.Hit(w.shooter, w.cat, BodyPart::Torso, 5000);
  // The hits so far cost 16 + 16 + 20 + 25 = 77, from health and armour alike. With 923 and 73
  // left, 5000 takes health to 923 - 4927 = -4004.
  ASSERT_LE(hp(), 0);
  const int dead = hp();
  w.OnCopy(w.victim, w.cat, [](PlayerNetwork& s) { s.DamageGhost({50.f}, {}); });
  w.Hit(w.shooter, w.cat, BodyPart::Head, 40);
  EXPECT_EQ(hp(), dead);
  w.WithRc(w.victim, [](RoomController& rc) { rc.SpawnPlayer(2); });
  w.Step(4);
  EXPECT_EQ(hp(), 1000);
  EXPECT_EQ(w.Prop(w.master, w.cat, "PlayerArmor"), 150);
}

TEST(PlayerNetwork, ForgedAndGarbledRequestsChangeNothingAndAHugeDamageKills) {
  DamageWorld w;
  const int ann = w.ann, bob = w.bob, cat = w.cat;
  const auto hp = [&] { return w.Prop(w.master, cat, "PlayerHP"); };
  using Ints = std::vector<std::int32_t>;
  struct Case {
    const char* what;
    int by;
    const char* call;
    Ints values;
    std::int32_t killer;
    int loss;  // health lost, as the master writes it
  };
  // What is refused depends on the sender, the killer named and the shape of the record. A gun hit
  // must name its sender, a fall is the owner's to send, killer 99 is refused from a third player,
  // and a bot has to be in the roster. A record has exactly four values. Of the accepted ones, 40
  // on the torso costs 20, and 50 with part 50 costs 32 / 2 = 16.
  const Case cases[] = {
      {"a hit in another player's name", w.shooter, "DamageRemote", {40, 1, 0, 1}, ann, 0},
      {"a hit in a bot's name", w.shooter, "DamageRemote", {40, 1, 0, 1}, AIPlayerIDBase, 0},
      {"a fall sent by another player", w.shooter, "DamageRemote", {-400, -35, -1, 1}, bob, 0},
      {"a short record", w.shooter, "DamageRemote", {40, 1, 0}, bob, 0},
      {"a long record", w.shooter, "DamageRemote", {40, 1, 0, 1, 9}, bob, 0},
      {"an empty record", w.shooter, "DamageRemote", {}, bob, 0},
      {"a negative multiplier", w.shooter, "DamageRemote", {100, 1, 0, -5}, bob, 0},
      {"the shooter's own hit", w.shooter, "DamageRemote", {40, 1, 0, 1}, bob, 20},
      {"a trap's damage from another player", w.shooter, "DamageRemoteFromAI", {50, 50, 50, 1}, 99, 0},
      {"a bot's damage from another player",
       w.shooter,
       "DamageRemoteFromAI",
       {50, 50, 1, 1},
       AIPlayerIDBase,
       0},
      {"a bot the roster does not carry",
       w.master,
       "DamageRemoteFromAI",
       {50, 50, 1, 1},
       AIPlayerIDBase + 2,
       0},
      {"a bot slot past the six", w.master, "DamageRemoteFromAI", {50, 50, 1, 1}, AIPlayerIDBase + 6, 0},
      {"killer 0", w.master, "DamageRemoteFromAI", {50, 50, 1, 1}, 0, 0},
      {"a bot's road in another player's name", w.shooter, "DamageRemoteFromAI", {50, 50, 1, 1}, ann, 0},
      {"a short bot record", w.master, "DamageRemoteFromAI", {50, 50, 1}, 99, 0},
      {"the master's trap", w.master, "DamageRemoteFromAI", {50, 50, 50, 1}, 99, 16},
      {"a bot's road in the sender's own name", w.shooter, "DamageRemoteFromAI", {50, 50, 1, 1}, bob, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = hp();
    // The call goes straight through the view, past the send checks of the soldier's own methods,
    // so only the receivers can refuse it.
    w.OnCopy(c.by, cat, [&](PlayerNetwork& s) {
      s.view()->RPC(c.call, net::RpcTarget::All, c.values, c.killer, engine::Vec3(0.f));
    });
    w.Step(3);
    EXPECT_EQ(hp(), before - c.loss);
    for (const int client : {w.master, w.victim}) {
      w.OnCopy(client, cat, [](PlayerNetwork& s) { EXPECT_FALSE(s.playerKilled); });
    }
  }
  // Unchanged health does not tell why a request failed, so the logs are checked for the reason.
  // The second line is the victim's: copies other than the master's judge the record too.
  EXPECT_TRUE(w.Logged(w.master, "\"DamageRemote\" on cat from actor " + std::to_string(bob) +
                                     " ignored: a fall comes only from the soldier's owner"));
  EXPECT_TRUE(w.Logged(w.victim, "\"DamageRemote\" on cat from actor " + std::to_string(bob) +
                                     " ignored: a record of 5 values"));

  // Forged deaths and credits, from a player that is not the master.
  const std::vector<std::pair<const char*, std::function<void(PlayerNetwork&)>>> deaths = {
      {"KillPlayer", [bob](PlayerNetwork& s) { s.view()->RPC("KillPlayer", net::RpcTarget::All, bob); }},
      {"KillPlayerYeni", [](PlayerNetwork& s) { s.view()->RPC("KillPlayerYeni", net::RpcTarget::All, 99); }},
  };
  // cat is still alive with 948 health here, so a death mark or a counted death could come only
  // from the forged call.
  for (const auto& [call, send] : deaths) {
    SCOPED_TRACE(call);
    w.OnCopy(w.shooter, cat, send);
    w.Step(3);
    for (const int client : {w.master, w.victim}) {
      w.OnCopy(client, cat, [](PlayerNetwork& s) { EXPECT_FALSE(s.playerKilled); });
      EXPECT_EQ(w.Prop(client, cat, "Deaths"), 0);
      EXPECT_TRUE(w.Logged(client, std::string("\"") + call + "\" on cat from actor " + std::to_string(bob) +
                                       " ignored: only the master sends it"));
    }
  }
  // These go out on bob's own soldier with bob's own id, so neither owning the soldier nor naming
  // itself earns a player the credit.
  w.OnCopy(w.shooter, bob, [bob](PlayerNetwork& s) {
    s.view()->RPC("AddKillAI_Remote", net::RpcTarget::All, bob, std::int32_t{2});
    s.view()->RPC("KilledFromAI", net::RpcTarget::All, std::string("bob"));
  });
  w.Step(3);
  EXPECT_EQ(w.Prop(w.master, bob, "Kills"), 0);
  EXPECT_EQ(w.Saved(w.shooter, "ToplananEXP"), 0) << "no pay for a forged credit";

  // The largest damage there is: clamped, it kills.
  w.OnCopy(w.shooter, cat, [bob](PlayerNetwork& s) {
    // Head damage times this multiplier runs far past the int range and is capped at INT_MAX. The
    // 52 already lost came from the three accepted cases, 20 + 16 + 16, and the armour lost as
    // much.
    s.view()->RPC("DamageRemote", net::RpcTarget::All, std::vector<std::int32_t>{INT_MAX, 0, 0, INT_MAX}, bob,
                  engine::Vec3(0.f));
  });
  w.Step(3);
  // Health 948 and armour 98 after the accepted hits: the armour takes its 98, health the rest.
  EXPECT_EQ(hp(), 948 - (INT_MAX - 98));
  EXPECT_EQ(w.Prop(w.master, cat, "PlayerArmor"), 0);
  // One death in all: the forged calls above added none, and the real one is counted once.
  EXPECT_EQ(w.Prop(w.victim, cat, "Deaths"), 1);
  EXPECT_EQ(w.Prop(w.victim, bob, "Kills"), 1);
}
