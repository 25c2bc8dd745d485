// The round clock and the status machine: the clock's arithmetic, rounds that follow each other, the
// result rules, what a new round resets, and the master's repair of a missing reference time.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/Enemy_Master.h"
#include "ai/Spawner.h"
#include "match/AIPlayerIDBase.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;

// Elapsed time is the network time narrowed to float, less the reference, rounded to whole tenths
// with ties going to the even one. The text then rounds the remaining seconds up. With 180 s at
// 10.96 from 10, 9.6 tenths become 10, 179.0 s are left and the clock reads 02:59.
TEST(RoomController, ClockRoundsElapsedTenthsHalfToEvenOnTheNarrowedNetworkTime) {
  struct Case {
    float phase;
    double network;
    float reference;
    int tenths;        // expected tenths elapsed
    const char* text;  // the clock text of the remaining time
  };
  const Case cases[] = {
      {180.f, 10.0, 10.f, 0, "03:00"},
      {180.f, 10.94, 10.f, 9, "03:00"},      // 179.1 s left: whole seconds round up
      {180.f, 10.96, 10.f, 10, "02:59"},     // 179.0 s left, about 0.95 s in
      {180.f, 189.9, 10.f, 1799, "00:01"},   // 0.1 s left: not yet the end
      {180.f, 189.99, 10.f, 1800, "00:00"},  // the step at which the round ends
      {60.f, 0.25, 0.f, 2, "01:00"},         // 2.5 tenths: to the even 2
      {60.f, 0.75, 0.f, 8, "01:00"},         // 7.5: to 8
      {60.f, 1.25, 0.f, 12, "00:59"},        // 12.5: to 12
      // As a float the network time is 100000.046875, so 0.47 tenths have passed, not 0.505.
      {180.f, 100000.0505, 100000.f, 0, "03:00"},
      {1200.f, 10.0, 10.f, 0, "20:00"},
      {3600.f, 10.0, 10.f, 0, "00:00"},  // minutes wrap at 60
      {7.f, 16.75, 10.f, 68, "00:01"},   // result phase: 6.75 s in, 67.5 tenths to 68
      {7.f, 16.85, 10.f, 68, "00:01"},   // 68.5000038 as floats multiply it: to 68
      {7.f, 16.86, 10.f, 69, "00:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.phase) + " s at " + std::to_string(c.network));
    const float left = RoomController::PhaseTimeLeft(c.phase, c.network, c.reference);
    // The comparison is exact, so the expected value is built with the same float division and
    // subtraction. A result that is merely close would fail.
    EXPECT_EQ(left, c.phase - static_cast<float>(c.tenths) / 10.f);
    EXPECT_EQ(RoomController::ClockText(left), c.text);
  }
  // The two thresholds of the result phase, as 32-bit floats compare them.
  EXPECT_LT(RoomController::PhaseTimeLeft(7.f, 16.75, 10.f), 0.2f) << "the result screen is skipped";
  // At 68 tenths, 7 - 6.8 comes out as about 0.1999998 in floats. That is already under 0.2 but
  // not yet under 0.1, so the skip comes before the next round starts.
  EXPECT_GE(RoomController::PhaseTimeLeft(7.f, 16.75, 10.f), 0.1f);
  // One tenth later 7 - 6.9 is about 0.0999999, just under the limit. Changing the order or width
  // of the arithmetic could move this by a whole tenth.
  EXPECT_LT(RoomController::PhaseTimeLeft(7.f, 16.86, 10.f), 0.1f) << "the master starts the next round";
  EXPECT_EQ(RoomController::ClockText(-0.5f), "00:00");
  // Division and remainder both truncate toward zero, so -61 s splits into -1 minute and -1
  // second.
  EXPECT_EQ(RoomController::ClockText(-61.f), "-01:-01");
}

TEST(RoomController, AnOfflineMatchRunsRoundAfterRound) {
  MatchWorld w;
  const int a = w.Joined("ann", {.roundDuration = 3.f, .offline = true});
  struct Phase {
    int status;
    double start;
    bool skipped = false;  // resetledi was seen set
  };
  std::vector<Phase> phases{{0, w.Get<double>(a, [] { return Net::Time(); })}};
  std::int32_t lastRT = 270;
  int pushes = 0;
  // Each frame is sampled after its step. A change of status opens a new phase, and any other
  // change of RT to a value besides 270 counts as a push.
  for (int frame = 0; frame < 600; ++frame) {
    w.Step();
    w.WithRc(a, [&](RoomController& rc) {
      const std::int32_t rt = *Net::RoomProperty("RT")->Get<std::int32_t>();
      if (rc.currentGameStatus != phases.back().status) {
        phases.push_back({rc.currentGameStatus, Net::Time()});
        EXPECT_EQ(rt, 270) << "at the phase change";
      } else if (rt != lastRT && rt != 270) {
        ++pushes;
        // The remaining time depends on the phase: a round lasts roundDuration, a result phase the
        // fixed kResultSeconds.
        const float phase = rc.currentGameStatus == 0 ? rc.roundDuration : RoomController::kResultSeconds;
        const float left = RoomController::PhaseTimeLeft(phase, Net::Time(), rc.referenceTime);
        // The tolerance of one second covers a push computed at a slightly different moment from
        // this sample, across a whole-second boundary.
        EXPECT_NEAR(rt, std::trunc(left), 1.0) << "the 5 s push writes the remaining whole seconds";
      }
      lastRT = rt;
      if (rc.currentGameStatus != 0) {
        EXPECT_EQ(rc.roundTimeString, "00:00");
        // The flag is gathered over the whole phase, since it only has to be seen set in one of
        // the frames.
        phases.back().skipped = phases.back().skipped || rc.resetledi;
      }
    });
  }
  ASSERT_GE(phases.size(), 5u);
  // The first phase is left out because its start was noted only after joining, and the last
  // because it may be cut off by the end of the loop.
  for (std::size_t i = 1; i + 1 < phases.size(); ++i) {
    SCOPED_TRACE(i);
    // Phase 0 is a round and the two kinds alternate, so odd entries are result phases.
    EXPECT_EQ(phases[i].status, i % 2 ? 3 : 0) << "no scores: every round is a draw";
    const double length = phases[i + 1].start - phases[i].start;
    // A round ends when its remaining time rounds below 0.1 s, 0.05 s early; a result phase at 6.85 s.
    EXPECT_NEAR(length, phases[i].status ? 6.85 : 2.95, 0.06);
    if (phases[i].status) {
      EXPECT_TRUE(phases[i].skipped);
    }
  }
  EXPECT_GT(pushes, 3);
  EXPECT_FALSE(w.Logged(a, "HATA OLDU")) << "the map's HUD takes the result phase's calls";
}

TEST(RoomController, TwoClientsOnlineGoThroughTheSameRoundsWithTheSameScores) {
  MatchWorld w;
  const int a = w.Joined("ann", {.roundDuration = 2.f}), b = w.Joined("bob", {.roundDuration = 2.f});
  struct Phase {
    int status;
    float reference;
    int scoreA, scoreB;
    bool operator==(const Phase&) const = default;
  };
  // The client numbers serve as indexes here, so the two clients joined first must be 0 and 1.
  std::vector<Phase> seen[2];
  for (int frame = 0; frame < 500; ++frame) {
    // The expression gives teams 1, 2, 1 in turn, one point every 20 frames. Team 1 gets two
    // points out of three, so rounds need not end level.
    if (frame % 20 == 0) w.WithRc(a, [&](RoomController& rc) { rc.AddTeamScoreAI(1 + frame / 20 % 3 % 2); });
    w.Step();
    for (int c : {a, b}) {
      w.WithRc(c, [&](RoomController& rc) {
        const Phase now{rc.currentGameStatus, rc.referenceTime, rc.teamAScore, rc.teamBScore};
        // An entry is taken only when the status changes, so it holds the scores and reference
        // time as that client first saw them in the phase.
        if (seen[c].empty() || seen[c].back().status != now.status) seen[c].push_back(now);
      });
    }
  }
  // bob joined during ann's first round; from the first result on both saw every phase alike.
  ASSERT_GE(seen[a].size(), 5u);
  const auto from = [](const std::vector<Phase>& v) { return std::vector<Phase>(v.begin() + 1, v.end()); };
  // The defaulted comparison covers all four fields, including the float reference time, which
  // must match exactly on both clients.
  EXPECT_EQ(from(seen[a]), from(seen[b]));
  for (std::size_t i = 1; i < seen[a].size(); ++i) {
    const Phase& p = seen[a][i];
    // Rounds have no winner yet. Only result phases are checked against the scores recorded with
    // them.
    if (p.status == 0) continue;
    EXPECT_EQ(p.status, p.scoreA > p.scoreB ? 1 : p.scoreA < p.scoreB ? 2 : 3);
  }
}

TEST(RoomController, TheMasterDecidesEachRoundByItsModeAndScores) {
  struct Case {
    const char* mode;
    int a, b;  // team scores
    bool ghost;
    int ghostTeamID, ghostKill, ghostDeath;
    int status;
  };
  // In ghost mode the team scores are ignored: more ghost kills than deaths gives the win to the
  // ghost's side, fewer to the other, and equal is a draw. ghostTeamID 1 stands for status 2 and 0
  // for status 1, so 4 kills to 2 deaths with ID 0 gives 1 despite the 0:3 score. Modes other than
  // TDM end in 3 whatever the score.
  const Case cases[] = {
      {"TDM", 5, 5, false, 0, 0, 0, 3},     {"TDM", 6, 5, false, 0, 0, 0, 1},
      {"TDM", 5, 6, false, 0, 0, 0, 2},     {"TDM", 0, 3, true, 1, 4, 2, 2},
      {"TDM", 0, 3, true, 0, 4, 2, 1},      {"TDM", 3, 0, true, 1, 2, 4, 1},
      {"TDM", 5, 0, true, 0, 3, 3, 3},      {"FFA", 3, 0, false, 0, 0, 0, 3},
      {"Offline", 0, 4, false, 0, 0, 0, 3},
  };
  MatchWorld w;
  const int a = w.Joined("ann", {.roundDuration = 1.f, .offline = true});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.a) + ":" + std::to_string(c.b) +
                 (c.ghost ? " ghost" : ""));
    // A new round zeroes the team scores when it is first noticed. Adding points before
    // previousGameStatus is back at 0 would lose them to that reset.
    w.StepUntil(a, [] { return RoomController::Static()->previousGameStatus == 0; });
    w.WithRc(a, [&](RoomController& rc) {
      Net::SetRoomProperties({{"GameMode", c.mode}});
      for (int i = 0; i < c.a; ++i) rc.AddTeamScoreAI(1);
      for (int i = 0; i < c.b; ++i) rc.AddTeamScoreAI(2);
      rc.AddTeamScoreAI(3);  // no such team: nothing
      Spawner* ghost = Spawner::Static();
      // A failed ASSERT inside a lambda leaves only the lambda, so the outer loop would still
      // carry on.
      ASSERT_NE(ghost, nullptr);
      ghost->ghostMode = c.ghost;
      ghost->ghostTeamID = c.ghostTeamID;
      ghost->ghostKill = c.ghostKill;
      ghost->ghostDeath = c.ghostDeath;
    });
    w.StepUntil(a, [] { return RoomController::Static()->currentGameStatus != 0; });
    EXPECT_EQ(w.Status(a), c.status);
    // The result phase keeps the round's scores; they are cleared only by the next round. This
    // also shows that the point for team 3 went nowhere.
    EXPECT_EQ(w.RoomInt(a, "TeamAScore"), c.a);
    EXPECT_EQ(w.RoomInt(a, "TeamBScore"), c.b);
  }
}

TEST(RoomController, TheFirstNoticeOfANewRoundResetsCountsOnEveryClientAndTheRoomsOnTheMaster) {
  MatchWorld w;
  const int a = w.Joined("ann", {.roundDuration = 2.f}), b = w.Joined("bob", {.roundDuration = 2.f});
  const int bobActor = w.Actor(b);
  // Fighters and the ghost score are local to a client, so both clients need their own copies for
  // the reset to be seen on each.
  for (int c : {a, b}) {
    w.Do(c, [&] {
      PlayerNetworkInfo* bot = MatchWorld::AddFighter(AIPlayerIDBase, 1, "Bot", 3);
      bot->deathCount = 2;
      bot->gameObject().AddComponent<Enemy_Master>();
      MatchWorld::AddFighter(bobActor, 2, "bob", 4)->deathCount = 1;
      Spawner::Static()->ghostKill = 5;
    });
  }
  w.StepUntil(a, [] { return RoomController::Static()->previousGameStatus == 0; });
  w.WithRc(a, [](RoomController& rc) {
    // The room keys use the ID less AIPlayerIDBase: the kills go to AIKillCount0 and the death of
    // base + 1 to AIDeathCount1.
    rc.RefreshPlayerList_AI();
    rc.AddAIKill(AIPlayerIDBase, 3);
    rc.UpdateStrikeForAI(AIPlayerIDBase, 1);
    rc.AddAIDeath(AIPlayerIDBase + 1, 2);
    Net::LocalPlayer().SetProperties({{"Kills", 2}});
  });
  // bob's client sets its own player's properties. The Team value of 2 is what ourTeam must show
  // at the end.
  w.Do(b, [] { Net::LocalPlayer().SetProperties({{"Kills", 5}, {"Deaths", 1}, {"Team", 2}}); });
  w.WithRc(b, [](RoomController& rc) { rc.RefreshPlayerList_AI(); });

  // The result phase, and a second update of it.
  w.StepUntil(b, [] { return RoomController::Static()->previousGameStatus != 0; });
  w.WithRc(b, [](RoomController& rc) {
    // The camera is moved away by hand after the round-end actions have run. If they ran again on
    // a later update, it would not stay at this spot.
    rc.welcomeCameraTransform->transform().setPosition({9.f, 9.f, 9.f});
  });
  // A point added by the master changes the room during the result phase, which brings bob's
  // client the second update. Waiting for the score proves it has arrived.
  w.WithRc(a, [](RoomController& rc) { rc.AddTeamScoreAI(1); });
  w.StepUntil(b, [] { return RoomController::Static()->teamAScore == 1; });
  w.WithRc(b, [](RoomController& rc) {
    EXPECT_LT(glm::distance(rc.welcomeCameraTransform->transform().position(), engine::Vec3(9.f)), 1e-4f)
        << "the round-end actions ran once";
    Enemy_Master* hub = Engine::Current().FindObjectOfType<Enemy_Master>();
    EXPECT_TRUE(hub->stopAI) << "the bots stop at the round's end";
    rc.BotPlay();  // the post-round screen's call
    EXPECT_FALSE(hub->stopAI);
  });

  // bob's client must have noticed the new round first; the extra steps then let the reset values
  // travel to both clients.
  w.StepUntil(b, [] { return RoomController::Static()->previousGameStatus == 0; });
  w.Step(3);
  for (int c : {a, b}) {
    SCOPED_TRACE(c == a ? "master" : "other");
    for (const char* key : {"TeamAScore", "TeamBScore", "AIKillCount0", "AIDeathCount1"})
      EXPECT_EQ(w.RoomInt(c, key), 0) << key;
    EXPECT_EQ(w.RoomInt(c, "AIStrikeCount0"), 2) << "a new round keeps the streaks";
    // The players' counts are network properties and the fighters' are fields on local cards, so
    // each client is checked for both kinds.
    w.WithRc(c, [](RoomController& rc) {
      for (const net::Player& p : Net::PlayerList()) {
        EXPECT_EQ(*p.Get("Kills"), net::Value(0)) << p.nickname();
        EXPECT_EQ(*p.Get("Deaths"), net::Value(0)) << p.nickname();
      }
      for (const auto& entry : rc.playersAI) {
        const auto* card = entry->GetComponent<PlayerNetworkInfo>();
        EXPECT_EQ(card->killCount, 0) << card->playerName;
        EXPECT_EQ(card->deathCount, 0) << card->playerName;
      }
    });
  }
  EXPECT_EQ(w.Get<int>(a, [] { return Spawner::Static()->ghostKill; }), 0)
      << "the master zeroes the ghost score";
  // The ghost score is not shared over the network, so the client that is not master keeps the 5
  // it was given.
  EXPECT_EQ(w.Get<int>(b, [] { return Spawner::Static()->ghostKill; }), 5);
  w.WithRc(b, [](RoomController& rc) {
    EXPECT_EQ(rc.ourTeam, 2);
    EXPECT_EQ(GameSettings::ourTeam, 2);
  });
}

TEST(RoomController, TheMasterWritesAFreshReferenceTimeWhenItsOwnIsMissing) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  // RT is moved off 270 first, so finding 270 again later proves that the repair wrote it.
  w.Do(a, [] { Net::SetRoomProperties({{"RT", 100}}); });
  w.Step(2);
  // Only the controller's own field is spoiled, and 0.5 is low enough to count as missing.
  w.WithRc(a, [](RoomController& rc) { rc.referenceTime = 0.5f; });
  w.Step(3);
  w.WithRc(a, [](RoomController& rc) {
    EXPECT_GT(rc.referenceTime, 1.f);
    // The new time must be in the room as well as in the field, or other clients would run their
    // clocks from a different start.
    EXPECT_EQ(*Net::RoomProperty("ReferenceTime"), net::Value(rc.referenceTime));
    EXPECT_EQ(*Net::RoomProperty("RT"), net::Value(270));
    // The repair restarts the clock without ending the round.
    EXPECT_EQ(rc.currentGameStatus, 0);
  });
  EXPECT_TRUE(w.Logged(a, "Reference time missing, setting it again"));
}
