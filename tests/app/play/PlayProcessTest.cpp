// The headless game's command line as a user meets it: the play executable run as a process, its exit
// code and what it prints on stdout and stderr; with --server against a room_server process and peer
// processes on loopback. Every wait has a deadline.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "match/MapRegistry.h"
#include "tests/app/room_server/Child.h"
#include "tests/support/TempDir.h"

using roomtest::Child;
using testsupport::TempDir;

namespace {

// Runs the play executable through env(1) with chosen arguments and environment, then judges it by
// exit code and by the lines found on its two output streams. Tests that need no interaction call
// Play, which blocks until the process ends. Tests that talk to a running process hold a Child,
// wait with Prints or Until, and collect the result with Finish. A Child's line lists grow when it
// is polled, so a wait has to poll as well as look. Runs given the same temporary folder share
// saved state, which makes their order matter in the login and economy tests.
struct Outcome {
  // Empty when play missed the deadline or was ended by a signal, so a comparison with 0, 1 or 2
  // fails in both cases.
  std::optional<int> exit;
  std::vector<std::string> out, err;

  // Matches inside a single line, so an expected text must not span a line break. It says nothing
  // about the order in which lines came.
  bool Printed(const std::string& text) const { return Has(out, text); }
  bool Complained(const std::string& text) const { return Has(err, text); }
  // Both streams as one labelled block, for failure messages.
  std::string Text() const {
    std::string s = "stdout:\n";
    for (const auto& l : out) s += "  " + l + "\n";
    s += "stderr:\n";
    for (const auto& l : err) s += "  " + l + "\n";
    return s;
  }

 private:
  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// `env` settings ("NAME=value", "-u NAME", "-C folder") go to env(1), which then runs play.
std::vector<std::string> Command(const std::vector<std::string>& env, const std::vector<std::string>& args) {
  // Assignments are held back until the options are out: {"HOME=/h", "-C /"} becomes env -C /
  // HOME=/h play, whatever order the caller used.
  std::vector<std::string> cmd = {"/usr/bin/env"}, assignments;
  for (const std::string& e : env) {
    // With position 0, rfind can match at the start only, so a value that contains "-u " further
    // on still counts as an assignment.
    if (e.rfind("-u ", 0) == 0 || e.rfind("-C ", 0) == 0) {
      cmd.push_back(e.substr(0, 2));  // env takes its options before the assignments
      // Skips the two-character option and its space: "-u HOME" is passed as "-u" and "HOME".
      cmd.push_back(e.substr(3));
    } else {
      assignments.push_back(e);
    }
  }
  cmd.insert(cmd.end(), assignments.begin(), assignments.end());
  // env replaces itself with play, so the pid, the exit code and the signals that Child deals with
  // are play's own.
  cmd.push_back(PLAY_EXE);
  cmd.insert(cmd.end(), args.begin(), args.end());
  return cmd;
}

// Waits for a play process that is already running. On timeout the exit is empty, the lines so far
// are still returned, and the process stays with its Child, whose destructor kills it.
Outcome Finish(Child& play, double seconds) {
  Outcome r;
  // Has to come before the lines are copied: WaitExit polls once more after the exit and so picks
  // up what play wrote last.
  r.exit = play.WaitExit(seconds);
  r.out = play.lines();
  r.err = play.errorLines();
  return r;
}

// One complete run with stderr captured. The Child is local, so a run that hangs past 60 seconds
// is killed on return and shows up as an empty exit.
Outcome Play(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  Child play(Command(env, args), true);
  return Finish(play, 60.0);
}

// Calls `pred` every 2 ms or so. Any polling has to happen inside `pred`, since nothing else here
// reads the children's pipes.
bool Until(const std::function<bool()>& pred, double seconds = 15.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // One last look after the deadline, so a condition that came true during the final sleep still
  // counts, and `pred` runs at least once even with 0 seconds.
  return pred();
}

// Waits until `child` has printed `line`.
bool Prints(Child& child, const std::string& line) {
  // SawLine compares whole lines, unlike Outcome::Printed. It searches all lines kept so far, so a
  // line that arrived earlier satisfies the wait at once.
  return Until([&] {
    child.Poll();
    return child.SawLine(line);
  });
}

// A room server on a free loopback port.
class Server {
 public:
  // Port 0 lets the system pick a free port, so tests running side by side do not collide. The
  // server's own "listening on" line then tells which one it got.
  Server() : process_({ROOM_SERVER_EXE, "--port", "0"}) {
    const std::string prefix = "room_server: listening on ";
    Until([&] {
      process_.Poll();
      return process_.LineAfter(prefix).has_value();
    });
    // Without that line the address is still well formed, so the test fails at its first
    // connection and not on an empty optional.
    address_ = process_.LineAfter(prefix).value_or("127.0.0.1:1");
  }
  Child& process() { return process_; }
  const std::string& address() const { return address_; }

 private:
  Child process_;
  std::string address_;
};

// A UDP port on loopback that takes packets and never answers: a server that is not there.
class DeadPort {
 public:
  // The socket stays bound for the object's lifetime but is not read. Packets are taken by the
  // kernel, so the sender meets silence and not the "port unreachable" answer that a closed port
  // would give.
  DeadPort() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
    // Zero-initialised, so sin_port is 0 and bind picks a free port; getsockname then writes the
    // chosen one back into `a`.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
      port_ = ntohs(a.sin_port);
  }
  ~DeadPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_;
  // Stays 1 if a socket call fails.
  int port_ = 1;
};

// A path below the temporary folder that does not exist yet. The same `dir` gives the same path,
// so later runs find what earlier ones saved.
std::string DataArg(const TempDir& dir) {
  return dir.File("profile-data");
}

}  // namespace

// Exit code 2 stands for a run refused before it started; runs that start and then fail are
// expected to end with 1.
TEST(PlayProcess, CommandLineErrorsExitWithTwoBeforeAnythingRuns) {
  // The shipped names, quoted and comma-separated in registry order, as in "A", "B". Built from
  // the registry so that a new map does not break the expected message.
  std::string everyMap;
  for (const std::string& name : MapRegistry::Shipped().MapNames())
    everyMap += (everyMap.empty() ? "\"" : ", \"") + name + "\"";
  // `error` is looked for inside a stderr line. Where only an option name is given, the rest of
  // the wording is left open.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--frames", "0"}, "play: --frames must be at least 1 (got 0)"},
      {{"--frames", "-3"}, "play: --frames must be at least 1 (got -3)"},
      {{"--frames", "many"}, "--frames"},
      {{"--map", "Nowhere"}, "play: --map \"Nowhere\" is not a shipped map; the shipped maps: " + everyMap},
      {{"--map", "harbor"}, "is not a shipped map"},  // names are exact
      {{"--server", "nohost"}, "play: --server \"nohost\" is not host:port"},
      {{"--server", "127.0.0.1:1", "--map", "Tutor"}, "--map \"Tutor\" is no online map"},
      {{"--server", "127.0.0.1:1", "--timeout", "0"}, "--timeout must be above 0"},
      {{"--room", "R"}, "--room requires --server"},
      {{"--login", "account"}, "play: --login account needs --user"},
      {{"--login", "register", "--user", "ann"},
       "play: --login register reads the password from $PLAY_PASSWORD, which is not set"},
      {{"--login", "magic"}, "--login"},
      {{"--bogus"}, "--bogus"},
      {{"--campaign", "4"}, "--campaign"},
      {{"--campaign", "1", "--round", "5"}, "--campaign"},
  };
  for (const auto& c : cases) {
    // "--bogus" stands alone in its case, hence the check before args[1].
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    // A fresh home for each case, with XDG_DATA_HOME unset, puts the default data folder inside
    // it. An empty home afterwards shows that play stopped before creating anything.
    TempDir home;
    std::vector<std::string> args = c.args;
    const Outcome r = Play(args, {"HOME=" + home.path(), "-u XDG_DATA_HOME"});
    EXPECT_EQ(r.exit, 2) << r.Text();
    EXPECT_TRUE(r.Complained(c.error)) << r.Text();
    EXPECT_TRUE(r.out.empty()) << r.Text();
    EXPECT_TRUE(home.List().empty()) << "the default data folder was touched";
  }
}

TEST(PlayProcess, AnUnusableDataFolderIsNamedWithItsReason) {
  TempDir dir;
  // This plain file serves two cases: as the data folder itself, and as the parent of one, where
  // creating the folder fails with "Not a directory".
  dir.Write("a-file", "x");
  const std::string readOnly = dir.File("read-only-folder");
  std::filesystem::create_directory(readOnly);
  ::chmod(readOnly.c_str(), 0555);
  // Root writes into a read-only folder; then a folder of the kernel's stands in.
  const bool bitsHold = ::access(readOnly.c_str(), W_OK) != 0;
  const std::string notWritable = bitsHold ? readOnly : "/proc/sys/kernel/random";

  // The length rule applies to the final path: "/tmp/short" has 10 characters, and
  // XDG_DATA_HOME=/tmp/q leads to "/tmp/q/torvo-fps" with 16, both under 20.
  const struct {
    std::vector<std::string> env;
    std::string folder;  // as --data, or "" for the default
    // `named` is the folder as the message shows it, which differs from `folder` for a relative
    // path or the default. It is empty when there is no folder to name.
    std::string named, reason;
  } cases[] = {
      {{}, "/tmp/short", "/tmp/short", "shorter than 20 characters"},
      {{},
       dir.File("a-file/profile-data"),
       dir.File("a-file/profile-data"),
       "cannot be created: Not a directory"},
      {{}, dir.File("a-file"), dir.File("a-file"), "is not a folder"},
      {{}, notWritable, notWritable, "is not writable"},
      // The save store turns "\" into "/": the folder it would use is another one.
      {{}, dir.File("back\\slash-folder"), dir.File("back\\slash-folder"), "folder rule does not take it"},
      // A relative --data is taken from the current directory.
      {{"-C " + dir.path()}, "a-file", dir.File("a-file"), "is not a folder"},
      {{"XDG_DATA_HOME=/tmp/q"},
       "",
       "/tmp/q/torvo-fps (the default; --data chooses another)",
       "shorter than 20"},
      {{"-u XDG_DATA_HOME", "-u HOME"}, "", "", "no data folder: neither $XDG_DATA_HOME nor $HOME is set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder + " " + c.reason);
    // One frame keeps the run short should a folder be accepted by mistake.
    std::vector<std::string> args = {"--frames", "1"};
    // An empty `folder` leaves --data out altogether, so play has to work out the default from the
    // environment.
    if (!c.folder.empty()) args.insert(args.end(), {"--data", c.folder});
    const Outcome r = Play(args, c.env);
    EXPECT_EQ(r.exit, 2) << r.Text();
    EXPECT_TRUE(r.out.empty()) << r.Text();  // nothing ran
    EXPECT_TRUE(r.Complained("play: " + std::string(c.named.empty() ? "" : "data folder " + c.named)))
        << r.Text();
    EXPECT_TRUE(r.Complained(c.reason)) << r.Text();
  }
  // Only then was readOnly the folder under test. It must still be empty, and the check has to
  // come before its permissions are put back.
  if (bitsHold) {
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
  }
  ::chmod(readOnly.c_str(), 0755);
}

TEST(PlayProcess, TheDefaultDataFolderDoesNotDependOnTheCurrentDirectory) {
  TempDir dir;
  // Neither folder is created here; play has to make the whole path itself.
  const std::string home = dir.File("home"), xdg = dir.File("xdg");
  const struct {
    // The -C setting stands last in each list because the trace below prints env.back() to show
    // the current directory.
    std::vector<std::string> env;
    std::string folder;
  } cases[] = {
      {{"HOME=" + home, "-u XDG_DATA_HOME", "-C /"}, home + "/.local/share/torvo-fps"},
      {{"HOME=" + home, "-u XDG_DATA_HOME", "-C " + dir.path()}, home + "/.local/share/torvo-fps"},
      {{"HOME=" + home, "XDG_DATA_HOME=" + xdg, "-C /"}, xdg + "/torvo-fps"},
      // A relative XDG_DATA_HOME is not used.
      {{"HOME=" + home, "XDG_DATA_HOME=relative/data", "-C " + dir.path()}, home + "/.local/share/torvo-fps"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env.back() + " " + c.folder);
    // Three cases share this home. Without the removal, LoginInfo.json from an earlier case would
    // satisfy the check in a later one.
    std::filesystem::remove_all(home);
    const Outcome r = Play({"--frames", "2"}, c.env);
    EXPECT_EQ(r.exit, 0) << r.Text();
    EXPECT_TRUE(r.Printed("store: data folder " + c.folder)) << r.Text();
    EXPECT_TRUE(std::filesystem::exists(c.folder + "/LoginInfo.json"));
    // With -C at the temporary folder, a relative XDG_DATA_HOME that was honoured would have
    // created "relative" right here.
    EXPECT_FALSE(std::filesystem::exists(dir.File("relative")));
  }
}

TEST(PlayProcess, HelpShowsTheDefaultsAndTheShippedMaps) {
  TempDir home;
  const Outcome r = Play({"--help"}, {"HOME=" + home.path(), "-u XDG_DATA_HOME"});
  EXPECT_EQ(r.exit, 0) << r.Text();
  EXPECT_TRUE(r.err.empty()) << r.Text();
  // The elements are all std::string so that the braced list has a single type. The --data default
  // is expected to follow the HOME passed to this run.
  for (const std::string& text :
       {"--data TEXT=" + home.path() + "/.local/share/torvo-fps", std::string("--frames INT=120"),
        std::string("--room TEXT=Headless"), std::string("room_server --port")})
    EXPECT_TRUE(r.Printed(text)) << text << "\n" << r.Text();
  // Searched with the quotes, so a map name that is part of a longer one is not found by accident.
  for (const MapData& m : MapRegistry::Shipped().maps()) {
    EXPECT_TRUE(r.Printed("\"" + m.MapName + "\"")) << m.MapName;
  }
  EXPECT_TRUE(home.List().empty()) << "help created the data folder";

  // The list scripts loop over, one name a line.
  const Outcome list = Play({"--list-maps"}, {"HOME=" + home.path()});
  EXPECT_EQ(list.exit, 0) << list.Text();
  // Compares the entire output: same names, same order, and no heading or other extra line.
  EXPECT_EQ(list.out, MapRegistry::Shipped().MapNames());
  EXPECT_TRUE(home.List().empty()) << "--list-maps created the data folder";
}

TEST(PlayProcess, InARoomItPrintsTheRoomsEventsAndLeavesCleanly) {
  // Declared before the clients, so it is destroyed after them and they are killed while their
  // server still runs.
  Server server;
  TempDir dir;
  // bob makes the room, so the run joins it and later takes over as master.
  Child bob({NET_PEER_EXE, "--server", server.address(), "--nickname", "bob"});
  bob.Send("connect");
  ASSERT_TRUE(Prints(bob, "connected"));
  // The join has to be confirmed before play starts. That fixes the numbers used below: bob is
  // actor 1 and master, and play's "ann" becomes actor 2.
  bob.Send("create R");
  ASSERT_TRUE(Prints(bob, "joined R actor 1 master 1"));

  // The exchange below has to fit into these 480 frames, because play leaves the room once they
  // are done.
  Child play(Command({}, {"--data", DataArg(dir), "--server", server.address(), "--room", "R", "--nickname",
                          "ann", "--frames", "480", "--map", "Canal"}),
             true);
  // Polls bob and the server along with play, so that their output pipes do not fill up and block
  // them. A missing line is reported here with play's output; the caller decides whether to go on.
  const auto Sees = [&](const std::string& line) {
    const bool seen = Until([&] {
      play.Poll();
      bob.Poll();
      server.process().Poll();
      return play.SawLine(line);
    });
    EXPECT_TRUE(seen) << line << "\n" << Outcome{std::nullopt, play.lines(), play.errorLines()}.Text();
    return seen;
  };
  ASSERT_TRUE(
      Sees("room: joined \"R\" as actor 2; master \"bob\" (actor 1); players \"bob\" (actor 1), \"ann\" "
           "(actor 2)"));
  EXPECT_TRUE(Prints(bob, "entered ann 2"));

  bob.Send("roomprop RT 300");
  Sees("room: properties RT=300 set by actor 1");
  bob.Send("playerprop kills 3");
  Sees("room: player 1 properties kills=3 set by actor 1");
  // A peer's name reaches the terminal with its control characters escaped.
  Child eve({NET_PEER_EXE, "--server", server.address(), "--nickname", "eve\x1b[2J"});
  // Joining waits for "connected", as it did for bob.
  eve.Send("connect");
  ASSERT_TRUE(Prints(eve, "connected"));
  eve.Send("join R");
  // The expected text holds a backslash followed by "x1b", four printable characters in place of
  // the escape byte.
  Sees("room: \"eve\\x1b[2J\" (actor 3) entered");
  bob.Send("leave");
  Sees("room: \"bob\" (actor 1) left");
  // Actor 2 follows actor 1, although eve, actor 3, is in the room too.
  Sees("room: master is now \"ann\" (actor 2)");

  const Outcome r = Finish(play, 30.0);
  EXPECT_EQ(r.exit, 0) << r.Text();
  EXPECT_TRUE(r.Printed("net: 480 frames in the room, disconnected")) << r.Text();
  EXPECT_TRUE(r.err.empty()) << r.Text();
  // play's own "disconnected" line is not enough; eve, still in the room, confirms that the
  // departure reached the others.
  EXPECT_TRUE(Prints(eve, "leftroom ann")) << "the run did not leave";
  eve.Send("quit");
  bob.Send("quit");
  EXPECT_EQ(eve.WaitExit(10.0), 0);
  EXPECT_EQ(bob.WaitExit(10.0), 0);
}

// Both failures happen after the command line was accepted, hence exit code 1 and not 2.
TEST(PlayProcess, AServerThatCannotBeReachedOrStopsFailsTheRun) {
  TempDir dir;
  {
    SCOPED_TRACE("nothing answers");
    DeadPort dead;
    const auto started = std::chrono::steady_clock::now();
    const Outcome r = Play({"--data", DataArg(dir), "--server", dead.address(), "--timeout", "1.5"});
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(r.exit, 1) << r.Text();
    EXPECT_TRUE(r.Complained("play: --server " + dead.address() + ": no connection within 1.5 s"))
        << r.Text();
    // Far above the 1.5 s asked for, to allow for a slow machine, yet well below Play's own limit
    // of 60 s, so it is --timeout that must have ended the run.
    EXPECT_LT(took, 20.0);
    EXPECT_FALSE(r.Printed("room: joined")) << r.Text();
  }
  {
    SCOPED_TRACE("the server stops");
    Server server;
    // So many frames that the run should still be in the room when the server stops. Without
    // --room it uses the default name, "Headless".
    Child play(Command({}, {"--data", DataArg(dir), "--server", server.address(), "--frames", "100000"}),
               true);
    ASSERT_TRUE(Prints(play, "room: created \"Headless\""))
        << Outcome{std::nullopt, play.lines(), play.errorLines()}.Text();
    // A room the run creates plays the first online map.
    EXPECT_TRUE(Prints(play, "room: properties GameMode=\"TDM\" MapName=\"Harbor\""));
    // Sent only after play has reported its room, so the run loses a working connection and does
    // not merely fail to get one.
    server.process().Kill(SIGTERM);
    EXPECT_EQ(server.process().WaitExit(10.0), 0);
    const Outcome r = Finish(play, 15.0);
    EXPECT_EQ(r.exit, 1) << r.Text();
    EXPECT_TRUE(r.Complained("play: --server " + server.address() + ": the connection was lost")) << r.Text();
  }
}

// Five runs on one data folder, each building on what the earlier ones left there; they cannot be
// reordered or given folders of their own.
TEST(PlayProcess, FromThePrivacyNoticeThroughEachLoginToTheMenuAndBackByLogout) {
  TempDir dir;
  const Outcome first = Play({"--data", DataArg(dir), "--frames", "2"});
  EXPECT_EQ(first.exit, 0) << first.Text();
  for (const char* line :
       {"panels: privacy notice", "pilot: presses \"Accept\" on the privacy notice",
        "overlay: \"Logging in as guest\"", "log: Successful login : Guest", "panels: loading", "loading: 0%",
        "scene 1 \"Menu\" loaded", "menu: ConnectMenu runs the menu"})
    EXPECT_TRUE(first.Printed(line)) << line << "\n" << first.Text();

  // The accepted notice and the guest login were saved by the first run, so neither has to be
  // asked for again.
  const Outcome again = Play({"--data", DataArg(dir), "--frames", "2"});
  EXPECT_EQ(again.exit, 0) << again.Text();
  EXPECT_FALSE(again.Printed("panels: privacy notice")) << again.Text();
  EXPECT_TRUE(again.Printed("overlay: \"Logging in as guest\"")) << "the second run logs in by itself";
  EXPECT_TRUE(again.Printed("menu: ConnectMenu runs the menu"));

  // The password travels in the environment and not among the arguments.
  const std::vector<std::string> env = {"PLAY_PASSWORD=s3cret-pass"};
  // The guest login is still saved at this point, so --logout has to leave it before an account
  // can be registered.
  const Outcome account =
      Play({"--data", DataArg(dir), "--frames", "2", "--logout", "--login", "register", "--user", "annplays"},
           env);
  EXPECT_EQ(account.exit, 0) << account.Text();
  EXPECT_TRUE(account.Printed("pilot: presses \"Logout\" in the menu")) << account.Text();
  EXPECT_TRUE(account.Printed("log: Successful : annplays")) << account.Text();
  EXPECT_FALSE(account.Printed("s3cret-pass")) << "the password is never printed";

  const Outcome signIn = Play(
      {"--data", DataArg(dir), "--frames", "2", "--logout", "--login", "account", "--user", "annplays"}, env);
  EXPECT_EQ(signIn.exit, 0) << signIn.Text();
  EXPECT_TRUE(signIn.Printed("overlay: \"Logging in as Vornak\"")) << signIn.Text();
  EXPECT_TRUE(signIn.Printed("log: Successful login : annplays")) << signIn.Text();
  EXPECT_FALSE(signIn.Printed("s3cret-pass"));

  // Needs the account registered above: the user exists and the password alone is wrong. A refused
  // login ends the run with 1.
  const Outcome wrong =
      Play({"--data", DataArg(dir), "--frames", "2", "--logout", "--login", "account", "--user", "annplays"},
           {"PLAY_PASSWORD=wrong-pass"});
  EXPECT_EQ(wrong.exit, 1) << wrong.Text();
  EXPECT_TRUE(wrong.Printed("toast: \"InvalidUsernameOrPassword\"")) << wrong.Text();
  EXPECT_TRUE(wrong.Printed("pilot: the login did not go through")) << wrong.Text();
}

TEST(PlayProcess, TheMenusEconomyRunsOnTheEmbeddedWorldClockAndALaterVisitSpins) {
  TempDir dir;
  const Outcome first = Play({"--data", DataArg(dir), "--frames", "2"});
  EXPECT_EQ(first.exit, 0) << first.Text();
  for (const char* line :
       {"world clock: http://127.0.0.1:", "; countdown 01:00:00", "menu: rank prize: collected 1",
        "menu: armour +0: roll ", "menu: upgrade Mac10 +0", "menu: armour +0",
        "menu: gold case: ", "menu: win box 0/1: not ready"})
    EXPECT_TRUE(first.Printed(line)) << line << "\n" << first.Text();

  // An hour and a minute later on both clocks: the spin is ready and the wheel pays.
  const Outcome later = Play({"--data", DataArg(dir), "--frames", "2", "--wind-clocks", "61"});
  EXPECT_EQ(later.exit, 0) << later.Text();
  // The upgrade line is cut after "+" because the level at the second visit is left open.
  for (const char* line : {"clocks: wound 61 minutes forward", "; countdown SPIN READY!",
                           "menu: spin: the info label reads \"SPIN READY!\"", "menu: spin: the wheel paid ",
                           "menu: upgrade Mac10 +"})
    EXPECT_TRUE(later.Printed(line)) << line << "\n" << later.Text();
}
