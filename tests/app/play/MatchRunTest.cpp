// The headless game's match mode (--round) as processes: an offline match through the hand-off into
// its next round, and two game processes sharing one match on a room server on loopback, where killing
// the master's process hands the match to the other. Every wait polls with a deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/play/TouchPilot.h"
#include "platform/engine/Math.h"
#include "tests/app/room_server/Child.h"
#include "tests/support/TempDir.h"

using roomtest::Child;
using Clock = std::chrono::steady_clock;

namespace {

bool Until(const std::function<bool()>& pred, double seconds, const std::vector<Child*>& children) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    for (Child* c : children) c->Poll();
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (Child* c : children) c->Poll();
  return pred();
}

std::vector<std::string> Matching(const Child& c, const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (const std::string& l : c.lines()) {
    if (std::regex_match(l, re)) out.push_back(l);
  }
  return out;
}

std::string Dump(const Child& c) {
  std::string out;
  for (const std::string& l : c.lines()) out += l + "\n";
  return out;
}

// The position printed at the end of a line: "... at (x, y, z)".
engine::Vec3 PositionIn(const std::string& line) {
  std::smatch m;
  static const std::regex re(".*\\(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\\)$");
  if (!std::regex_match(line, m, re)) return engine::Vec3(1e9f);
  return engine::Vec3(std::stof(m[1]), std::stof(m[2]), std::stof(m[3]));
}

// The side the scoreboard chose, "A" or "B"; empty before the choice.
std::string TeamOf(const Child& c) {
  std::smatch m;
  static const std::regex re("match: the team choice gives team ([AB])");
  for (const std::string& l : c.lines()) {
    if (std::regex_match(l, m, re)) return m[1];
  }
  return "";
}

// The address a room server started on a free port listens on; empty when it said none within 10 s.
std::string Listening(Child& server) {
  Until([&] { return server.LineAfter("room_server: listening on ").has_value(); }, 10, {&server});
  return server.LineAfter("room_server: listening on ").value_or("");
}

std::vector<std::string> Game(const std::string& data, std::vector<std::string> args) {
  std::vector<std::string> all{PLAY_EXE, "--data", data};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

}  // namespace

TEST(MatchRun, AnOfflineMatchRunsThroughTheHandOffIntoItsNextRound) {
  testsupport::TempDir data;
  Child game(Game(data.path(), {"--map", "Ice Town", "--round", "5", "--frames", "1800"}));
  ASSERT_TRUE(game.started());
  ASSERT_EQ(game.WaitExit(60.0), 0) << Dump(game);
  EXPECT_EQ(
      Matching(game, "hand-off: joined room \".*\" as actor 1 \\(master\\), loading \"Ice Town\"").size(),
      1u);
  EXPECT_EQ(Matching(game, "hand-off: scene 2 \"Ice Town\" loaded: .*").size(), 1u);
  EXPECT_EQ(
      Matching(game, "match: controller \"_RoomController\\(Clone\\)\" at .*spawn points A 5, B 5.*").size(),
      1u);
  const auto results = Matching(game, "status: [123] .*, scores [0-9]+:[0-9]+, at net .*");
  const auto rounds = Matching(game, "status: 0 \\(playing\\), a round from net .*");
  EXPECT_GE(results.size(), 2u) << Dump(game);
  EXPECT_GE(rounds.size(), 3u) << "the first round and the ones after each result";
  EXPECT_FALSE(Matching(game, "clock: 00:0[1-5]").empty());
  EXPECT_FALSE(Matching(game, "feed: play joined").empty()) << "the default nickname joins its team";
  // The scoreboard chooses the side, and its call of the bot spawner brings the room's six bots.
  const std::string team = TeamOf(game);
  ASSERT_FALSE(team.empty()) << Dump(game);
  EXPECT_EQ(Matching(game, "bot: \".+\" \\(team [AB]\\) joined at \\(.*\\)").size(), 6u) << Dump(game);
  // The pilot shoots the enemy bots it sees with the soldier's gun.
  EXPECT_FALSE(Matching(game, "guns: [1-9][0-9]* shots, [0-9]+ hits \\(.*\\)").empty()) << Dump(game);
  EXPECT_TRUE(Matching(game, "script: .*kill.*").empty()) << "no scripted kills beside real bots";
  // The Mac10 aims through its iron sights: the view eases from 60 toward 50 degrees.
  EXPECT_EQ(
      Matching(game, "aim: aimed, field of view 5[0-9]\\.[0-9] easing to 50\\.0, [0-9]+ / [0-9]+").size(), 1u)
      << Dump(game);
  EXPECT_FALSE(Matching(game, "gun: field of view [56][0-9]\\.[0-9], [0-9]+ / [0-9]+").empty());
  // The soldier spawns at one of the first four of its side's five points, again at every new round.
  const auto spawns = Matching(game, "spawn: team " + team + " at point " + team + "[0-3] \\(.*\\)");
  EXPECT_GE(spawns.size(), 3u) << Dump(game);
  EXPECT_EQ(Matching(game, "soldier: \"play\" stands at \\(.*\\)").size(), spawns.size());

  // The menu's pilot upgraded the armour first (a fresh profile's level 0 always succeeds): the soldier
  // starts with its points and shows its level to the room.
  ASSERT_EQ(Matching(game, "menu: armour \\+0: roll [0-9]+ against 100, level now 1, \"ArmorValue\" 160, .*")
                .size(),
            1u)
      << Dump(game);
  EXPECT_EQ(Matching(game, "soldier: \"play\" stands at \\(.*\\), armour 160 \\(\"ArmorLv\" 1\\)").size(),
            spawns.size());

  // The HUD as a player reads it, once a second, and the pilot at its buttons.
  EXPECT_GE(
      Matching(game,
               "hud: 00:[0-9][0-9]  A [0-9]+ : B [0-9]+  health [0-9]+  armour [0-9]+  ammo .*  cash [0-9]+  "
               "panel in-game")
          .size(),
      6u)
      << Dump(game);
  EXPECT_FALSE(Matching(game, "hud: 00:00  A .* panel result (victory|defeat|draw)").empty());
  EXPECT_FALSE(Matching(game, "hud banner: (victory|defeat|draw)").empty());
  EXPECT_FALSE(Matching(game, "hud feed: .+ \\[[0-9]+\\] .+").empty()) << "the bots' kill lines";
  EXPECT_FALSE(Matching(game, "hud row: " + team + "[0-4] play [0-9]+/[0-9]+").empty()) << "the own row";
  EXPECT_FALSE(Matching(game, "pilot: \"FireOption\" 0: the fire button is hidden.*").empty());
  for (const char* press : {"Scoreboard", "Close", "Reload", "Weapon", "Jump"})
    EXPECT_EQ(Matching(game, std::string("pilot: presses ") + press).size(), 1u) << press;
  EXPECT_TRUE(Matching(game, "pilot: the button .* cannot be pressed").empty()) << Dump(game);
}

TEST(MatchRun, TheChatOptionSaysItsLineThroughTheHud) {
  testsupport::TempDir data;
  Child game(Game(data.path(), {"--map", "Ice Town", "--round", "30", "--frames", "900", "--chat",
                                "<b>hi</b> [FF0000FF]all"}));
  ASSERT_TRUE(game.started());
  ASSERT_EQ(game.WaitExit(60.0), 0) << Dump(game);
  EXPECT_EQ(Matching(game, "pilot: says \".*\"").size(), 1u) << Dump(game);
  EXPECT_EQ(Matching(game, "hud chat: play: hi \\[FF0000FF\\]all").size(), 1u)
      << "tags removed, markup shown as typed" << Dump(game);
}

TEST(MatchRun, TheRoomsBotsFightDieComeBackAtTheirTeamsPointsAndEveryKillScoresForItsTeam) {
  testsupport::TempDir data;
  Child game(Game(data.path(), {"--map", "Harbor", "--round", "100", "--frames", "6000"}));
  ASSERT_TRUE(game.started());
  ASSERT_EQ(game.WaitExit(60.0), 0) << Dump(game);
  const std::string side = TeamOf(game);
  ASSERT_FALSE(side.empty()) << Dump(game);
  std::map<std::string, char> team{{"play", side[0]}};
  const std::regex joined("bot: \"(.+)\" \\(team ([AB])\\) joined at .*");
  for (const std::string& l : Matching(game, "bot: .* joined at .*")) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, joined));
    team[m[1]] = m[2].str()[0];
  }
  ASSERT_EQ(team.size(), 7u) << Dump(game);
  // Every kill line is worth a point to the killer's team, until the round's result.
  const std::regex kill("feed: (.+) \\[[0-9]+\\] (.+) \\(streak [0-9]+\\)");
  const std::regex scores("scores: A ([0-9]+) : B ([0-9]+)");
  int credited[2] = {0, 0}, shown[2] = {0, 0}, ownKills = 0;
  std::set<char> killers, victims;
  for (const std::string& l : game.lines()) {
    std::smatch m;
    if (l.rfind("status: 1", 0) == 0 || l.rfind("status: 2", 0) == 0 || l.rfind("status: 3", 0) == 0) break;
    if (std::regex_match(l, m, kill)) {
      ASSERT_TRUE(team.count(m[1]) && team.count(m[2])) << l;
      EXPECT_NE(team[m[1]], team[m[2]]) << l;
      ++credited[team[m[1]] - 'A'];
      killers.insert(team[m[1]]);
      victims.insert(team[m[2]]);
      ownKills += m[1] == "play";
    } else if (std::regex_match(l, m, scores)) {
      shown[0] = std::stoi(m[1]);
      shown[1] = std::stoi(m[2]);
    }
  }
  EXPECT_EQ(killers.size(), 2u) << "kills on both teams\n" << Dump(game);
  EXPECT_EQ(victims.size(), 2u);
  EXPECT_GE(ownKills, 1) << "the soldier's shots kill bots too";
  EXPECT_EQ(shown[0], credited[0]);
  EXPECT_EQ(shown[1], credited[1]);
  // Each death is followed by the bot standing at a point of its own team.
  const auto deaths = Matching(game, "bot: \".+\" \\(team [AB]\\) dies at .*");
  const auto back = Matching(game, "bot: \".+\" \\(team [AB]\\) back at .*");
  EXPECT_GE(deaths.size(), 6u);
  EXPECT_GE(back.size() + 6, deaths.size()) << "all but the last deaths of each bot have come back";
  for (const std::string& l : back) {
    std::smatch m;
    ASSERT_TRUE(
        std::regex_match(l, m, std::regex("bot: \".+\" \\(team ([AB])\\) back at point ([AB])[0-9]+ .*")))
        << l;
    EXPECT_EQ(m[1], m[2]) << l;
  }
}

TEST(MatchRun, AGhostMatchCreatesTheGhostTeamsCountsTheirDeathsAndTheNextRunIsNoGhostMatch) {
  testsupport::TempDir data;
  Child ghost(Game(data.path(), {"--map", "Harbor", "--round", "40", "--frames", "3000", "--ghost"}));
  ASSERT_TRUE(ghost.started());
  ASSERT_EQ(ghost.WaitExit(60.0), 0) << Dump(ghost);
  EXPECT_EQ(Matching(ghost, "log: RakipOlustur").size(), 1u);
  // The scoreboard's team button picks the player's side; both bots of the opposing team come first (a
  // repeated log line is printed once with its count), then the player's team but its last slot.
  const auto pressed = Matching(ghost, "match: the ghost match's team button gives team [AB]");
  ASSERT_EQ(pressed.size(), 1u) << Dump(ghost);
  const std::string own = pressed[0].substr(pressed[0].size() - 1), foe = own == "A" ? "B" : "A";
  const std::vector<std::string>& lines = ghost.lines();
  const auto foes = std::find(lines.begin(), lines.end(), "log: Team " + foe + " Bot");
  ASSERT_NE(foes, lines.end()) << Dump(ghost);
  ASSERT_LT(foes + 2, lines.end());
  EXPECT_EQ(*(foes + 1), "log: (the line above 1 more times)");
  EXPECT_EQ(*(foes + 2), "log: Team " + own + " Bot");
  EXPECT_FALSE(Matching(ghost, "spawn: team " + own + " at point " + own + "[0-9] .*").empty())
      << Dump(ghost);
  // Team A's points stand at x = -28, team B's at x = 28.
  const std::string foePoint = foe == "A" ? "-28\\.00" : "28\\.00";
  const auto joinedFoes =
      Matching(ghost, "bot: \".+\" \\(team " + foe + "\\) joined at \\(" + foePoint + ", .*");
  EXPECT_EQ(Matching(ghost, "bot: \".+\" \\(team " + own + "\\) joined at .*").size(), 1u);
  ASSERT_FALSE(Matching(ghost, "bot: \".+\" \\(team " + foe + "\\) dies at .*").empty()) << Dump(ghost);
  EXPECT_GT(joinedFoes.size(), 2u) << "a dead ghost bot is created again at a point of its team";
  // The player's side scores each death of an opposing bot.
  const auto counters = Matching(ghost, "ghost: kills [0-9]+, deaths [1-9][0-9]*");
  ASSERT_FALSE(counters.empty()) << Dump(ghost);
  const auto results = Matching(ghost, "status: [123] .*");
  EXPECT_FALSE(results.empty());
  EXPECT_TRUE(Matching(ghost, "log: SpawnMobs").empty()) << "no room bots in a ghost match";

  Child next(Game(data.path(), {"--map", "Harbor", "--round", "40", "--frames", "1200"}));
  ASSERT_TRUE(next.started());
  ASSERT_EQ(next.WaitExit(60.0), 0) << Dump(next);
  EXPECT_TRUE(Matching(next, "log: Team [AB] Bot").empty()) << Dump(next);
  EXPECT_EQ(Matching(next, "log: SpawnMobs").size(), 1u);
}

TEST(MatchRun, TwoGamesShareAMatchAndTheOtherTakesOverWhenTheMastersProcessDies) {
  Child server({ROOM_SERVER_EXE, "--port", "0"});
  const std::string address = Listening(server);
  ASSERT_FALSE(address.empty()) << Dump(server);
  testsupport::TempDir dataA, dataB;
  const std::vector<std::string> match{"--server", address, "--room",   "R",
                                       "--round",  "6",     "--frames", "100000"};
  auto args = [&](const std::string& data, const std::string& name) {
    std::vector<std::string> a = match;
    a.insert(a.end(), {"--nickname", name, "--chat", "hello from " + name});
    return Game(data, a);
  };
  Child ann(args(dataA.path(), "ann"));
  const std::vector<Child*> all{&server, &ann};
  ASSERT_TRUE(Until([&] { return !TeamOf(ann).empty(); }, 20, all)) << Dump(ann);
  EXPECT_FALSE(Matching(ann, "match: controller .*; TDM, round 6 s; master").empty());
  EXPECT_FALSE(
      Matching(ann, "hand-off: joined room \"R\" as actor 1 \\(master\\), loading \"Harbor\"").empty());
  Child bob(args(dataB.path(), "bob"));
  const std::vector<Child*> three{&server, &ann, &bob};
  ASSERT_TRUE(Until([&] { return !TeamOf(bob).empty(); }, 20, three)) << Dump(bob);
  EXPECT_FALSE(Matching(bob, "match: controller .*; TDM, round 6 s; not master").empty());
  EXPECT_EQ(Matching(bob, "status: 0 \\(playing\\), a round from net .*"),
            Matching(ann, "status: 0 \\(playing\\), a round from net .*"))
      << "the joiner reads the running round";

  // Both print the same result with the same scores.
  const std::string result = "status: [123] .*";
  ASSERT_TRUE(Until([&] { return !Matching(bob, result).empty(); }, 20, three)) << Dump(bob);
  ASSERT_TRUE(Until([&] { return Matching(ann, result).size() >= Matching(bob, result).size(); }, 5, three));
  const auto bobResults = Matching(bob, result);
  const auto annResults = Matching(ann, result);
  EXPECT_EQ(annResults.front(), bobResults.front());

  // Each says its chat line once the other has a side, and each HUD shows both.
  ASSERT_TRUE(Until(
      [&] {
        return ann.SawLine("hud chat: bob: hello from bob") && bob.SawLine("hud chat: ann: hello from ann");
      },
      20, three))
      << Dump(ann) << Dump(bob);

  // The master's process dies; the other takes the match over.
  ann.Kill(SIGKILL);
  const auto killed = Clock::now();
  const std::string takeOver = "master: actor 2 \\(me\\) takes over, ([0-9.]+) s after the last heartbeat";
  ASSERT_TRUE(Until([&] { return !Matching(bob, takeOver).empty(); }, 10, three)) << Dump(bob);
  const double sinceKill = std::chrono::duration<double>(Clock::now() - killed).count();
  std::smatch m;
  const std::string line = Matching(bob, takeOver).front();
  ASSERT_TRUE(std::regex_match(line, m, std::regex(takeOver)));
  const double sinceHeartbeat = std::stod(m[1]);
  // The survivor asks at its fourth silent check after the last heartbeat, and every second after;
  // the server grants the role once it has heard nothing from the master for 3 s. The process died
  // up to 2 s after its last heartbeat, so the role moves about 4 s after the death, 4 to 6 s after
  // the heartbeat.
  EXPECT_GE(sinceHeartbeat, 3.0);
  EXPECT_LE(sinceHeartbeat, 6.5);
  EXPECT_GE(sinceKill, 2.9);
  EXPECT_LE(sinceKill, 4.6) << "about 4 s after the master's process died";
  EXPECT_LE(sinceKill, sinceHeartbeat + 0.5);
  RecordProperty("takeOverSecondsAfterLastHeartbeat", std::to_string(sinceHeartbeat));
  RecordProperty("takeOverSecondsAfterTheKill", std::to_string(sinceKill));

  // The new master decides the next phase change.
  const std::size_t phases = Matching(bob, "status: .*").size();
  EXPECT_TRUE(Until([&] { return Matching(bob, "status: .*").size() > phases; }, 15, three)) << Dump(bob);
  bob.Kill(SIGTERM);
  server.Kill(SIGTERM);
  EXPECT_TRUE(server.WaitExit(5).has_value());
}

TEST(MatchRun, TwoGamesOnOneServerSeeEachOthersSoldierWalkFallAndStandAgain) {
  Child server({ROOM_SERVER_EXE, "--port", "0"});
  const std::string address = Listening(server);
  ASSERT_FALSE(address.empty()) << Dump(server);
  testsupport::TempDir dataA, dataB;
  auto args = [&](const std::string& data, const std::string& name) {
    return Game(data, {"--server", address, "--room", "S", "--round", "120", "--frames", "100000",
                       "--nickname", name, "--no-bots"});
  };
  Child ann(args(dataA.path(), "ann"));
  ASSERT_TRUE(Until([&] { return !TeamOf(ann).empty(); }, 20, {&server, &ann})) << Dump(ann);
  Child bob(args(dataB.path(), "bob"));
  const std::vector<Child*> all{&server, &ann, &bob};
  ASSERT_TRUE(Until([&] { return !TeamOf(bob).empty(); }, 20, all)) << Dump(bob);
  // Each pilot climbs the ladder, walks to the other team's spawn area and dies there to the scripted
  // trap; the other client sees the body walk, fall as a ragdoll and, after the respawn, stand again.
  const auto sawAll = [&](Child& viewer, const std::string& name) {
    return !Matching(viewer, "body: \"" + name + "\" stands again, its ragdoll kinematic").empty();
  };
  ASSERT_TRUE(Until([&] { return sawAll(bob, "ann") && sawAll(ann, "bob"); }, 60, all))
      << Dump(ann) << Dump(bob);
  for (const auto& [viewer, owner, name, team] :
       {std::tuple{&bob, &ann, std::string("ann"), "1, team " + TeamOf(ann)},
        std::tuple{&ann, &bob, std::string("bob"), "2, team " + TeamOf(bob)}}) {
    SCOPED_TRACE(name);
    const auto seen = Matching(*viewer, "other: \"" + name + "\" \\(actor " + team + "\\) at \\(.*\\)");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_NE(PositionIn(seen.front()), PositionIn(seen.back()));
    EXPECT_FALSE(
        Matching(*viewer, "body: \"" + name + "\" Vertical 0\\.[5-9].*, state Walk, pose rifle").empty())
        << "the walk blend runs forward";
    EXPECT_FALSE(Matching(*viewer, "body: \"" + name + "\" falls as a ragdoll: 9 of 9 pieces under gravity.*")
                     .empty());
    // The fallen body lies where its owner died: the copy's last position before it stands again.
    const auto died = Matching(*owner, "pilot: \"" + name + "\" is dead at \\(.*\\)");
    ASSERT_FALSE(died.empty()) << Dump(*owner);
    const std::vector<std::string>& lines = viewer->lines();
    const auto stands =
        std::find(lines.begin(), lines.end(), "body: \"" + name + "\" stands again, its ragdoll kinematic");
    const std::string seenLine = "other: \"" + name + "\"";
    const auto last = std::find_if(std::make_reverse_iterator(stands), lines.rend(),
                                   [&seenLine](const std::string& l) { return l.rfind(seenLine, 0) == 0; });
    ASSERT_NE(last, lines.rend());
    EXPECT_LT(engine::Distance(PositionIn(*last), PositionIn(died.front())), 0.5f) << *last;
  }
  ann.Kill(SIGTERM);
  bob.Kill(SIGTERM);
  server.Kill(SIGTERM);
  EXPECT_TRUE(server.WaitExit(5).has_value());
}

TEST(MatchRun, TheTouchPilotClimbsHarborsLadderWalksAcrossDiesAndTheKillCameraFliesIn) {
  testsupport::TempDir data;
  Child game(Game(data.path(), {"--map", "Harbor", "--round", "60", "--frames", "2400"}));
  ASSERT_TRUE(game.started());
  ASSERT_EQ(game.WaitExit(60.0), 0) << Dump(game);
  // The fingers are placed from the screen's size: the stick area's centre and the look area's.
  EXPECT_FALSE(Matching(game,
                        "pilot: fingers down on a 1280 x 720 screen: stick at \\(155, 155\\), look at "
                        "\\(960, 360\\)")
                   .empty())
      << Dump(game);
  const std::vector<std::string>& lines = game.lines();
  const auto index = [&](const std::string& pattern) {
    const std::regex re(pattern);
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return std::regex_match(l, re); });
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
  };
  const int on = index("pilot: on the ladder at height 0\\.[0-9]+");
  // Climbing looks up the ladder.
  const int climbing = index(
      "pilot: \\(-2[12]\\.[0-9]+, [1-7]\\.[0-9]+, -14\\.[0-9]+\\) movementState 4, .*, pitch "
      "(1[5-9]|2[0-5])\\..*");
  const int off = index("pilot: off the ladder at height 8\\.[3-9][0-9]");  // above the deck at 8.2
  // The scoreboard chooses the side; the other team's area is at x = 28 for team A, -28 for team B.
  const std::string team = TeamOf(game);
  ASSERT_FALSE(team.empty()) << Dump(game);
  const float otherX = team == "A" ? 28.f : -28.f;
  const int across = index("pilot: heading for the other team's spawn area \\(" +
                           std::string(team == "A" ? "" : "-") + "28\\.0, 0\\.0, 0\\.0\\)");
  const int trap = index("script: a trap hits \"play\" for 5000 .*");
  const int flies = index("camera: flies to \"play\", .*");
  const int orbits = index("camera: orbits \"play\" at 5\\.00 m, .*");
  const int dead = index("pilot: \"play\" is dead at \\(.*\\)");
  ASSERT_TRUE(on >= 0 && climbing > on && off > climbing && across > off && trap > across) << Dump(game);
  ASSERT_TRUE(flies > trap && dead > trap && orbits > flies) << Dump(game);
  EXPECT_LT(
      engine::Distance(PositionIn(lines[static_cast<std::size_t>(dead)]), engine::Vec3(otherX, 0.f, 0.f)),
      TouchPilot::kArrived + 0.5f);
  // The dead soldier is spawned again once the countdown has run out, and the pilot takes it up.
  EXPECT_GE(Matching(game, "spawn: team " + team + " at point " + team + "[0-4] \\(.*\\)").size(), 2u);
  EXPECT_GE(Matching(game, "pilot: heading for the ladder's foot .*").size(), 2u);
}

TEST(MatchRun, TwoGamesOnOneServerShowTheSameBotsAndTheSameKills) {
  Child server({ROOM_SERVER_EXE, "--port", "0"});
  const std::string address = Listening(server);
  ASSERT_FALSE(address.empty()) << Dump(server);
  testsupport::TempDir dataA, dataB;
  auto args = [&](const std::string& data, const std::string& name) {
    return Game(data, {"--server", address, "--room", "B", "--round", "300", "--frames", "100000",
                       "--nickname", name});
  };
  Child ann(args(dataA.path(), "ann"));
  ASSERT_TRUE(Until([&] { return !TeamOf(ann).empty(); }, 20, {&server, &ann})) << Dump(ann);
  Child bob(args(dataB.path(), "bob"));
  const std::vector<Child*> all{&server, &ann, &bob};
  const std::string joined = "bot: \".+\" \\(team [AB]\\) joined at .*";
  const std::string kill = "feed: .+ \\[[0-9]+\\] .+ \\(streak [0-9]+\\)";
  ASSERT_TRUE(Until(
      [&] {
        return Matching(ann, joined).size() == 6 && Matching(bob, joined).size() == 6 &&
               Matching(bob, kill).size() >= 2;
      },
      60, all))
      << Dump(ann) << Dump(bob);
  // The same six bots by name and team (where each copy stood when it was first shown differs).
  auto names = [&](const Child& c) {
    std::set<std::string> out;
    for (const std::string& l : Matching(c, joined)) out.insert(l.substr(0, l.find(" joined at ")));
    return out;
  };
  EXPECT_EQ(names(ann), names(bob));
  // bob's kill lines are the master's, in its order.
  ASSERT_TRUE(Until([&] { return Matching(ann, kill).size() >= Matching(bob, kill).size(); }, 5, all));
  const auto annKills = Matching(ann, kill), bobKills = Matching(bob, kill);
  for (std::size_t i = 0; i < bobKills.size(); ++i) EXPECT_EQ(bobKills[i], annKills[i]) << i;
  ann.Kill(SIGTERM);
  bob.Kill(SIGTERM);
  server.Kill(SIGTERM);
  EXPECT_TRUE(server.WaitExit(5).has_value());
}

TEST(MatchRun, TheMenuShowsTheQuestsLevelStatisticsAndPaysItsCashVideoAndTheNextRunShowsTheMatchsCounts) {
  testsupport::TempDir data;
  Child first(Game(data.path(), {"--map", "Ice Town", "--round", "20", "--frames", "7200"}));
  ASSERT_TRUE(first.started());
  ASSERT_EQ(first.WaitExit(60.0), 0) << Dump(first);
  EXPECT_EQ(Matching(first, "menu: quest [012] \".+\": 0/[0-9]+, \\+[0-9]+ GOLDS").size(), 3u) << Dump(first);
  EXPECT_EQ(Matching(first, "menu: level 1, experience 0/50").size(), 1u);
  EXPECT_EQ(Matching(first, "menu: statistics of \".+\": kills 0, .*, fights 0").size(), 1u);
  EXPECT_EQ(
      Matching(first,
               "menu: arsenal videos \\(a video ready\\): rent \"\", .*gold chance \"Not Enough Gold\".*")
          .size(),
      1u);
  EXPECT_EQ(Matching(first, "menu: cash video: paid 100 cash after 5\\.0 s of advert .*").size(), 1u);

  // In the match: the billboard hook at the spawn, and the quest panel counting the soldier's kills of
  // bots (the default seed draws a headshot quest, which its kills by a head hit count).
  const std::vector<std::string>& lines = first.lines();
  const auto spawn = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("spawn: ", 0) == 0; });
  ASSERT_NE(spawn, lines.end());
  EXPECT_NE(std::find(spawn, lines.end(), "log: Player spawned"), lines.end());
  const auto heads = Matching(first, "feed: play \\[22\\] .*");
  ASSERT_GE(heads.size(), 1u) << Dump(first);
  EXPECT_FALSE(Matching(first, "hud quest [012]: .*HEADSHOT [1-9]/10").empty()) << Dump(first);

  Child second(Game(data.path(), {"--frames", "10"}));
  ASSERT_TRUE(second.started());
  ASSERT_EQ(second.WaitExit(60.0), 0) << Dump(second);
  EXPECT_EQ(Matching(second, "menu: statistics of \".+\": kills [0-9]+, deaths [0-9]+, headshots " +
                                 std::to_string(heads.size()) + ", .*")
                .size(),
            1u)
      << Dump(second);
}

TEST(MatchRun, TheRunPrintsItsNotificationsTakesTheWebGiftOnceAfterASocialLoginAndItsPropsMove) {
  testsupport::TempDir data;
  Child run(Game(data.path(), {"--social-menu", "--round", "5", "--frames", "400"}));
  ASSERT_TRUE(run.started());
  ASSERT_EQ(run.WaitExit(60.0), 0) << Dump(run);
  EXPECT_EQ(Matching(run, "notifications: 3 scheduled at start, on 2 channels").size(), 1u) << Dump(run);
  EXPECT_EQ(Matching(run, "notification 1 on \"torvo_reminders\" in 24\\.0 h: .*").size(), 1u);
  EXPECT_EQ(Matching(run,
                     "social: the panel shows \"Local Player\", \"ID:1000000001\", score 0; .*\"Local "
                     "Player\"")
                .size(),
            1u)
      << Dump(run);
  EXPECT_EQ(
      Matching(run, "web database: gift paid: cash ([0-9]+) -> .*; the server holds 0 for the id now").size(),
      1u)
      << Dump(run);
  EXPECT_EQ(Matching(run, "leaderboard: [123]\\. .*").size(), 3u);
  EXPECT_EQ(Matching(run, "leaderboard: 2\\. \\[ff0000\\]Red\\[-\\] Baron 3900 \\(flag 7\\)").size(), 1u)
      << "a server name's markup is shown as text";
  const auto lamp = Matching(run, "prop \\((loaded|at the end)\\): \"Street Lamp\" flickers, intensity .*");
  ASSERT_EQ(lamp.size(), 2u) << Dump(run);
  EXPECT_NE(lamp[0].substr(lamp[0].find("intensity")), lamp[1].substr(lamp[1].find("intensity")));
  for (const std::string& line : run.lines()) {
    EXPECT_EQ(line.find("usernameKiln"), std::string::npos) << line;
    EXPECT_EQ(line.find("passwordKiln"), std::string::npos) << line;
  }
}
