// The headless game's match mode (--round) as processes: an offline match through the hand-off into
// its next round, and two game processes sharing one match on a room server on loopback, where killing
// the master's process hands the match to the other. Every wait polls with a deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <vector>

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
  // The scoreboard chooses the side; the training bots of the other side stand in front of the first
  // spawn point and the pilot shoots them dead with the Mac10.
  const std::string team = TeamOf(game);
  ASSERT_FALSE(team.empty()) << Dump(game);
  const std::string other = team == "A" ? "B" : "A";
  EXPECT_EQ(
      Matching(game, "bot: \"Bot " + other + "[1-3]\" \\(team " + other + "\\) stands at \\(.*\\)").size(),
      3u)
      << Dump(game);
  EXPECT_GE(Matching(game, "feed: play \\[5\\] Bot " + other + "[1-3] \\(streak [0-9]+\\)").size(), 3u)
      << Dump(game);
  EXPECT_FALSE(Matching(game, "guns: [1-9][0-9]* shots, [1-9][0-9]* hits \\(.*\\)").empty());
  EXPECT_TRUE(Matching(game, "script: Bot .*").empty()) << "no scripted bot kills beside real bots";
  // The soldier spawns at one of the first four of its side's five points, again at every new round.
  const auto spawns = Matching(game, "spawn: team " + team + " at point " + team + "[0-3] \\(.*\\)");
  EXPECT_GE(spawns.size(), 3u) << Dump(game);
  EXPECT_EQ(Matching(game, "soldier: \"play\" stands at \\(.*\\)").size(), spawns.size());

  // The HUD as a player reads it, once a second, and the pilot at its buttons.
  EXPECT_GE(
      Matching(game,
               "hud: 00:[0-9][0-9]  A [0-9]+ : B [0-9]+  health 1000  armour 150  ammo .*  cash [0-9]+  "
               "panel in-game")
          .size(),
      6u)
      << Dump(game);
  EXPECT_FALSE(Matching(game, "hud: 00:00  A .* panel result (victory|defeat|draw)").empty());
  EXPECT_FALSE(Matching(game, "hud banner: (victory|defeat|draw)").empty());
  EXPECT_FALSE(Matching(game, "hud feed: play \\[5\\] Bot .*").empty()) << "the feed's icon 5";
  EXPECT_FALSE(Matching(game, "hud row: " + team + "0 play [0-9]+/[0-9]+").empty()) << "the own row";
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

TEST(MatchRun, TwoGamesShareAMatchAndTheOtherTakesOverWhenTheMastersProcessDies) {
  Child server({ROOM_SERVER_EXE, "--port", "0"});
  ASSERT_TRUE(
      Until([&] { return server.LineAfter("room_server: listening on ").has_value(); }, 10, {&server}));
  const std::string address = *server.LineAfter("room_server: listening on ");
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

TEST(MatchRun, TwoGamesOnOneServerSeeEachOthersSoldierWhereItStands) {
  Child server({ROOM_SERVER_EXE, "--port", "0"});
  ASSERT_TRUE(
      Until([&] { return server.LineAfter("room_server: listening on ").has_value(); }, 10, {&server}));
  const std::string address = *server.LineAfter("room_server: listening on ");
  testsupport::TempDir dataA, dataB;
  auto args = [&](const std::string& data, const std::string& name) {
    return Game(data, {"--server", address, "--room", "S", "--round", "120", "--frames", "100000",
                       "--nickname", name, "--bot-kills", "0"});
  };
  Child ann(args(dataA.path(), "ann"));
  ASSERT_TRUE(Until([&] { return !TeamOf(ann).empty(); }, 20, {&server, &ann})) << Dump(ann);
  Child bob(args(dataB.path(), "bob"));
  const std::vector<Child*> all{&server, &ann, &bob};
  ASSERT_TRUE(Until([&] { return !TeamOf(bob).empty(); }, 20, all)) << Dump(bob);
  const std::string annTeam = TeamOf(ann), bobTeam = TeamOf(bob);
  const std::string annSeen = "other: \"ann\" \\(actor 1, team " + annTeam + "\\) at \\(.*\\)";
  const std::string bobSeen = "other: \"bob\" \\(actor 2, team " + bobTeam + "\\) at \\(.*\\)";
  ASSERT_TRUE(Until([&] { return Matching(bob, annSeen).size() >= 3 && Matching(ann, bobSeen).size() >= 3; },
                    30, all))
      << Dump(ann) << Dump(bob);
  const auto annSpawn = Matching(ann, "spawn: team " + annTeam + " at point " + annTeam + "[0-4] \\(.*\\)");
  const auto bobSpawn = Matching(bob, "spawn: team " + bobTeam + " at point " + bobTeam + "[0-4] \\(.*\\)");
  ASSERT_EQ(annSpawn.size(), 1u) << Dump(ann);
  ASSERT_EQ(bobSpawn.size(), 1u) << Dump(bob);
  // Each shows the other pacing within a metre of the point it spawned at, and moving.
  for (const auto& [seen, spawn] :
       {std::pair{Matching(bob, annSeen), annSpawn[0]}, {Matching(ann, bobSeen), bobSpawn[0]}}) {
    SCOPED_TRACE(spawn);
    bool moved = false;
    for (const std::string& line : seen) {
      EXPECT_LT(engine::Distance(PositionIn(line), PositionIn(spawn)), 1.05f) << line;
      moved = moved || PositionIn(line) != PositionIn(seen[0]);
    }
    EXPECT_TRUE(moved);
  }
  ann.Kill(SIGTERM);
  bob.Kill(SIGTERM);
  server.Kill(SIGTERM);
  EXPECT_TRUE(server.WaitExit(5).has_value());
}

TEST(MatchRun, TheMenuShowsTheQuestsLevelStatisticsAndPaysItsCashVideoAndTheNextRunShowsTheMatchsCounts) {
  testsupport::TempDir data;
  Child first(Game(data.path(), {"--map", "Ice Town", "--round", "20", "--frames", "2400"}));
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

  // In the match: the billboard hook at the spawn, and the HUD's quest panel counting the bots the
  // soldier kills (the default seed draws a headshot quest, which every third of them counts).
  const std::vector<std::string>& lines = first.lines();
  const auto spawn = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("spawn: ", 0) == 0; });
  ASSERT_NE(spawn, lines.end());
  EXPECT_NE(std::find(spawn, lines.end(), "log: Player spawned"), lines.end());
  const auto kills = Matching(first, "script: \"play\" kills a bot.*");
  const auto heads = Matching(first, "script: \"play\" kills a bot by a head hit.*");
  ASSERT_GE(kills.size(), 3u) << Dump(first);
  EXPECT_FALSE(Matching(first, "hud quest [012]: .*HEADSHOT [1-9]/10").empty()) << Dump(first);

  Child second(Game(data.path(), {"--frames", "10"}));
  ASSERT_TRUE(second.started());
  ASSERT_EQ(second.WaitExit(60.0), 0) << Dump(second);
  EXPECT_EQ(Matching(second, "menu: statistics of \".+\": kills " + std::to_string(kills.size()) +
                                 ", deaths 0, headshots " + std::to_string(heads.size()) + ", .*")
                .size(),
            1u)
      << Dump(second);
  EXPECT_EQ(
      Matching(second, "menu: quest [012] \" 10 Headshot !\": " + std::to_string(heads.size()) + "/10, .*")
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
