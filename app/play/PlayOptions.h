// The headless game's command line: every option, its default and its check, read before the game
// starts.
//
// Callers may rely on: when Parse answers nullopt every field holds a usable value (frames at least 1,
// a shipped map or none, a well-formed server address or none, an absolute data folder); otherwise
// Parse has printed the help (stdout, exit code 0) or one error line (stderr, exit code kUsageError)
// and answers the exit code. A new option is one line in Parse and, when its value needs more than a
// type, one check in Check.
#pragma once

#include <optional>
#include <string>

struct PlayOptions {
  // Exit codes of the run.
  static constexpr int kRunFailed = 1;   // the run itself failed: a map that did not load, the network
  static constexpr int kUsageError = 2;  // the command line or the data folder

  std::string dataDir;  // absolute; DataFolder::Default() unless --data
  bool dataDirGiven = false;
  std::string mapName;  // empty: no map scene
  int frames = 120;
  unsigned seed = 12345;
  // The room server, host:port; empty: no network.
  std::string server;
  std::string room = "Headless";
  std::string nickname = "play";
  double timeout = 10.0;  // seconds for connecting and joining
  // With --server: the "MapName" of a room the run creates (--map, else the first online map).
  std::string roomMap;
  // With --round: play a match of rounds this long, in seconds (MatchRun); 0: no match.
  float roundDuration = 0.f;
  bool ghost = false;  // --ghost: the match is a ghost match ("ghostMode" 1 saved before the room)
  bool bots = true;    // the match mode's team choice calls the bot spawner (--no-bots: it does not)
  std::string chat;    // with --round: a chat line the pilot sends; empty: none
  // With --campaign: the campaign level the single-player screen starts (CampaignRun); -1: none.
  int campaignLevel = -1;
  // The backend server, host:port; empty: the embedded backend in the data folder.
  std::string backend;
  // How the pilot logs in when the login panel waits: "guest", "account", "register" or "social";
  // own accounts take --user and the password in the environment variable passwordVariable.
  std::string login = "guest";
  std::string user;
  std::string passwordVariable = "PLAY_PASSWORD";
  bool logout = false;  // once in the menu, log out and log in again
  // Minutes the device's clock and the embedded world clock are wound forward before the menu (a
  // later visit: the free spin's hour may have passed).
  int windClocks = 0;
  // In the menu, log in from the social panel and drive the web-database client against an embedded
  // server (ServicesRun).
  bool socialMenu = false;

  static std::optional<int> Parse(int argc, char** argv, PlayOptions& out);

 private:
  // "" when the parsed values can run (and roomMap is set), else the error.
  std::string Check();
};
