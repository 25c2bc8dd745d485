/*
 * Turns the command line into a PlayOptions, or into an exit code when the program should stop at
 * once. CLI11 handles what can be said about single options and their combinations, and Check then
 * tests what needs the environment, the server address or the shipped maps. Check also settles
 * roomMap, so the options are complete only after Parse has returned nullopt. Map data that fails
 * to load is caught here and becomes a message instead of an exception.
 */
#include "app/play/PlayOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "app/play/DataFolder.h"
#include "match/MapRegistry.h"
#include "platform/engine/DataFile.h"
#include "platform/net/EnetClientTransport.h"

namespace {

// Joins names for a message: two names A and B give "A", "B", and an empty list gives an empty
// string.
std::string Quoted(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "\"" : ", \"") + n + "\"";
  return s;
}

// The maps a --map may name, for the help and the errors.
std::string ShippedMapList(bool oneLine) {
  // Loading can throw, and the help text is built from this list, so the error is returned as text
  // and the help still prints.
  try {
    const MapRegistry& maps = MapRegistry::Shipped();
    if (oneLine) return Quoted(maps.MapNames());
    std::string s;
    for (const MapData& m : maps.maps()) {
      std::string modes;
      for (const std::string& mode : m.modes) modes += (modes.empty() ? "" : " ") + mode;
      char line[160];
      // The quotes are added before padding, so they count towards the 12 columns: "Ice Town"
      // takes 10 and gets 2 spaces. A line longer than the buffer is cut off by snprintf.
      std::snprintf(line, sizeof line, "  %-12s build %-3d %-12s %s\n", ("\"" + m.MapName + "\"").c_str(),
                    m.buildIndex, modes.c_str(), m.online ? "online" : "offline");
      s += line;
    }
    return s;
  } catch (const engine::DataError& e) {
    // The newline matches the multi-line form, in which each map's line ends with one, so the
    // footer's next paragraph starts correctly.
    return std::string("(the maps cannot be loaded: ") + e.what() + ")" + (oneLine ? "" : "\n");
  }
}

// Parse builds this text on every start, not just for --help, so the shipped maps are looked up
// each time.
std::string Footer(const std::string& defaultData) {
  const std::string name = DataFolder::kName;
  return "\nThe data folder keeps the player's saved files; it must take new files and its path needs at\n"
         "least 20 characters. By default it is $XDG_DATA_HOME/" +
         name + ", else ~/.local/share/" + name + ", here:\n  " +
         (defaultData.empty() ? "(none: neither $XDG_DATA_HOME nor $HOME is set)" : defaultData) +
         "\nThe game's own data (maps, weapons) is read from " + engine::DataRoot() +
         "\n($GAME_DATA_DIR replaces it).\n\nShipped maps (--map):\n" + ShippedMapList(false) +
         "\nWith --server the game joins (or creates) the room --room on a room server started with\n"
         "  room_server --port 27350\n"
         "and prints the room's events for --frames frames, paced to real time.\n"
         "With --round the game plays a match instead, through the lobby's hand-off: offline on --map\n"
         "(\"Ice Town\" by default), or with --server in the room --room on --map or the first online "
         "map.\n\n"
         "Exit codes: 0 done, 1 the run failed (a map that did not load, no connection, a refused join,\n"
         "a lost connection), 2 a bad command line or an unusable data folder.\n";
}

}  // namespace

// A returned value is the exit code to stop with: 0 after the help or the map list, kUsageError
// for a bad command line, kRunFailed when the map list cannot be loaded. nullopt means go on with
// the options in out.
std::optional<int> PlayOptions::Parse(int argc, char** argv, PlayOptions& out) {
  const std::string defaultData = DataFolder::Default();
  // Set before the option is declared, so the help can show it as the default and it stays in
  // place when --data is absent.
  out.dataDir = defaultData;
  CLI::App cli{
      "The headless game client: starts in the start-up scene, where a pilot accepts the privacy\n"
      "notice and logs in, waits for the menu, then optionally loads a map's scene or joins a room\n"
      "on a room server, and runs frames.",
      "play"};
  cli.footer(Footer(defaultData));
  auto* data =
      cli.add_option("--data", out.dataDir, "folder for the player's saved data")->capture_default_str();
  cli.add_option("--map", out.mapName, "after the start-up scene, load this map's scene (its MapName)");
  cli.add_option("--frames", out.frames,
                 "frames to run once in the menu, at least 1 (with --server: frames in the room)")
      ->capture_default_str();
  cli.add_option("--seed", out.seed, "random seed")->capture_default_str();
  cli.add_option("--backend", out.backend,
                 "backend server host:port (default: the embedded backend in the data folder)");
  cli.add_option("--login", out.login,
                 "the login button the pilot uses when the login panel waits: guest, account (sign in), "
                 "register (sign up) or social")
      ->capture_default_str()
      ->check(CLI::IsMember({"guest", "account", "register", "social"}));
  cli.add_option("--user", out.user, "the own account's user name (--login account or register)");
  // The option takes the name of a variable, not the password itself, so the password stays off
  // the command line.
  cli.add_option("--password-env", out.passwordVariable,
                 "the environment variable that holds the own account's password (never printed)")
      ->capture_default_str();
  cli.add_flag("--logout", out.logout, "once in the menu, log out and log in again with --login");
  cli.add_flag("--social-menu", out.socialMenu,
               "in the menu, log in from the social panel, then take a developer gift from an embedded "
               "web database and read its leaderboard");
  bool listMaps = false;
  cli.add_flag("--list-maps", listMaps, "print the shipped maps' names, one a line, and exit");
  // The option's handle is kept so that --room, --nickname and --timeout can require it and
  // --campaign can exclude it. Giving --room without --server is then a parse error, while the
  // room's default value alone is not.
  auto* server = cli.add_option("--server", out.server, "room server host:port: join a room there");
  cli.add_option("--room", out.room, "the room to join, or to create when it does not exist")
      ->capture_default_str()
      ->needs(server);
  cli.add_option("--nickname", out.nickname, "this player's name in the room")
      ->capture_default_str()
      ->needs(server);
  cli.add_option("--timeout", out.timeout, "seconds allowed for connecting and joining")
      ->capture_default_str()
      ->needs(server);
  cli.add_option("--wind-clocks", out.windClocks,
                 "minutes to wind the device's clock and the embedded world clock forward before the menu "
                 "(60 or more: the free spin is ready)")
      ->capture_default_str();
  // A duration of 0 stands for no match, which is how Check tells whether a match was asked for.
  auto* round = cli.add_option("--round", out.roundDuration,
                               "play a match of rounds this long (seconds) through the lobby's hand-off: "
                               "offline, or with --server in the room --room");
  cli.add_flag(
         "--ghost", out.ghost,
         "match: a ghost match: \"ghostMode\" 1 is saved before the room and the map's spawner creates the "
         "ghost bot teams")
      ->needs(round);
  // The flag is negative but the field is positive, so a callback clears bots; without the flag
  // the field keeps its default.
  cli.add_flag(
         "--no-bots", [&out](std::int64_t) { out.bots = false; },
         "match: the room gets no bots (the team choice does not call the bot spawner)")
      ->needs(round);
  cli.add_option("--chat", out.chat,
                 "match: a chat line the pilot sends once another player has joined a side (up to 128 "
                 "characters are shown)")
      ->needs(round);
  // A campaign level can be combined neither with a match nor with a room server.
  cli.add_option("--campaign", out.campaignLevel,
                 "play campaign level 0 to 3 from the menu's single-player screen, a pilot along its road")
      ->check(CLI::Range(0, 3))
      ->excludes(round)
      ->excludes(server);
  // The help request is itself a kind of ParseError in CLI11, so it has to be caught first;
  // otherwise --help would be reported as a bad command line.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", cli.help().c_str());
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "play: %s\nRun play --help for the options.\n", e.what());
    return kUsageError;
  }
  // Handled before Check, so listing the maps works even when there is no usable default data
  // folder.
  if (listMaps) {
    try {
      for (const std::string& name : MapRegistry::Shipped().MapNames()) std::printf("%s\n", name.c_str());
      return 0;
    } catch (const engine::DataError& e) {
      std::fprintf(stderr, "play: the shipped maps cannot be loaded: %s\n", e.what());
      return kRunFailed;
    }
  }
  // Counts the option's appearances, so a folder named explicitly is recognised even if it equals
  // the default.
  out.dataDirGiven = data->count() > 0;
  // An empty path is left empty, because Check recognises a missing data folder by that.
  if (!out.dataDir.empty()) out.dataDir = DataFolder::Absolute(out.dataDir);
  if (const std::string error = out.Check(); !error.empty()) {
    std::fprintf(stderr, "play: %s\n", error.c_str());
    return kUsageError;
  }
  return std::nullopt;
}

// Returns the first problem found as a message, or an empty string when the options can be used.
// It also fills in roomMap when a server is given, so it is more than a test.
std::string PlayOptions::Check() {
  if (dataDir.empty()) return "no data folder: neither $XDG_DATA_HOME nor $HOME is set; pass --data";
  if (frames < 1) return "--frames must be at least 1 (got " + std::to_string(frames) + ")";
  // Only these two logins use an account of the player's own; guest and social pass without a user
  // name or password.
  if (login == "account" || login == "register") {
    if (user.empty()) return "--login " + login + " needs --user";
    const char* password = std::getenv(passwordVariable.c_str());
    // A variable that is set but empty is treated like one that is not set.
    if (!password || !*password)
      return "--login " + login + " reads the password from $" + passwordVariable + ", which is not set";
  }
  if (!server.empty()) {
    if (!net::ServerAddress::Parse(server)) return "--server \"" + server + "\" is not host:port";
    // Written as a negated range so that a NaN is refused too, since every comparison with NaN is
    // false.
    if (!(timeout > 0.0 && timeout <= 600.0)) return "--timeout must be above 0 and at most 600 seconds";
  }
  // 0 passes because it means no match. Otherwise both ends are allowed: 1 and 3600 pass, 0.5 does
  // not.
  if (roundDuration != 0.f && !(roundDuration >= 1.f && roundDuration <= 3600.f))
    return "--round must be between 1 and 3600 seconds";
  // The upper bound is a little over 69 days.
  if (windClocks < 0 || windClocks > 100000) return "--wind-clocks must be between 0 and 100000 minutes";
  if (roundDuration != 0.f && !mapName.empty()) {
    try {
      const MapData* map = MapRegistry::Shipped().Find(mapName);
      // An unknown map name gets past this test on purpose of the null check; the lookup further
      // down reports it together with the list of valid names.
      if (map && !map->SupportsMode("TDM")) return "--round: \"" + mapName + "\" has no team match (\"TDM\")";
    } catch (const engine::DataError& e) {
      return std::string("the shipped maps cannot be loaded: ") + e.what();
    }
  }
  // With neither a map nor a server there is nothing to look up, so the map data is not loaded
  // here.
  if (mapName.empty() && server.empty()) return "";
  try {
    const MapRegistry& maps = MapRegistry::Shipped();
    const MapData* map = mapName.empty() ? nullptr : maps.Find(mapName);
    if (!mapName.empty() && !map)
      return "--map \"" + mapName + "\" is not a shipped map; the shipped maps: " + ShippedMapList(true);
    // Without a server any shipped map will do, so the online test below is skipped and roomMap
    // stays as it was.
    if (server.empty()) return "";
    if (map && !map->online) {
      return "--map \"" + mapName +
             "\" is no online map, so no room on a server plays it; the online maps: " +
             Quoted(maps.OnlineMapNames());
    }
    // Guarantees that the list is not empty before front() is called on it below.
    if (!map && maps.OnlineMapNames().empty()) return "--server: no shipped map is an online map";
    // A map named on the command line wins; otherwise the room gets the first online map in the
    // registry's order.
    roomMap = map ? mapName : maps.OnlineMapNames().front();
  } catch (const engine::DataError& e) {
    return std::string("the shipped maps cannot be loaded: ") + e.what();
  }
  return "";
}
