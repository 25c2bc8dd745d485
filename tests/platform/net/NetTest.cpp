// Contract tests of the room service's client API with whole clients on the harness.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "platform/engine/Routine.h"
#include "tests/platform/net/MasterRequests.h"

using namespace nettest;
using net::ConnectionState;
using net::Properties;
using net::Value;

// ---- connection -------------------------------------------------------------------------------------

TEST(Net, ConnectGoesThroughItsStatesAndListsTheLobby) {
  NetWorld w;
  const int a = w.AddClient("ann");
  EXPECT_EQ(w.Get<ConnectionState>(a, [] { return Net::State(); }), ConnectionState::Disconnected);
  w.Do(a, [] { EXPECT_TRUE(Net::Connect("1.0")); });
  // Connect only starts the attempt; the exchange with the server happens in the next step, so the
  // state read here is still the first one.
  EXPECT_EQ(w.Get<ConnectionState>(a, [] { return Net::State(); }), ConnectionState::Initialising);
  // In-process the server answers at once, so the attempt completes in the first frame (the Connecting
  // state of an unanswered attempt is covered by the timeout test).
  w.Step();
  EXPECT_EQ(w.Get<ConnectionState>(a, [] { return Net::State(); }), ConnectionState::Connected);
  EXPECT_EQ(w.Get<std::string>(a, [] { return Net::CurrentRegion(); }), "eu");
  // The count includes the client that asks.
  EXPECT_EQ(w.Get<int>(a, [] { return Net::PlayersOnline(); }), 1);

  w.Do(a, [] { Net::Disconnect(); });
  // Leaving takes a step as well: the "disconnected" callback arrives with the frame, not inside
  // the call.
  EXPECT_EQ(w.Get<ConnectionState>(a, [] { return Net::State(); }), ConnectionState::Disconnecting);
  w.Step();
  EXPECT_EQ(w.Get<ConnectionState>(a, [] { return Net::State(); }), ConnectionState::Disconnected);
  EXPECT_EQ(w.Seen(a).back(), "disconnected");
}

TEST(Net, ConnectFailsAfterTwentySecondsOfTheClientsClock) {
  NetWorld w;
  // With no answer from the server, only the client's own clock can end the attempt.
  w.server.SetAcceptingConnections(false);
  const int a = w.AddClient("ann");
  w.Do(a, [] { Net::Connect("1.0"); });
  // Nineteen steps of 1 s stay under the limit of 20 s; the two steps below bring the clock to 21
  // s, past it.
  w.h.StepAll(1.f, 19);
  EXPECT_EQ(w.Get<ConnectionState>(a, [] { return Net::State(); }), ConnectionState::Connecting);
  w.h.StepAll(1.f, 2);
  EXPECT_EQ(w.Get<ConnectionState>(a, [] { return Net::State(); }), ConnectionState::Disconnected);
  // The whole list is compared, so the failure must be reported once and with no other callback
  // beside it.
  EXPECT_EQ(w.Seen(a), (std::vector<std::string>{"connectFailed"}));
  // A later attempt may succeed.
  w.server.SetAcceptingConnections(true);
  w.Connect(a);
  EXPECT_TRUE(w.Get<bool>(a, [] { return Net::IsConnected(); }));
}

TEST(Net, RoomsAreKeptApartByRegionAndVersion) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  const int c = w.AddClient("cat");
  net::RoomOptions o;
  o.lobbyKeys = {"MapName", "RT"};
  // Secret is not among the lobby keys, so the room list below must leave it out while it keeps
  // the other two.
  w.Create(a, "Room 1", o, {{"MapName", "Depot"}, {"RT", 180.f}, {"Secret", 1}});
  w.Connect(b);
  // Cat goes to another region and must not see the room there, although it exists on the same
  // server.
  w.Do(c, [] { Net::ConnectToRegion("asia", "1.0"); });
  w.StepUntil(c, [] { return Net::InLobby(); });

  auto list = w.Get<std::vector<net::RoomListEntry>>(b, [] { return Net::RoomList(); });
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Room 1");
  EXPECT_EQ(list[0].playerCount, 1);
  EXPECT_EQ(list[0].props, (Properties{{"MapName", "Depot"}, {"RT", 180.f}}));  // only lobby-visible keys
  EXPECT_TRUE(w.Get<bool>(c, [] { return Net::RoomList().empty(); }));

  // Another game version does not see the room either, nor can it join it.
  const int d = w.AddClient("dan");
  w.Connect(d, "2.0");
  EXPECT_TRUE(w.Get<bool>(d, [] { return Net::RoomList().empty(); }));
  w.Do(d, [] { Net::JoinRoom("Room 1"); });
  // The name exists, but not for this game version, so the join fails as it would for an unknown
  // room.
  w.Step(2);
  EXPECT_EQ(w.Seen(d).back(), "joinFailed");
}

// ---- rooms, joins and offline mode --------------------------------------------------------------------

TEST(Net, JoinOrCreateIgnoresOptionsOfAnExistingRoomAndFullRoomsRefuse) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  const int c = w.AddClient("cat");
  net::RoomOptions two;
  two.maxPlayers = 2;
  w.Connect(a);
  w.Do(a, [&] { Net::JoinOrCreateRoom("R", two, {{"GameMode", "TDM"}}); });
  w.StepUntil(a, [] { return Net::InRoom(); });
  // The client that makes the room gets both callbacks, "created" first; a client that finds it
  // there gets only "joined", as bob does below.
  EXPECT_EQ(w.Seen(a), (std::vector<std::string>{"created", "joined"}));

  w.Connect(b);
  net::RoomOptions big;
  big.maxPlayers = 8;
  w.Do(b, [&] { Net::JoinOrCreateRoom("R", big, {{"GameMode", "FFA"}}); });
  w.StepUntil(b, [] { return Net::InRoom(); });
  EXPECT_EQ(w.Seen(b), (std::vector<std::string>{"joined"}));
  // The room keeps ann's TDM and her limit of 2; bob's FFA and 8 are dropped without an error.
  // RoomProperty returns a pointer that is null for a missing key, so it is dereferenced here only
  // because the key must exist.
  EXPECT_EQ(*w.Get<const Value*>(b, [] { return Net::RoomProperty("GameMode"); }), Value("TDM"));
  EXPECT_EQ(w.Get<int>(b, [] { return Net::CurrentRoomOptions().maxPlayers; }), 2);

  w.Connect(c);
  // Two players fill the room. The name is taken, so the call does not fall back to creating a
  // second room and fails instead.
  w.Do(c, [] { Net::JoinOrCreateRoom("R", {}, {}); });
  w.Step(2);
  EXPECT_EQ(w.Seen(c), (std::vector<std::string>{"joinFailed"}));
  EXPECT_FALSE(w.Get<bool>(c, [] { return Net::InRoom(); }));
}

TEST(Net, ARoomRequestTheCodecRefusesFailsAtOnceAndLeavesTheClientFree) {
  NetWorld w;
  const int a = w.AddClient("ann");
  w.Connect(a);
  // The bytes 0xff and 0xfe occur in no valid UTF-8 text. The second name is plain text and fails
  // by its length alone.
  const std::string notUtf8("\xff\xfe", 2);
  const std::string tooLong(5000, 'r');
  for (const std::string& bad : {notUtf8, tooLong}) {
    // The refusal is the return value. No callback follows it, which the list at the end of the
    // test confirms.
    EXPECT_FALSE(w.Get<bool>(a, [&] { return Net::CreateRoom(bad, {}, {}); }));
    EXPECT_FALSE(w.Get<bool>(a, [&] { return Net::JoinRoom(bad); }));
  }
  // Nothing is left half-entered: a good request goes through.
  EXPECT_TRUE(w.Get<bool>(a, [] { return Net::CreateRoom("Good", {}, {}); }));
  w.StepUntil(a, [] { return Net::InRoom(); });
  EXPECT_EQ(w.Seen(a), (std::vector<std::string>{"created", "joined"}));
}

TEST(Net, ActorNumbersAreSmallAndUniqueAndArrivalsAreReported) {
  NetWorld w;
  // Numbers follow the order of joining: ann, who makes the room, is 1 and bob is 2.
  const auto room = w.Room(2);
  const int a = room[0], b = room[1];
  EXPECT_EQ(w.Get<int>(a, [] { return Net::LocalPlayer().actorNumber(); }), 1);
  EXPECT_EQ(w.Get<int>(b, [] { return Net::LocalPlayer().actorNumber(); }), 2);
  EXPECT_EQ(w.Seen(a).back(), "entered bob");
  EXPECT_EQ(w.Get<std::string>(b, [] { return Net::FindPlayer(1).nickname(); }), "ann");
  w.Do(b, [] { Net::LeaveRoom(); });
  w.Step(2);
  EXPECT_EQ(w.Seen(a).back(), "leftroom bob");
  EXPECT_EQ(w.Seen(b).back(), "left");
  // The list counts the local player too, so one entry means ann alone.
  EXPECT_EQ(w.Get<std::size_t>(a, [] { return Net::PlayerList().size(); }), 1u);
}

TEST(Net, OfflineModeIsAcceptedOnlyWhileDisconnectedAndMakesALocalRoom) {
  NetWorld w;
  const int a = w.AddClient("ann");
  w.Connect(a);
  EXPECT_FALSE(w.Get<bool>(a, [] { return Net::SetOfflineMode(true); }));
  EXPECT_TRUE(w.Logged(a, "offline mode is accepted only while disconnected"));
  // The disconnect is complete only after the step, and offline mode would be refused again before
  // that.
  w.Do(a, [] { Net::Disconnect(); });
  w.Step();
  w.ClearSeen(a);

  w.Do(a, [] {
    EXPECT_TRUE(Net::SetOfflineMode(true));
    // Unlike Connect, offline mode counts as connected within the same call, so the room can be
    // asked for at once. The room itself is checked after a step.
    EXPECT_TRUE(Net::IsConnected());
    EXPECT_TRUE(Net::JoinOrCreateRoom("Oda7", {}, {{"MapName", "Single3"}}));
  });
  w.Step();
  w.Do(a, [] {
    EXPECT_TRUE(Net::InRoom());
    EXPECT_TRUE(Net::IsMasterClient());
    EXPECT_EQ(Net::RoomName(), "Oda7");
    EXPECT_EQ(*Net::RoomProperty("MapName"), Value("Single3"));
    EXPECT_NEAR(Net::Time(), 10.0 + NetWorld::kFrame, 1e-6);  // created one frame ago
  });
  EXPECT_EQ(w.Seen(a), (std::vector<std::string>{"created", "joined"}));
  // Nobody else can see or join an offline room.
  const int b = w.AddClient("bob");
  w.Connect(b);
  EXPECT_TRUE(w.Get<bool>(b, [] { return Net::RoomList().empty(); }));

  w.Do(a, [] { Net::Disconnect(); });
  w.Step();
  w.Do(a, [] {
    // Disconnecting also ends offline mode, so the client is back in its plain disconnected state.
    EXPECT_FALSE(Net::OfflineMode());
    EXPECT_FALSE(Net::IsConnected());
  });
  EXPECT_EQ(w.Seen(a).back(), "disconnected");
}

// ---- properties ----------------------------------------------------------------------------------------

TEST(Net, PropertiesKeepTypeAndWidthAndReachEveryoneWithTheWriter) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.Create(a, "R", {}, {{"RT", 180.f}, {"RoundDuration", 180.f}});
  w.Join(b, "R");
  w.ClearSeen(a);
  w.ClearSeen(b);

  // ReferenceTime and Clock hold the same 12.5, once as a float and once as a double, so a mix-up
  // of the two widths on the way shows in the type check below.
  const Properties batch{{"RT", 175},  // a float at creation, an int now
                         {"ReferenceTime", 12.5f},
                         {"Clock", 12.5},
                         {"WinningPlayer", Value()},
                         {"Hp", std::vector<std::int32_t>{1000, 150}},
                         {"Names", std::vector<std::string>{"a", "b"}},
                         {"Where", engine::Vec3(1, 2, 3)},
                         {"Record", net::Table{{"k", true}}}};
  w.Do(b, [&] {
    Net::SetRoomProperties(batch);
    // Applied to the writer's copy at once, before the server has relayed anything.
    EXPECT_EQ(*Net::RoomProperty("RT"), Value(175));
  });
  w.Step(2);
  for (int c : {a, b}) {
    w.Do(c, [&] {
      for (const auto& [k, v] : batch) {
        const Value* got = Net::RoomProperty(k);
        // An ASSERT inside a lambda returns from the lambda only. That is enough to keep the lines
        // below it from using a null pointer.
        ASSERT_NE(got, nullptr) << k;
        EXPECT_EQ(*got, v) << k;
        EXPECT_EQ(got->type(), v.type()) << k;
      }
      // A key set to none is present and null; one never set is missing.
      EXPECT_TRUE(Net::RoomProperty("WinningPlayer")->isNull());
      EXPECT_EQ(Net::RoomProperty("KillLimit"), nullptr);
    });
    // One call gives one callback, however many keys it carries, and the writer gets it too. The
    // keys come in byte order, where capitals sort before small letters, so RT stands before
    // Record. RoundDuration is missing because the batch did not touch it, and "by 2" is bob's
    // actor number.
    EXPECT_EQ(
        w.Seen(c),
        (std::vector<std::string>{"room Clock Hp Names RT Record ReferenceTime Where WinningPlayer by 2"}));
  }
}

TEST(Net, PlayerPropertiesNameTheTargetAndTheWriter) {
  NetWorld w;
  const auto room = w.Room(2);
  const int a = room[0], b = room[1];
  w.ClearSeen(a);
  w.ClearSeen(b);
  // The master writes another player's health; the owner writes its own team.
  w.Do(a, [] { Net::FindPlayer(2).SetProperties({{"PlayerHP", 640}}); });
  w.Do(b, [] { Net::LocalPlayer().SetProperties({{"Team", 1}}); });
  w.Step(2);
  for (int c : {a, b}) {
    // Both clients see both writes in the same order, their own included. The first number is the
    // player written to, the last one the writer.
    EXPECT_EQ(w.Seen(c), (std::vector<std::string>{"player 2 PlayerHP by 1", "player 2 Team by 2"}));
    w.Do(c, [] {
      EXPECT_EQ(*Net::FindPlayer(2).Get("PlayerHP"), Value(640));
      EXPECT_EQ(*Net::FindPlayer(2).Get("Team"), Value(1));
    });
  }
}

TEST(Net, AMemberWritesItsOwnPlayerPropertiesAndTheMasterAnyones) {
  NetWorld w;
  const auto room = w.Room(3);
  const int a = room[0], b = room[1], c = room[2];
  // Gives actor 3 a value before the cases run, so that the writes to PlayerHP change something
  // that exists.
  w.Do(c, [] { Net::LocalPlayer().SetProperties({{"PlayerHP", 1000}}); });
  w.Step(2);
  struct Case {
    const char* name;
    int writer;
    std::int32_t target;
    Properties props;
    bool accepted;
  };
  const std::vector<Case> cases{
      {"its own", b, 2, {{"Team", 1}}, true},
      {"the master, another's", a, 3, {{"PlayerHP", 640}, {"Deaths", 1}}, true},
      {"another member's", b, 3, {{"PlayerHP", 1}, {"Kills", 9}}, false},
      {"the master's", c, 1, {{"Kills", 50}}, false},
  };
  // The cases share one room, and each starts from what the earlier ones left. After the second,
  // actor 3 has PlayerHP 640 and Deaths 1, so the refused third must leave those two and add no
  // Kills.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto before = w.Get<Properties>(a, [&] { return Net::FindPlayer(k.target).properties(); });
    w.Do(k.writer, [&] { Net::FindPlayer(k.target).SetProperties(k.props); });
    w.Step(2);
    Properties expected = before;
    // The expected result is the old properties with the accepted batch laid over them; for a
    // refused batch it stays the snapshot taken before the write.
    if (k.accepted) net::MergeProperties(expected, k.props);
    for (int x : {a, b, c})  // the writer's copy included: a refused batch is restored there
      EXPECT_EQ(w.Get<Properties>(x, [&] { return Net::FindPlayer(k.target).properties(); }), expected)
          << "client " << x;
  }
  EXPECT_TRUE(
      w.server.LogContains("refused player properties of actor 3 from actor 2, who is neither that "
                           "player nor master"));
  EXPECT_TRUE(w.Logged(b, "the server refused property changes: another player's properties"));
}

TEST(Net, PropertiesSetBeforeJoiningArePublishedAtTheJoin) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.Create(a, "R");
  w.Connect(b);
  // Bob is connected but in no room, so there is nobody to send this to yet. The value waits in
  // his local player and reaches ann with the join.
  w.Do(b, [] { Net::LocalPlayer().SetProperties({{"UlkeInt", 7}}); });
  w.Join(b, "R");
  w.Step(2);
  EXPECT_EQ(*w.Get<const Value*>(a, [] { return Net::FindPlayer(2).Get("UlkeInt"); }), Value(7));
}

TEST(Net, ABatchOverItsBudgetIsRefusedBeforeAnythingChanges) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.Create(a, "R", {}, {{"GameStatus", 1}});
  w.Connect(b);
  // 17 strings of 4000 characters make 68000, over the budget of 65536 that the log names below.
  const Properties tooBigForARoom{{"Blob", std::vector<std::string>(17, std::string(4000, 'x'))}};
  // A player's budget is smaller than a room's: these 9000 characters would fit in a room but are
  // refused here.
  const Properties tooBigForAPlayer{{"Blob", std::vector<std::string>(3, std::string(3000, 'x'))}};
  w.Do(b, [&] {
    EXPECT_FALSE(Net::CreateRoom("Big", {}, tooBigForARoom));
    EXPECT_FALSE(Net::JoinOrCreateRoom("Big", {}, tooBigForARoom));
    EXPECT_TRUE(Net::InLobby());  // not left waiting for an answer that cannot come
  });
  w.Join(b, "R");
  w.ClearSeen(a);
  w.Do(b, [&] {
    EXPECT_FALSE(Net::SetRoomProperties(tooBigForARoom));
    // The batch must not reach the writer's own copy either. An accepted write shows there at
    // once, so a refused one has to be stopped before that step.
    EXPECT_EQ(Net::RoomProperty("Blob"), nullptr);
    Net::LocalPlayer().SetProperties(tooBigForAPlayer);
    EXPECT_EQ(Net::LocalPlayer().Get("Blob"), nullptr);
    EXPECT_TRUE(Engine::Current().log().Contains("are over the budget of 65536"));
  });
  w.Step(3);
  EXPECT_TRUE(w.Seen(a).empty());
  // The refusal happens in the client. An entry here would mean that the batch had travelled to
  // the server first.
  EXPECT_EQ(w.server.LogContains("refused"), false);
}

TEST(Net, MasterOnlyKeysAreRefusedFromOthersAndTheWriterIsRestored) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  net::RoomOptions o;
  o.masterOnlyKeys = {"GameStatus", "TeamAScore"};
  // GameStatus has a value and TeamAScore has none, so the refusal below covers both ways of
  // restoring: back to 0, and back to missing.
  w.Create(a, "R", o, {{"GameStatus", 0}});
  w.Join(b, "R");
  w.ClearSeen(a);
  // A batch is judged key by key: the two guarded keys are refused while Chat, sent along with
  // them, goes through and is all that ann hears of.
  w.Do(b, [] { Net::SetRoomProperties({{"GameStatus", 2}, {"TeamAScore", 9}, {"Chat", "hi"}}); });
  w.Step(2);
  EXPECT_TRUE(w.server.LogContains("refused master-only key 'GameStatus' from actor 2"));
  EXPECT_EQ(w.Seen(a), (std::vector<std::string>{"room Chat by 2"}));
  for (int c : {a, b}) {
    w.Do(c, [] {
      EXPECT_EQ(*Net::RoomProperty("GameStatus"), Value(0));
      EXPECT_EQ(Net::RoomProperty("TeamAScore"), nullptr);
      EXPECT_EQ(*Net::RoomProperty("Chat"), Value("hi"));
    });
  }
  // The master may write them.
  w.Do(a, [] { Net::SetRoomProperties({{"GameStatus", 1}}); });
  w.Step(2);
  EXPECT_EQ(*w.Get<const Value*>(b, [] { return Net::RoomProperty("GameStatus"); }), Value(1));
}

TEST(Net, ConcurrentWritesEndTheSameOnEveryClient) {
  NetWorld w;
  const auto room = w.Room(2);
  const int a = room[0], b = room[1];
  // Both write in the same frame; the server's order decides, and every copy follows it.
  w.Do(a, [] { Net::SetRoomProperties({{"X", 1}}); });
  w.Do(b, [] { Net::SetRoomProperties({{"X", 2}}); });
  w.Step(2);
  // The server takes ann's 1 first and bob's 2 second. Ann's copy held her own 1 from the moment
  // she wrote it and has to give way to the later value.
  EXPECT_EQ(*w.Get<const Value*>(a, [] { return Net::RoomProperty("X"); }), Value(2));
  EXPECT_EQ(*w.Get<const Value*>(b, [] { return Net::RoomProperty("X"); }), Value(2));
}

// ---- master client -------------------------------------------------------------------------------------

namespace {
// The game's watch over the master, as the match controller keeps it: the master calls
// "SendMasterState" every 2 s; every other client counts down from 3 once a second, reset by each
// call, and when the count is below 0 the master's successor asks for the role, again each second.
class MasterWatch : public net::NetBehaviour {
  // The name registered here must match the string that Heartbeat passes to RPC.
  NET_RPC_METHODS(MasterWatch, net::NetBehaviour) { t.Add("SendMasterState", &MasterWatch::SendMasterState); }

 public:
  float timeout = 3.f;
  int asked = 0;
  bool watching = true;  // the routines restart themselves while it is set

  void Start() override {
    StartRoutine(Heartbeat());
    StartRoutine(Check());
  }
  void SendMasterState() {
    // The call goes to all clients, the sender included; the master does not count down and leaves
    // its own timeout alone.
    if (!Net::IsMasterClient()) timeout = 3.f;
  }

 private:
  engine::Routine Heartbeat() {
    // The wait comes first, so the first heartbeat is sent 2 s after Start. Each run ends by
    // starting the next one, and clearing `watching` lets the chain run out.
    co_await engine::WaitSeconds(2.f);
    if (Net::IsMasterClient()) RPC("SendMasterState", net::RpcTarget::All);
    if (watching) StartRoutine(Heartbeat());
  }
  engine::Routine Check() {
    co_await engine::WaitSeconds(1.f);
    if (!Net::IsMasterClient()) {
      timeout -= 1.f;
      // From 3 the checks give 2, 1, 0 and -1, so the first request comes about four seconds after
      // the last heartbeat. The count keeps falling after that, so each later check asks again
      // until a heartbeat resets it.
      if (timeout < 0.f && Net::PlayerList().size() > 1 && IsSuccessor()) {
        ++asked;
        // This is only a request. The server may refuse it, so the role has changed only once
        // MasterClient says so.
        Net::SetMasterClient(Net::LocalPlayer());
      }
    }
    if (watching) StartRoutine(Check());
  }
  // Takes the lowest actor number above the master's, or the lowest of the others if none is
  // higher. With actors 1, 2 and 3 and master 3, `next` stays 0 and `lowest` is 1, so actor 1
  // succeeds. 0 stands for "none found", which needs actor numbers to be above 0.
  static bool IsSuccessor() {
    const std::int32_t master = Net::MasterClient().actorNumber();
    std::int32_t next = 0, lowest = 0;
    for (const net::Player& p : Net::PlayerList()) {
      const std::int32_t a = p.actorNumber();
      if (a == master) continue;
      if (lowest == 0 || a < lowest) lowest = a;
      if (a > master && (next == 0 || a < next)) next = a;
    }
    return Net::LocalPlayer().actorNumber() == (next != 0 ? next : lowest);
  }
};
}  // namespace

TEST(Net, TheGamesTakeOverReplacesASilentMasterAndNeverALiveOne) {
  NetWorld w;
  const auto clients = w.Room(3);
  for (int c : clients) {
    w.Do(c, [] {
      engine::GameObject* go = engine::CreateGameObject("_RoomController");
      // The same view id on each client ties the separate objects together, so a call sent from
      // one reaches its counterparts on the others.
      go->AddComponent<net::NetView>()->SetViewId(100);
      go->AddComponent<MasterWatch>();
    });
  }
  auto asked = [&](int c) {
    return w.Get<int>(c, [] { return engine::FindObjectOfType<MasterWatch>()->asked; });
  };
  auto master = [&](int c) { return w.Get<int>(c, [] { return Net::MasterClient().actorNumber(); }); };

  // Bob's count runs out while ann still talks (his dispatch is held, so no heartbeat reaches him):
  // he asks, and the server keeps the live master.
  w.Do(clients[1], [] { Net::SetDispatchPaused(true); });
  LetTimePass(w, 6.0);
  w.Do(clients[1], [] { Net::SetDispatchPaused(false); });
  w.Step(2);
  // Six seconds without a heartbeat take bob's count from 3 to about -3, which gives around three
  // requests. Asking for two leaves room for how the checks fall on frames.
  EXPECT_GE(asked(clients[1]), 2);
  for (int c : clients) EXPECT_EQ(master(c), 1);

  // Ann falls silent: bob takes over within a few checks of his count running out.
  LetTimePass(w, 2.0);  // the heartbeats have reset bob's count
  w.Do(clients[0], [] { Net::TestSilence(true); });
  // The counter still holds the requests from the first part, so only the difference is judged
  // below.
  const int before = asked(clients[1]);
  // Bob's count needs about four seconds to run out, and by then ann has been silent for longer
  // than the 3 s the server waits for. The rest is slack for the checks.
  LetTimePass(w, 7.0);
  for (int c : clients) EXPECT_EQ(master(c), 2);
  EXPECT_LE(asked(clients[1]) - before, 3);
  // Cat's count ran out with ann's too, and cat is bob's successor: it may ask once before bob's first
  // heartbeat reaches it, and the server keeps bob, who talks.
  LetTimePass(w, 6.0);
  for (int c : clients) EXPECT_EQ(master(c), 2);
  EXPECT_LE(asked(clients[2]), 1);
}

TEST(Net, WhenTheMasterLeavesTheNextHigherActorTakesOverWrappingToTheLowest) {
  struct Case {
    int master;    // client index (actor = index + 1) made master before it leaves
    int expected;  // actor number of the new master
  };
  // Actors 1, 2 and 3: 1 -> 2, 2 -> 3, 3 -> 1.
  for (const Case& k : {Case{0, 2}, Case{1, 3}, Case{2, 1}}) {
    // A new room for each case, because the actors must be 1, 2 and 3 again and the last case has
    // lost one of them.
    NetWorld w;
    const auto clients = w.Room(3);
    // Ann is master from the start, so the first case needs no hand-over.
    if (k.master != 0) {
      w.Do(clients[0], [&] { Net::SetMasterClient(Net::FindPlayer(k.master + 1)); });
      w.Step(2);
    }
    w.Do(clients[k.master], [] { Net::LeaveRoom(); });
    w.Step(2);
    for (int i = 0; i < 3; ++i) {
      // The client that left is in no room any more and has no master to report.
      if (i == k.master) continue;
      EXPECT_EQ(w.Get<int>(clients[i], [] { return Net::MasterClient().actorNumber(); }), k.expected)
          << "master was actor " << k.master + 1;
    }
  }
}

// ---- clock ---------------------------------------------------------------------------------------------

TEST(Net, TheRoomClockStartsAtTenAndIsTheSameOnEveryClient) {
  NetWorld w;
  const int a = w.AddClient("ann");
  w.Step(30);  // the first client has been running for a while before the room exists
  const int b = w.AddClient("bob");
  w.Create(a, "R");
  w.Do(a, [] { EXPECT_NEAR(Net::Time(), 10.0 + NetWorld::kFrame, 1e-6); });  // created one frame ago
  w.Join(b, "R");
  double last = 0;
  for (int i = 0; i < 50; ++i) {
    w.Step();
    const double ta = w.Get<double>(a, [] { return Net::Time(); });
    const double tb = w.Get<double>(b, [] { return Net::Time(); });
    // The two clients joined at different times, so equal readings show that the clock belongs to
    // the room and not to the client.
    EXPECT_DOUBLE_EQ(ta, tb);
    // The clock must move on in each frame; standing still would fail as well as going back.
    EXPECT_GT(ta, last);
    last = ta;
  }
  EXPECT_GT(last, 10.0);
  // Outside a room the clock reads 0, already within the call that leaves and without waiting for
  // a step.
  EXPECT_EQ(w.Get<double>(b,
                          [] {
                            Net::LeaveRoom();
                            return Net::Time();
                          }),
            0.0);
}

namespace {
// An in-process link with a fixed one-way delay and no shared clock, as a real network is.
class DelayedLink : public net::ClientTransport {
 public:
  // Wraps another transport and holds each message for `delay` seconds in both directions, so a
  // round trip takes at least twice that. Opening, closing and the lost state pass straight
  // through without delay.
  DelayedLink(std::unique_ptr<net::ClientTransport> inner, double delay)
      : inner_(std::move(inner)), delay_(delay) {}
  bool Open(double t) override {
    now_ = t;
    return inner_->Open(t);
  }
  void Close() override { inner_->Close(); }
  // Send is given no time, so the delay counts from the latest Open or Poll. The delivery kind is
  // ignored and everything is passed on as reliable, so this link drops and reorders nothing.
  void Send(const net::SharedBytes& b, net::Delivery) override { out_.push_back({now_ + delay_, b}); }
  void Poll(double t, std::vector<net::SharedBytes>& received) override {
    now_ = t;
    std::vector<net::SharedBytes> got;
    inner_->Poll(t, got);  // the server reads its clock from this client's latest poll
    // The small margin keeps a message from waiting a whole extra frame when rounding puts the
    // time just below `due`. Looking at the front is enough, because a fixed delay keeps the queue
    // sorted as long as time does not run back.
    while (!out_.empty() && out_.front().due <= t + 1e-9) {
      inner_->Send(out_.front().bytes, net::Delivery::Reliable);
      out_.pop_front();
    }
    // The second poll picks up what the server answered to the messages just passed on, so that
    // those answers start their own delay in this frame and not in the next. `got` then holds the
    // results of both polls.
    inner_->Poll(t, got);
    for (auto& g : got) in_.push_back({t + delay_, std::move(g)});
    // Runs after the new arrivals are queued, so with a delay of 0 they would be handed over in
    // the same poll.
    while (!in_.empty() && in_.front().due <= t + 1e-9) {
      received.push_back(std::move(in_.front().bytes));
      in_.pop_front();
    }
  }
  bool lost() const override { return inner_->lost(); }

 private:
  struct Held {
    double due;
    net::SharedBytes bytes;
  };
  std::unique_ptr<net::ClientTransport> inner_;
  double delay_;
  double now_ = 0;
  std::deque<Held> out_, in_;
};
}  // namespace

TEST(Net, OverALinkWithLatencyTheRoomClockStillReadsTheServersTime) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.Do(b, [&] {
    // Set before bob joins, so his whole connection runs over the delayed link while ann keeps the
    // direct one.
    Net::SetTransportFactory(
        [&] { return std::make_unique<DelayedLink>(w.server.NewClientTransport(), 0.1); });
  });
  w.Create(a, "R");
  w.Join(b, "R");
  w.Step(90);  // a few pings, which may only move the clock forwards
  const double ta = w.Get<double>(a, [] { return Net::Time(); });
  const double tb = w.Get<double>(b, [] { return Net::Time(); });
  // Read on one shared clock, the clients differ only by how their delays fell on frame boundaries.
  EXPECT_NEAR(tb, ta, NetWorld::kFrame + 1e-6);
  // 0.1 s each way makes a round trip of 200 ms; the bound sits a little lower to allow for
  // rounding.
  EXPECT_GT(w.Get<int>(b, [] { return Net::GetPing(); }), 190);
}

TEST(Net, PingReportsTheRoundTripTime) {
  NetWorld w;
  const int a = w.AddClient("ann");
  w.Connect(a);
  w.Step(3);
  // In-process a pong is read one frame after its ping.
  EXPECT_EQ(w.Get<int>(a, [] { return Net::GetPing(); }), 17);
}

// ---- dispatch ------------------------------------------------------------------------------------------

TEST(Net, PausedDispatchHoldsEverythingAndDeliversItInOrderOnResume) {
  NetWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  const int c = w.AddClient("cat");
  w.Create(a, "R");
  w.Join(b, "R");
  w.ClearSeen(b);
  // From here on bob's client takes in nothing: callbacks, new objects, calls and changes to the
  // player list all wait.
  w.Do(b, [] { Net::SetDispatchPaused(true); });
  w.Do(a, [] { Net::SetRoomProperties({{"GameStatus", 0}}); });
  w.Join(c, "R");
  w.Do(a, [] { Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat()); });
  // Sent in the same frame in which the probe was made, so bob has both waiting at once and must
  // create the object before he runs the call.
  w.Do(a, [] { engine::FindObjectOfType<Probe>()->RPC("Say", net::RpcTarget::Others, "hello"); });
  w.Do(c, [] { Net::LocalPlayer().SetProperties({{"Team", 2}}); });
  w.Step(5);
  EXPECT_TRUE(w.Seen(b).empty());
  EXPECT_EQ(w.Calls(b), (std::vector<std::string>{"<no probe>"}));
  // Cat has joined by now, but bob still counts only ann and himself, because the list too changes
  // only through dispatch.
  EXPECT_EQ(w.Get<std::size_t>(b, [] { return Net::PlayerList().size(); }), 2u);

  w.Do(b, [] { Net::SetDispatchPaused(false); });
  // A single step is enough to deliver the whole backlog.
  w.Step();
  // Cat must enter before the Team write arrives, as that write names player 3, whom bob does not
  // know until then.
  EXPECT_EQ(w.Seen(b),
            (std::vector<std::string>{"room GameStatus by 1", "entered cat", "player 3 Team by 3"}));
  // The call found its probe, so the object was created first, as ann had sent them.
  EXPECT_EQ(w.Calls(b), (std::vector<std::string>{"Say hello"}));
}

// ---- test hooks ----------------------------------------------------------------------------------------

TEST(Net, ASilencedClientStaysInTheRoomButSendsNothing) {
  NetWorld w;
  const auto room = w.Room(2);
  const int a = room[0], b = room[1];
  w.Do(a, [] { Net::TestSilence(true); });
  w.Do(a, [] { Net::SetRoomProperties({{"GameStatus", 3}}); });
  w.Step(3);
  // The write never left ann's client, so the key is missing on bob's side and not merely old.
  EXPECT_EQ(w.Get<const Value*>(b, [] { return Net::RoomProperty("GameStatus"); }), nullptr);
  // Silence alone does not move the role: nobody has asked for it, so ann stays master.
  EXPECT_EQ(w.Get<int>(b, [] { return Net::MasterClient().actorNumber(); }), 1);
  // It still hears the others.
  w.Do(b, [] { Net::SetRoomProperties({{"Chat", "x"}}); });
  w.Step(2);
  EXPECT_EQ(*w.Get<const Value*>(a, [] { return Net::RoomProperty("Chat"); }), Value("x"));
}

TEST(Net, ADroppedConnectionArrivesAsLeftAndTheOthersSeeThePlayerGo) {
  NetWorld w;
  const auto room = w.Room(2);
  const int a = room[0], b = room[1];
  w.ClearSeen(a);
  w.Do(a, [] { Net::TestDropConnection(); });
  w.Step(2);
  // The room is left first, then the loss is reported and the disconnect comes last, so code that
  // cleans up on "left" also runs when a connection breaks.
  EXPECT_EQ(w.Seen(a), (std::vector<std::string>{"left", "lost", "disconnected"}));
  w.Do(a, [] {
    EXPECT_FALSE(Net::InRoom());
    EXPECT_EQ(Net::State(), ConnectionState::Disconnected);
  });
  // Bob hears of the new master last, right after the callback for ann's leaving, so a handler for
  // the departure runs before the one for his new role.
  EXPECT_EQ(w.Seen(b).back(), "master 2");
  EXPECT_EQ(w.Seen(b)[w.Seen(b).size() - 2], "leftroom ann");
  EXPECT_TRUE(w.Get<bool>(b, [] { return Net::IsMasterClient(); }));
}
