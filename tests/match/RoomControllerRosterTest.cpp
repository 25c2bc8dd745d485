// The roster and the bots' records: sorting, spectators, the records in room properties read by every
// client, the count copies into the identity cards, and copies from senders who may not make them.
#include <gtest/gtest.h>

#include "match/AIPlayerIDBase.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;
using net::Value;

namespace {

// Lists the kill counts in roster order. Each entry must be alive and carry a PlayerNetworkInfo,
// as neither is checked.
std::vector<int> Kills(const RoomController::Objects& team) {
  std::vector<int> out;
  for (const auto& entry : team) out.push_back(entry->GetComponent<PlayerNetworkInfo>()->killCount);
  return out;
}

// A plain copy of one player's counts, which can be taken out of a client's callback and compared
// as a whole before and after a call.
struct Card {
  int kills, deaths, strike;
  bool operator==(const Card&) const = default;
};
// Reads the roster of whichever client is current, so it must run inside a client's callback and
// after RefreshPlayerList_AI has filled the list. An unknown id fails the test and returns -1 for
// each count, which no expected card here equals.
Card CardOf(int playerID) {
  for (const auto& entry : RoomController::Static()->playersAI) {
    const auto* c = entry->GetComponent<PlayerNetworkInfo>();
    if (c->playerID == playerID) return {c->killCount, c->deathCount, c->strike};
  }
  ADD_FAILURE() << "no card " << playerID;
  return {-1, -1, -1};
}

}  // namespace

// Checks the sorting by kills, the spectators' names and the filter on who counts. Team 1 gets 2,
// 7 and 7 kills and must come out as 7, 7, 2; only the counts are compared, so the order of the
// two tied players is left open.
TEST(RoomController, TheRosterListsTeamsByKillsAndJoinsTheSpectatorsNames) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  w.SetTeam(a, 2);
  w.Step(2);
  w.WithRc(a, [](RoomController& rc) {
    MatchWorld::AddFighter(11, 1, "two", 2);
    MatchWorld::AddFighter(12, 1, "seven", 7);
    MatchWorld::AddFighter(13, 2, "zero", 0);
    // Team 0 here and team 3 below are both neither side, and both end up among the spectators'
    // names.
    MatchWorld::AddFighter(14, 0, "Ann");
    MatchWorld::AddFighter(15, 1, "seven too", 7);
    MatchWorld::AddFighter(16, 3, "Bo");
    // Has the component and a playing team but not the tag, so the roster must stay at six entries
    // and team 1 at three.
    Engine::Current().CreateGameObject("not tagged")->AddComponent<PlayerNetworkInfo>()->teamID = 1;
    rc.RefreshPlayerList_AI();
    EXPECT_EQ(rc.playersAI.size(), 6u);
    EXPECT_EQ(Kills(rc.teamAPlayersAll), (std::vector<int>{7, 7, 2}));
    EXPECT_EQ(Kills(rc.teamBPlayersAll), (std::vector<int>{0}));
    EXPECT_EQ(rc.spectatorNames, "Ann, Bo");
    EXPECT_EQ(rc.ourTeam, 2) << "from the local player's \"Team\"";
    EXPECT_EQ(GameSettings::ourTeam, 2);
  });
}

// Follows the bots' records from the master's calls through the room properties to both clients'
// cards. The keys end in the slot number, which is the bot's id minus AIPlayerIDBase.
TEST(RoomController, BotRecordsTravelThroughTheRoomIntoEveryClientsCards) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob");
  // Each client gets cards of its own, since the calls below carry only the counts and need a card
  // to put them on.
  for (int c : {a, b}) {
    w.WithRc(c, [](RoomController& rc) {
      MatchWorld::AddFighter(AIPlayerIDBase, 1, "Bot Zero");
      // Starts with a strike of 5, so that the later drop to 0 on the bot's death can be seen.
      MatchWorld::AddFighter(AIPlayerIDBase + 3, 2, "Bot Three")->strike = 5;
      rc.RefreshPlayerList_AI();
    });
  }
  w.WithRc(b, [](RoomController& rc) {
    EXPECT_TRUE(rc.IsRespanwable()) << "\"AIspawn\" 0 from the master's set-up";
    rc.AddAIKill(AIPlayerIDBase, 40);  // not the master: nothing
  });
  w.WithRc(a, [](RoomController& rc) {
    rc.AddBotsInfoToRoom(AIPlayerIDBase + 4, "Bot Four", 3, 2, 7);
    rc.AddBotsInfoToRoom(AIPlayerIDBase + 6, "No Slot", 1, 1, 1);  // outside the six slots
    // The kill and strike calls end up one above the number passed: 0 and then 1 leave two kills,
    // and a strike of 1 becomes 2. The death call further down stores its 4 unchanged.
    rc.AddAIKill(AIPlayerIDBase, 0);
    rc.AddAIKill(AIPlayerIDBase, 1);
    rc.UpdateStrikeForAI(AIPlayerIDBase, 1);
    rc.AddAIDeath(AIPlayerIDBase + 3, 4);
    rc.AIRespawn();
  });
  w.Step(3);
  for (int c : {a, b}) {
    SCOPED_TRACE(c == a ? "master" : "other");
    // The new bot starts with zero kills and deaths. Slot 0 has two kills and a strike of 2, with
    // no trace of the 40 tried by the other client, and slot 3 lost its strike by dying.
    const net::Properties records{{"AIName4", "Bot Four"}, {"AICountry4", 3},    {"AIWeapon4", 7},
                                  {"AIKillCount4", 0},     {"AIDeathCount4", 0}, {"AIKillCount0", 2},
                                  {"AIStrikeCount0", 2},   {"AIDeathCount3", 4}, {"AIStrikeCount3", 0},
                                  {"AIspawn", 1}};
    w.Do(c, [&] {
      for (const auto& [key, value] : records) {
        ASSERT_NE(Net::RoomProperty(key), nullptr) << key;
        EXPECT_EQ(*Net::RoomProperty(key), value) << key;
      }
      EXPECT_EQ(Net::RoomProperty("AIName6"), nullptr);
      EXPECT_EQ(CardOf(AIPlayerIDBase), (Card{2, 0, 2}));
      EXPECT_EQ(CardOf(AIPlayerIDBase + 3), (Card{0, 4, 0}));
    });
    w.WithRc(c, [](RoomController& rc) {
      // Adds up true results as ones, so that a join line shown twice would fail as surely as one
      // that is missing.
      int joined = 0;
      for (const auto& line : rc.actionReports) joined += line.rightText == "Bot Four joined";
      EXPECT_EQ(joined, 1);
      EXPECT_FALSE(rc.IsRespanwable());
    });
  }
  w.WithRc(b, [](RoomController& rc) {
    EXPECT_EQ(rc.GetAIName(AIPlayerIDBase + 4), "Bot Four");
    EXPECT_EQ(rc.GetAICountryID(AIPlayerIDBase + 4), 3);
    EXPECT_EQ(rc.GetAIWeaponIndex(AIPlayerIDBase + 4), 7);
    EXPECT_EQ(rc.GetAIKillCount(AIPlayerIDBase), 2);
    EXPECT_EQ(rc.GetAIDeathCount(AIPlayerIDBase + 3), 4);
    EXPECT_EQ(rc.GetAIName(AIPlayerIDBase + 5), std::nullopt) << "a slot with no record";
    EXPECT_EQ(rc.GetAIKillCount(AIPlayerIDBase + 5), 0);
    EXPECT_EQ(rc.GetAIName(7), std::nullopt) << "a human id has no bot record";
    Net::SetRoomProperties({{"AIName1", 12}});  // not a name (and not this client's to write)
    EXPECT_EQ(rc.GetAIName(AIPlayerIDBase + 4), "Bot Four");
  });
  // The same write from the master does go through, leaving a number where a name belongs; readers
  // then get "Unknown" for that slot.
  w.Do(a, [] { Net::SetRoomProperties({{"AIName1", 12}}); });
  w.Step(3);
  w.WithRc(b, [](RoomController& rc) {
    // This read and the next also set the last answers given, "Unknown" and 3, which the checks
    // after leaving the room rely on.
    EXPECT_EQ(rc.GetAIName(AIPlayerIDBase + 1), "Unknown");
    EXPECT_EQ(rc.GetAICountryID(AIPlayerIDBase + 4), 3);
    Net::LeaveRoom();
  });
  w.Step();
  w.WithRc(b, [](RoomController& rc) {
    // The slot asked for no longer matters: slot 4 gives the "Unknown" last returned for slot 1,
    // and slot 0 gives the country last read for slot 4.
    EXPECT_EQ(rc.GetAIName(AIPlayerIDBase + 4), "Unknown") << "out of the room: the last answer";
    EXPECT_EQ(rc.GetAICountryID(AIPlayerIDBase), 3);
  });
}

// Sends each count call from a client who is not the master and watches the master's cards. Bob
// may change his own kills and strike, but not ann's or a bot's, nor any death count, even his
// own.
TEST(RoomController, CountCopiesActOnlyFromTheMasterOrThePlayerItself) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob");
  const int ann = w.Actor(a), bob = w.Actor(b);
  w.WithRc(a, [&](RoomController& rc) {
    MatchWorld::AddFighter(ann, 1, "ann");
    MatchWorld::AddFighter(bob, 2, "bob");
    MatchWorld::AddFighter(AIPlayerIDBase, 1, "Bot");
    rc.RefreshPlayerList_AI();
  });
  struct Case {
    const char* call;
    int playerID;
    bool acts;  // on the master's cards, sent by bob (not master)
  };
  const Case cases[] = {
      {"AddAIKillToPlayerInfo", bob, true},
      {"UpdateStrikeToPlayerInfo", bob, true},
      {"AddAIKillToPlayerInfo", ann, false},
      {"UpdateStrikeToPlayerInfo", ann, false},
      {"AddAIKillToPlayerInfo", AIPlayerIDBase, false},
      {"UpdateStrikeToPlayerInfo", AIPlayerIDBase, false},
      {"AddAIStrikeToPlayerInfo", AIPlayerIDBase, false},
      {"AddAIDeathPlayerInfo", AIPlayerIDBase, false},
      {"AddAIDeathPlayerInfo", bob, false},
  };
  int value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.playerID));
    // A new value for every case means that an accepted call must change the card; a repeated
    // number could be accepted and still look ignored.
    ++value;
    const Card before = w.Get<Card>(a, [&] { return CardOf(c.playerID); });
    w.WithRc(b, [&](RoomController& rc) {
      // Sent to the others only, so the result is judged on the master's cards alone. The casts
      // fix the argument type that travels with the call.
      rc.RPC(c.call, net::RpcTarget::Others, static_cast<std::int32_t>(c.playerID),
             static_cast<std::int32_t>(value));
    });
    w.Step(2);
    const Card after = w.Get<Card>(a, [&] { return CardOf(c.playerID); });
    EXPECT_EQ(after != before, c.acts);
  }
  // The first two cases carried 11 as kills and 12 as strike, and the refused calls after them
  // left both alone.
  EXPECT_EQ(w.Get<Card>(a, [&] { return CardOf(bob); }), (Card{11, 0, 12}));
  EXPECT_TRUE(w.Logged(a, "ignored: the sender may not change that count"));
  // The master's own copies reach everyone's cards, humans' included.
  w.WithRc(a, [&](RoomController& rc) {
    // For a human these numbers are stored as given, 3 kills and a strike of 2, unlike the bots'
    // kill and strike calls, which end up one higher.
    rc.AddKillForPlayer(ann, 3);
    rc.UpdateStrikeForPlayer(ann, 2);
  });
  w.Step(2);
  EXPECT_EQ(w.Get<Card>(a, [&] { return CardOf(ann); }), (Card{3, 0, 2}));
}
