// The scoreboard in a map scene reached through the lobby's hand-off: the HUD's hand-over when the map
// starts, then the quick-play team choice by side sizes (a draw on a tie) and the respawn request it
// makes; no choice without quick play.
#include <gtest/gtest.h>

#include "match/PlayerInfo.h"
#include "match/Scoreboard.h"
#include "tests/match/HudWorld.h"

using namespace hudtest;

namespace {

// The "Team" the local player has published, 0 without one.
int OwnTeam() {
  // Covers both a missing property and one that is not an integer. Set-up itself publishes 0, so 0
  // here means that no side has been chosen yet.
  const net::Value* v = Net::LocalPlayer().Get("Team");
  const std::int32_t* t = v ? v->Get<std::int32_t>() : nullptr;
  return t ? *t : 0;
}

// Soldiers of the roster that outlive the load of the map scene, `a` on team A and `b` on team B.
void AddRoster(int a, int b) {
  // The first a cards go to team 1 and the rest to team 2. AddRoster(2, 3) makes ids 500 and 501
  // for team A and 502 to 504 for team B.
  for (int i = 0; i < a + b; ++i) {
    PlayerNetworkInfo* card = MatchWorld::AddFighter(500 + i, i < a ? 1 : 2, "f" + std::to_string(i));
    Engine::Current().DontDestroyOnLoad(&card->gameObject());
  }
}

}  // namespace

TEST(Scoreboard, HandsTheHudOverAtTheMapsStartThenChoosesTheSmallerSideAndAsksForTheRespawn) {
  MatchWorld w;
  RoomRequest r = Offline();
  r.quickPlay = true;
  const int a = w.AddClient("ann", [] { AddRoster(2, 3); });
  // Join instead of JoinAndSetUp, so the test can stop in the first frame that has a controller
  // and look at the HUD before the scoreboard has started.
  w.Join(a, r);
  ASSERT_TRUE(w.StepUntil(
      a, [] { return RoomController::Static() != nullptr; }, 400));
  bool hudAtStart = false;
  w.Do(a, [&] { hudAtStart = Nuvio_Control::Static() != nullptr; });
  EXPECT_FALSE(hudAtStart) << "switched off in the scene until the scoreboard starts";
  w.Step(2);
  w.Do(a, [] {
    ASSERT_NE(Nuvio_Control::Static(), nullptr);
    EXPECT_TRUE(Nuvio_Control::Static()->enabled());
    EXPECT_FALSE(RoomController::Static()->sb->enabled()) << "the scoreboard switches itself off after";
    EXPECT_EQ(OwnTeam(), 0) << "the choice waits 0.3 s";
  });
  // The times add up: the choice falls at 0.3 s and the respawn request 1.1 s later, at about 1.4
  // s. Looking at 0.4 s and then at 1.6 s puts one check between the two events and one after
  // both.
  w.StepFor(0.4f);
  w.Do(a, [] {
    EXPECT_EQ(OwnTeam(), 1) << "two on A, three on B";
    EXPECT_EQ(RoomController::Static()->currentRespawnTime, -1) << "the respawn is asked for 1.1 s later";
  });
  w.StepFor(1.2f);
  w.WithRc(a, [](RoomController& rc) { EXPECT_GT(rc.currentRespawnTime, 0) << "the join's countdown"; });
}

TEST(Scoreboard, TheTeamChoiceTakesTheSmallerSideDrawsOnATieAndWaitsForQuickPlay) {
  struct Case {
    const char* what;
    int a, b;
    bool quickPlay;
    int team;  // 0: the draw's result
  };
  for (const Case& c :
       {Case{"2 / 3", 2, 3, true, 1}, Case{"3 / 2", 3, 2, true, 2}, Case{"3 / 3", 3, 3, true, 0},
        Case{"0 / 0", 0, 0, true, 0}, Case{"no quick play", 2, 3, false, -1}}) {
    SCOPED_TRACE(c.what);
    MatchWorld w;
    RoomRequest r = Offline();
    r.quickPlay = c.quickPlay;
    const int client = w.AddClient("ann", [&] {
      AddRoster(c.a, c.b);
      // Recording starts before the join, so a draw made at any time during set-up is caught.
      Engine::Current().random().RecordDraws(true);
    });
    w.JoinAndSetUp(client, r);
    w.StepFor(1.f);
    w.Do(client, [&] {
      int drawn = 0;
      for (const auto& d : Engine::Current().random().intDraws()) {
        // The bounds 1 and 3 pick the side draw out of the other random numbers of the match. With
        // a minimum of 1 it cannot yield 0, so 0 can stand for "no draw".
        if (d.min == 1 && d.max == 3) drawn = d.result;
      }
      if (c.team < 0) {
        EXPECT_EQ(OwnTeam(), 0) << "the player picks with the team buttons";
      } else if (c.team == 0) {
        ASSERT_NE(drawn, 0) << "a tie draws the side";
        EXPECT_EQ(OwnTeam(), drawn);
      } else {
        EXPECT_EQ(OwnTeam(), c.team);
        EXPECT_EQ(drawn, 0) << "no draw without a tie";
      }
    });
  }
}

TEST(Scoreboard, EveryClientOfAnOnlineRoomChoosesItsOwnSide) {
  MatchWorld w;
  RoomRequest r;
  r.quickPlay = true;
  const int ann = w.Joined("ann", r);
  // Gives ann time to choose before bob comes in, so the two choices do not fall together.
  w.StepFor(0.5f);
  const int bob = w.Joined("bob", r);
  w.StepFor(0.5f);
  EXPECT_TRUE(w.IsMaster(ann));
  EXPECT_FALSE(w.IsMaster(bob));
  // Either side is accepted; what matters is that each client, master or not, has published one of
  // its own.
  for (const int c : {ann, bob}) w.Do(c, [] { EXPECT_TRUE(OwnTeam() == 1 || OwnTeam() == 2); });
}

TEST(Scoreboard, AFillShowsTheFirstFiveOfATeamTheOwnRowGreenAndBotFlagsByTheirPictureTable) {
  MatchWorld w;
  const int a = OfflineHud(w);
  w.Spawn(a, 1);
  w.WithRc(a, [](RoomController& rc) {
    // Six bots of team A, most kills first in the roster; their countries 1, 2, 99 (no picture), ...
    const int countries[] = {1, 2, 99, 15, 0, 3};
    // Kills fall from 60 to 55, so the bots keep their order and the own soldier, without kills,
    // comes last. The square brackets in the names check that text looking like colour markup is
    // shown literally.
    for (int i = 0; i < 6; ++i) {
      PlayerNetworkInfo* bot =
          MatchWorld::AddFighter(500000 + i, 1, "bot[ff0000]" + std::to_string(i), 60 - i);
      bot->countryID = countries[i];
    }
    // The table is filled from the team lists, so they have to be rebuilt before the window is
    // drawn.
    rc.RefreshPlayerList_AI();
    ASSERT_EQ(rc.teamAPlayersAll.size(), 7u) << "six bots and the own soldier";
    rc.sb->ScoreboardWindowNuvio();
    engine::GameObject* table = Engine::Current().Find(MapSceneBuilder::kTeamATablePath);
    ASSERT_NE(table, nullptr);
    std::vector<std::string> names, flags;
    int green = 0;
    for (engine::Transform* t : table->transform().children()) {
      const PlayerInfo* row = t->gameObject().GetComponent<PlayerInfo>();
      names.push_back(row->name->plainText());
      flags.push_back(row->flag->spriteName());
      if (row->name->color() == ui::Color(0.f, 1.f, 0.f, 1.f)) ++green;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bot[ff0000]0", "bot[ff0000]1", "bot[ff0000]2", "bot[ff0000]3",
                                               "bot[ff0000]4"}))
        << "the first five entries, names as written";
    // In roster order, country 1 gives picture 99, 2 gives 81 and 15 gives 19. Country 99 has no
    // picture and gets 105, the same one as country 0.
    EXPECT_EQ(flags, (std::vector<std::string>{"99", "81", "105", "19", "105"}));
    EXPECT_EQ(green, 0) << "the own soldier is the seventh entry";
    Nuvio_Control* hud = Nuvio_Control::Static();
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Shown(hud->playerFlags_A[i])) << i;
  });
  // With the bots gone the own soldier heads the table, in green with its own counts.
  w.Do(a, [] {
    for (PlayerNetworkInfo* card : Engine::Current().FindObjectsOfType<PlayerNetworkInfo>()) {
      // The bots were given ids from 500000 up, so this removes them and keeps the player's own
      // card.
      if (card->playerID >= 500000) Engine::Current().Destroy(&card->gameObject());
    }
  });
  w.Step();
  w.WithRc(a, [](RoomController& rc) {
    rc.RefreshPlayerList_AI();
    // Raised before the refill, because the table now has one entry for its five rows. The second
    // row must come out empty and not keep a bot's name from the first fill.
    rc.sb->scoreboardTemizleA = true;
    rc.sb->ScoreboardWindowNuvio();
    const auto* row = Engine::Current()
                          .Find(MapSceneBuilder::kTeamATablePath)
                          ->transform()
                          .children()
                          .front()
                          ->gameObject()
                          .GetComponent<PlayerInfo>();
    EXPECT_EQ(row->name->plainText(), "ann");
    EXPECT_EQ(row->name->color(), ui::Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(row->kill->plainText(), "0");
    const auto* second = Engine::Current()
                             .Find(MapSceneBuilder::kTeamATablePath)
                             ->transform()
                             .children()[1]
                             ->gameObject()
                             .GetComponent<PlayerInfo>();
    EXPECT_EQ(second->name->plainText(), "") << "the cleared rows stay empty";
  });
}

TEST(Scoreboard, GhostModePressesATeamButtonOfTheHudHalfASecondIn) {
  MatchWorld w;
  const int a = w.AddClient("ann", [] {
    SaveManager::SetInt("ghostMode", 1);
    Engine::Current().random().RecordDraws(true);
  });
  w.JoinAndSetUp(a, Offline());
  // Checked straight after set-up, so the team found 0.6 s later must come from the delayed press.
  w.Do(a, [] { EXPECT_EQ(OwnTeam(), 0); });
  w.StepFor(0.6f);
  w.Do(a, [] {
    // Starts at -1 because 0 is a valid result of this draw, unlike the draw that settles a tie.
    int drawn = -1;
    for (const auto& d : Engine::Current().random().intDraws()) {
      if (d.min == 0 && d.max == 2) drawn = d.result;
    }
    ASSERT_NE(drawn, -1);
    // The draw picks a button and not a team number: 1 presses the team B button and gives team 2,
    // 0 presses team A and gives team 1.
    EXPECT_EQ(OwnTeam(), drawn == 1 ? 2 : 1);
    EXPECT_TRUE(Engine::Current().log().Contains(drawn == 1 ? "TeamB" : "TeamA"));
    EXPECT_EQ(Nuvio_Control::Static()->ghostPlayerTeamInt, OwnTeam());
  });
}
