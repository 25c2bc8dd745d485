// The room server executable with game processes on loopback: the room service's contract once more,
// across processes. This test process is one game client ("ann"); each peer is a net_test_peer
// process. Every wait polls with a deadline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/app/room_server/Child.h"
#include "tests/app/room_server/ScriptedClient.h"
#include "tests/platform/net/PumpUntil.h"

using roomtest::Child;
using roomtest::ScriptedClient;

namespace {

// Sets up a room server process, a scripted client "ann" inside the test process and any number of
// peer processes, and drives them from one loop. Pump advances ann and collects the output of the
// others; Until repeats it while a condition is awaited, and the other waits are built on Until.
// Ann makes progress only while she is stepped, so a test sends a command and then waits through
// this class, not by sleeping. Tests wait for each step's line before the next command, which
// keeps actor numbers and the master predictable.
class Processes {
 public:
  explicit Processes(const std::string& peerTimeout = "10")
      : server_({ROOM_SERVER_EXE, "--port", "0", "--peer-timeout", peerTimeout}) {
    EXPECT_TRUE(server_.started());
    // Runs before me_ exists, which is why Pump checks it for null. The port is the system's
    // choice, so ann and the peers can be started only once this line has told the address.
    EXPECT_TRUE(
        Until([&] { return server_.LineAfter("room_server: listening on ").has_value(); }, "listening"));
    address_ = server_.LineAfter("room_server: listening on ").value_or("127.0.0.1:1");
    me_ = std::make_unique<ScriptedClient>("ann", address_);
  }

  Child& server() { return server_; }
  ScriptedClient& me() { return *me_; }
  const std::string& address() const { return address_; }

  // Peers are held by pointer, so a returned reference stays valid when later peers make the
  // vector grow.
  Child& AddPeer(const std::string& nickname) {
    peers_.push_back(std::make_unique<Child>(
        std::vector<std::string>{NET_PEER_EXE, "--server", address_, "--nickname", nickname}));
    return *peers_.back();
  }

  // One round: step ann, read what the processes have printed, then pause 1 ms so that waiting
  // does not spin.
  void Pump() {
    if (me_) me_->Step();
    server_.Poll();
    for (auto& p : peers_) p->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bool Until(const std::function<bool()>& pred, const char* what, double seconds = 15.0) {
    return nettest::PumpUntil([&] { Pump(); }, pred, seconds, what);
  }
  bool ISee(const std::string& line) {
    return Until([&] { return me_->Saw(line); }, line.c_str());
  }
  bool PeerSees(Child& peer, const std::string& line) {
    return Until([&] { return peer.SawLine(line); }, line.c_str());
  }
  bool ServerPrints(const std::string& line) {
    return Until([&] { return server_.SawLine(line); }, line.c_str());
  }

  // ann creates "R"; a peer process joins it.
  Child& RoomWithPeer(const std::string& nickname) {
    // Ann goes first and is confirmed in the room before the peer starts, which makes her actor 1
    // and master and the peer actor 2.
    me_->Run("connect");
    EXPECT_TRUE(ISee("connected"));
    me_->Run("create R");
    EXPECT_TRUE(ISee("joined R actor 1 master 1"));
    Child& peer = AddPeer(nickname);
    peer.Send("connect");
    EXPECT_TRUE(PeerSees(peer, "connected"));
    peer.Send("join R");
    EXPECT_TRUE(PeerSees(peer, "joined R actor 2 master 1"));
    // Waits for ann's side too, so both clients know of each other when the test goes on.
    EXPECT_TRUE(ISee("entered " + nickname + " 2"));
    return peer;
  }

 private:
  // Declared first and so destroyed last: peers and ann go before their server does.
  Child server_;
  std::string address_;
  std::unique_ptr<ScriptedClient> me_;
  std::vector<std::unique_ptr<Child>> peers_;
};

// Skips the 5 characters of "time ", so "time 12.5" gives 12.5. The line must start with that
// prefix.
double TimeIn(const std::string& line) {
  return std::strtod(line.c_str() + 5, nullptr);
}

}  // namespace

TEST(RoomServerProcess, ARoomCreatedInOneProcessIsJoinedFromAnotherAndTheServerPrintsIt) {
  Processes p;
  Child& bob = p.RoomWithPeer("bob");
  EXPECT_TRUE(p.ServerPrints("room 'R' (eu, 1.0): 1 player of 8, master 1: 1 ann"));
  EXPECT_TRUE(p.ServerPrints("room 'R' (eu, 1.0): 2 players of 8, master 1: 1 ann, 2 bob"));

  // One room clock: bob's reading falls between two of ann's taken around it.
  p.me().Run("time");
  // Read straight after Run with no pumping between, so the "time" line must be the last one
  // there.
  const double before = TimeIn(p.me().lines().back());
  bob.Send("time");
  ASSERT_TRUE(p.Until([&] { return bob.LineAfter("time ").has_value(); }, "bob's time"));
  p.me().Run("time");
  const double after = TimeIn(p.me().lines().back());
  // LineAfter has removed the prefix that TimeIn skips, so it is put back.
  const double bobs = TimeIn("time " + *bob.LineAfter("time "));
  EXPECT_GT(before, 10.0);
  // Allows 50 ms of difference between the two processes' clocks: with `before` at 20.00, a
  // reading of 19.95 still passes.
  EXPECT_GE(bobs, before - 0.05);
  EXPECT_LE(bobs, after + 0.05);

  bob.Send("quit");
  EXPECT_EQ(bob.WaitExit(10.0), 0);
  EXPECT_TRUE(p.ISee("leftroom bob"));
  EXPECT_TRUE(p.ServerPrints("room 'R' (eu, 1.0): 1 player of 8, master 1: 1 ann"));
}

TEST(RoomServerProcess, PropertiesCallsAndStreamsCrossWithTheServersSenderStamp) {
  Processes p;
  Child& bob = p.RoomWithPeer("bob");

  p.me().Run("roomprop RoundTime 300");
  // A fractional value beside the whole number above, to show that each keeps its type on the way.
  p.me().Run("roomprop ReferenceTime 12.5");
  EXPECT_TRUE(p.PeerSees(bob, "room RoundTime=300 by 1"));
  EXPECT_TRUE(p.PeerSees(bob, "room ReferenceTime=12.5f by 1"));  // still a float
  EXPECT_TRUE(p.ISee("room RoundTime=300 by 1"));                 // the writer hears the relay too
  bob.Send("playerprop Team 2");
  EXPECT_TRUE(p.ISee("player 2 Team=2 by 2"));

  p.me().Run("spawn");
  // The view ids tell the owners apart: actor 1's first is 1001, actor 2's is 2001.
  EXPECT_TRUE(p.PeerSees(bob, "spawned view 1001 owner 1"));
  bob.Send("spawn");
  EXPECT_TRUE(p.ISee("spawned view 2001 owner 2"));
  bob.Send("say hello");
  EXPECT_TRUE(p.ISee("call Say hello from 2"));
  EXPECT_TRUE(p.PeerSees(bob, "call Say hello from 2"));  // a call to all runs on the sender at once
  p.me().Run("sayothers welcome");
  EXPECT_TRUE(p.PeerSees(bob, "call Say welcome from 1 master"));
  // Checked after bob has received the call; ann was pumped during that wait, so an echo had time
  // to show.
  EXPECT_FALSE(p.me().Saw("call Say welcome from 1 master"));

  // State streams take the unreliable channel.
  p.me().Run("write 42");
  EXPECT_TRUE(p.PeerSees(bob, "stream 42 from 1"));
  bob.Send("write 7");
  EXPECT_TRUE(p.ISee("stream 7 from 2"));
}

TEST(RoomServerProcess, WhenTheMastersProcessIsKilledTheMasterRoleMovesOn) {
  Processes p("1.5");  // the server drops a silent client after 1.5 s
  // Bob creates the room here, so the process to be killed is the master and the survivor is the
  // test's own client.
  Child& bob = p.AddPeer("bob");
  bob.Send("connect");
  ASSERT_TRUE(p.PeerSees(bob, "connected"));
  bob.Send("create R");
  ASSERT_TRUE(p.PeerSees(bob, "joined R actor 1 master 1"));
  bob.Send("spawn");
  ASSERT_TRUE(p.PeerSees(bob, "spawned view 1001 owner 1"));
  p.me().Run("connect");
  ASSERT_TRUE(p.ISee("connected"));
  p.me().Run("join R");
  ASSERT_TRUE(p.ISee("joined R actor 2 master 1"));
  ASSERT_TRUE(p.ISee("spawned view 1001 owner 1"));  // a late joiner gets the creation

  // SIGKILL gives bob no chance to say goodbye, so his departure comes from the 1.5 s timeout,
  // well inside the 15 s that ISee waits.
  bob.Kill(SIGKILL);
  EXPECT_TRUE(p.ISee("leftroom bob"));
  EXPECT_TRUE(p.ISee("master 2"));
  EXPECT_TRUE(net::Net::IsMasterClient());
  EXPECT_TRUE(p.me().engine().FindObjectsOfType<roomtest::ScriptProbe>().empty());  // its object went with it
  EXPECT_TRUE(p.ServerPrints("room 'R' (eu, 1.0): 1 player of 8, master 2: 2 ann"));
}

TEST(RoomServerProcess, AFrozenMastersSuccessorTakesTheRoleAfterThreeSecondsAndNotBefore) {
  // Keeps the 10 s peer timeout: bob's freeze of some 3.3 s must not get him dropped, as the role
  // is to move while he is still in the room.
  Processes p;
  Child& bob = p.AddPeer("bob");
  bob.Send("connect");
  ASSERT_TRUE(p.PeerSees(bob, "connected"));
  bob.Send("create R");
  ASSERT_TRUE(p.PeerSees(bob, "joined R actor 1 master 1"));
  p.me().Run("connect");
  ASSERT_TRUE(p.ISee("connected"));
  p.me().Run("join R");
  ASSERT_TRUE(p.ISee("joined R actor 2 master 1"));

  p.me().Run("master 2");
  EXPECT_TRUE(p.ISee("refused master 2"));  // bob's process is alive and talks
  // A frozen process sends nothing at all; the server reads it as silent, exactly as a silenced client.
  bob.Kill(SIGSTOP);
  const auto frozenAt = std::chrono::steady_clock::now();
  // Waits through Until and not with a plain sleep, so ann keeps being stepped and does not fall
  // silent herself. 3300 ms leaves 300 ms beyond the three seconds.
  p.Until([&] { return std::chrono::steady_clock::now() - frozenAt > std::chrono::milliseconds(3300); },
          "three seconds of silence");
  p.me().Run("master 2");
  EXPECT_TRUE(p.ISee("master 2"));
  EXPECT_TRUE(net::Net::IsMasterClient());
  // Still 2 players: bob lost the role, not his place.
  EXPECT_TRUE(p.ServerPrints("room 'R' (eu, 1.0): 2 players of 8, master 2: 1 bob, 2 ann"));
  // SIGKILL also ends a stopped process, so bob needs no SIGCONT first.
  bob.Kill(SIGKILL);
}

TEST(RoomServerProcess, ASignalStopsTheServerCleanlyAndItsClientsHearOfIt) {
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    // A new server for each signal, since the previous one has exited.
    Processes p;
    p.me().Run("connect");
    ASSERT_TRUE(p.ISee("connected"));
    p.me().Run("create R");
    ASSERT_TRUE(p.ISee("joined R actor 1 master 1"));
    p.server().Kill(sig);
    // WaitExit polls the server alone. Ann is not stepped meanwhile, so she takes in the farewell
    // during the ISee below.
    EXPECT_EQ(p.server().WaitExit(10.0), 0);
    EXPECT_TRUE(p.server().SawLine(std::string("room_server: stopped on ") +
                                   (sig == SIGINT ? "SIGINT" : "SIGTERM") + ", 1 client told"));
    EXPECT_TRUE(p.ISee("lost"));  // told at once, not left to time out
    EXPECT_TRUE(p.me().engine().log().Contains("the server is shutting down"));
  }
}

TEST(RoomServerProcess, HelpStatesTheClientLimitThatFitsAFullServer) {
  Child help({ROOM_SERVER_EXE, "--help"});
  ASSERT_EQ(help.WaitExit(10.0), 0);
  std::string text;
  for (const std::string& l : help.lines()) text += l + '\n';
  const auto option = text.find("--max-clients");
  ASSERT_NE(option, std::string::npos) << text;
  // Keeps only the help between the two options, so a number in another option's text cannot
  // satisfy the checks. This relies on --max-per-address being listed after --max-clients.
  const std::string rest = text.substr(option, text.find("--max-per-address") - option);
  EXPECT_NE(rest.find("=4095"), std::string::npos) << rest;
  // The two figures belong together: 400 rooms of 10 players make 4000 clients, which fits under
  // 4095.
  EXPECT_NE(rest.find("some 400 rooms of 10 players"), std::string::npos) << rest;
}
