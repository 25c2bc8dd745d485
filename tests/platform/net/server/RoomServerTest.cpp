// The room server on its own, behind a transport that records what it sends.
#include <gtest/gtest.h>

#include <map>

#include "platform/net/server/RoomServer.h"
#include "platform/net/wire/Codec.h"
#include "tests/platform/net/MasterRequests.h"

using namespace net;

namespace {

// Stands in for the network under the server. What the server sends is decoded from its wire bytes
// and filed under the receiving connection in sending order, so a test asserts on what a client
// would read. Nothing is ever taken out of the inbox, so tests compare counts or look at the last
// entry.
class Recorder : public ServerTransport {
 public:
  void Send(ConnectionId c, const SharedBytes& bytes, Delivery) override {
    // Decoding as a client would makes a message the server encodes wrongly fail the test at once.
    // ASSERT leaves only this function: such a message is not filed, and the test goes on.
    DecodeResult d = Decode(*bytes, Direction::ToClient);
    ASSERT_TRUE(d.ok()) << d.error;
    inbox[c].push_back(*d.message);
  }
  void Disconnect(ConnectionId c) override { dropped.push_back(c); }

  // Picks the messages of one type out of a connection's inbox, oldest first. A connection that
  // was sent nothing gives an empty vector, since inbox[c] creates its entry. The results are
  // copies, so they stay valid while the inbox grows.
  template <class T>
  std::vector<T> Of(ConnectionId c) {
    std::vector<T> out;
    for (const Message& m : inbox[c]) {
      if (auto* x = std::get_if<T>(&m)) out.push_back(*x);
    }
    return out;
  }

  std::map<ConnectionId, std::vector<Message>> inbox;
  std::vector<ConnectionId> dropped;
};

struct ServerFixture {
  // Declared before the server, which is built on a reference to it: members are constructed in
  // this order and destroyed in reverse.
  Recorder t;
  RoomServer server{t};
  ConnectionId next = 1;

  // Goes through the real encoder, so the server sees wire bytes as from a client. The server
  // handles them within the call, which is why tests read the inbox right after sending, with no
  // pumping.
  void Send(ConnectionId c, const Message& m) {
    EncodeResult e = Encode(m);
    ASSERT_TRUE(e.ok()) << e.error;
    server.OnReceived(c, e.bytes.data(), e.bytes.size());
  }
  // Ids count from 1 and are not reused within a test. The Hello has a fixed version and region,
  // so connections made here share one lobby.
  ConnectionId Connect() {
    const ConnectionId c = next++;
    server.OnConnected(c);
    Send(c, msg::Hello{limits::kProtocolVersion, "1.0", "eu", "p" + std::to_string(c), 0});
    return c;
  }
  // Returns the actor number of the latest Joined, or 0 when there has been none. Since it looks
  // at the last one ever received, a connection refused on a second join would show its earlier
  // number; the tests enter one room per connection.
  std::int32_t Enter(ConnectionId c, const std::string& room) {
    Send(c, msg::JoinOrCreateRoom{room, {}, {}});
    auto joined = t.Of<msg::Joined>(c);
    return joined.empty() ? 0 : joined.back().localActor;
  }
  // A new connection that has greeted and entered `room`.
  ConnectionId Member(const std::string& room) {
    const ConnectionId c = Connect();
    Enter(c, room);
    return c;
  }
};

}  // namespace

TEST(RoomServer, ActorNumbersCountUpAndSkipNinetyNine) {
  ServerFixture f;
  // The keeper stays for the whole test. A room goes with its last member, so without it each
  // joiner would start a new room at number 1.
  const ConnectionId keeper = f.Connect();
  EXPECT_EQ(f.Enter(keeper, "R"), 1);
  std::vector<std::int32_t> seen;
  for (int i = 0; i < 100; ++i) {
    const ConnectionId c = f.Connect();
    seen.push_back(f.Enter(c, "R"));
    // Leaving before the next one joins keeps the room at two members at most, and shows that a
    // number given up is not handed out again.
    f.server.OnDisconnected(c);
  }
  EXPECT_EQ(seen.front(), 2);
  // Joiner i gets number i + 2 as long as nothing is skipped: index 96 gives 98. From index 97 on
  // it is i + 3, so the last, index 99, gets 102.
  EXPECT_EQ(seen[96], 98);
  EXPECT_EQ(seen[97], 100);  // 99 is the game's "no player"
  EXPECT_EQ(seen.back(), 102);
}

TEST(RoomServer, TheTestHookPinsTheNextJoinersActorNumberOnceWhenTheRoomHasNotPassedIt) {
  ServerFixture f;
  EXPECT_EQ(f.Enter(f.Connect(), "R"), 1);
  // The pin names no room: it waits on the server for whoever joins next, in whichever room that
  // is.
  f.server.TestPinNextActor(99);
  EXPECT_EQ(f.Enter(f.Connect(), "R"), 99) << "the number the server never hands out by itself";
  EXPECT_EQ(f.Enter(f.Connect(), "R"), 100) << "the pin is used once; numbers count on after it";
  // Room R has reached 100 by now, so 50 lies behind it. The pin is dropped with a log line and
  // the joiner gets the ordinary next number, 101.
  f.server.TestPinNextActor(50);
  EXPECT_EQ(f.Enter(f.Connect(), "R"), 101) << "a number the room has passed is never given";
  EXPECT_TRUE(f.server.LogContains("pinned actor number 50 dropped"));
  f.server.TestPinNextActor(7);
  EXPECT_EQ(f.Enter(f.Connect(), "S"), 7) << "a fresh room";
}

TEST(RoomServer, MalformedMessagesAreDroppedAndTheConnectionGoesOn) {
  ServerFixture f;
  const ConnectionId c = f.Connect();
  // The first byte is a real message tag, the position in the Message variant plus one, so the
  // decoder gets past the tag and fails in the body. Taking the tag from index() keeps it right
  // when the variant's order changes.
  const std::uint8_t garbage[] = {static_cast<std::uint8_t>(Message(msg::SetRoomProps{}).index() + 1), 0xFF,
                                  0xFF};
  f.server.OnReceived(c, garbage, sizeof garbage);
  EXPECT_TRUE(f.server.LogContains("malformed message"));
  f.Send(c, msg::Ping{4.0});
  // The Pong shows the connection still being served after the bad message, and the count of one
  // below shows that the Ping was not rejected as well.
  ASSERT_EQ(f.t.Of<msg::Pong>(c).size(), 1u);
  EXPECT_EQ(f.server.stats().rejected, 1u);
}

TEST(RoomServer, OnlyAHelloWithAKnownRegionAndProtocolOpensTheDoor) {
  ServerFixture f;
  f.server.OnConnected(1);
  f.Send(1, msg::JoinRoom{"R"});
  EXPECT_TRUE(f.server.LogContains("JoinRoom before Hello"));
  f.Send(1, msg::Hello{limits::kProtocolVersion, "1.0", "mars", "x", 0});
  EXPECT_EQ(f.t.dropped, (std::vector<ConnectionId>{1}));
  f.server.OnConnected(2);
  f.Send(2, msg::Hello{static_cast<std::uint16_t>(limits::kProtocolVersion + 1), "1.0", "eu", "x", 0});
  EXPECT_EQ(f.t.dropped.size(), 2u);
  // The test never reports a disconnect for either connection, so the server has to forget the
  // ones it closes by itself.
  EXPECT_EQ(f.server.connectionCount(), 0);
}

TEST(RoomServer, RelaysCarryTheConnectionsActorAndMasterFlag) {
  ServerFixture f;
  const ConnectionId a = f.Member("R");
  const ConnectionId b = f.Member("R");
  // Actor 2 calls, actor 1 is master: the relay has to carry the sender's number and its role,
  // both taken from the connection, as the message itself names neither.
  f.Send(b, msg::Rpc{100, "SendMasterState", RpcTarget::All, {}});
  f.Send(a, msg::SetRoomProps{{{"RT", 270}}});
  auto calls = f.t.Of<msg::RpcEvent>(a);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].sender, 2);
  EXPECT_FALSE(calls[0].senderWasMaster);
  EXPECT_TRUE(f.t.Of<msg::RpcEvent>(b).empty());  // the sender ran its own copy
  auto changes = f.t.Of<msg::RoomPropsChanged>(b);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].sender, 1);
  EXPECT_TRUE(changes[0].senderWasMaster);
}

TEST(RoomServer, CreationsAndStreamsNeedTheRightToControlTheView) {
  ServerFixture f;
  const ConnectionId a = f.Member("R");  // actor 1, master
  const ConnectionId b = f.Member("R");  // actor 2
  struct Case {
    const char* name;
    ConnectionId from;
    Message m;
    const char* logged;  // nullptr: accepted
  };
  // The cases run in order on one server and build on each other. Actor n owns the view ids from n
  // * 1000 up, so 2001 is b's and 1001 is a's. The first case creates 2001, which the later "taken
  // id", stream and destroy cases need to exist.
  const std::vector<Case> cases{
      {"own range", b, msg::Instantiate{2001, "P", {}, {1, 0, 0, 0}, false, 0, {}}, nullptr},
      {"someone else's range", b, msg::Instantiate{1001, "P", {}, {1, 0, 0, 0}, false, 0, {}},
       "outside the range"},
      {"taken id", b, msg::Instantiate{2001, "P", {}, {1, 0, 0, 0}, false, 0, {}}, "is taken"},
      {"room object from a non-master", b,
       msg::Instantiate{limits::kFirstRoomViewId, "P", {}, {1, 0, 0, 0}, true, 0, {}}, "from a non-master"},
      {"room object from the master", a,
       msg::Instantiate{limits::kFirstRoomViewId, "P", {}, {1, 0, 0, 0}, true, 0, {}}, nullptr},
      {"stream of another's view", a, msg::Stream{false, {StreamEntry{2001, {Value(1)}}}},
       "does not control it"},
      {"stream of a room object by a non-master", b,
       msg::Stream{false, {StreamEntry{limits::kFirstRoomViewId, {Value(1)}}}}, "does not control it"},
      {"stream of a scene view by a non-master", b, msg::Stream{false, {StreamEntry{100, {Value(1)}}}},
       "does not control it"},
      {"destroy of another's object", a, msg::Destroy{2001}, "may not destroy"},
      {"call to a view nobody created", b, msg::Rpc{1005, "Say", RpcTarget::AllBuffered, {}},
       "unknown view 1005"},
  };
  for (const Case& c : cases) {
    // The counter runs on over the whole test, so each case is measured against its value just
    // before: a refusal must raise it by exactly one.
    const auto before = f.server.stats().rejected;
    f.Send(c.from, c.m);
    if (c.logged) {
      EXPECT_EQ(f.server.stats().rejected, before + 1) << c.name;
      EXPECT_NE(f.server.log().back().find(c.logged), std::string::npos)
          << c.name << ": " << f.server.log().back();
    } else {
      EXPECT_EQ(f.server.stats().rejected, before) << c.name;
    }
  }
  // Only the two accepted creations reached the other member; each refused one was answered, so its
  // creator takes back its copy.
  EXPECT_EQ(f.t.Of<msg::InstantiateEvent>(a).size(), 1u);
  // One event each: a creation is relayed to the other member and not echoed to its creator. Actor
  // 2's reached a, the master's room object reached b.
  EXPECT_EQ(f.t.Of<msg::InstantiateEvent>(b).size(), 1u);
  EXPECT_TRUE(f.t.Of<msg::StreamEvent>(a).empty());
  EXPECT_TRUE(f.t.Of<msg::RpcEvent>(a).empty());
  // Refusals are collected in the order of the sends. Only refused creations are answered this
  // way; b's refused streams and its call to view 1005 add nothing to this list.
  std::vector<std::int32_t> refused;
  for (const msg::Refused& r : f.t.Of<msg::Refused>(b)) {
    EXPECT_EQ(r.kind, RefusalKind::Creation);
    EXPECT_EQ(r.name, "P");
    refused.push_back(r.subject);
  }
  EXPECT_EQ(refused, (std::vector<std::int32_t>{1001, 2001, limits::kFirstRoomViewId}));
}

TEST(RoomServer, ARoomIsGoneWithItsLastMemberAndTheLobbyHearsOfIt) {
  ServerFixture f;
  const ConnectionId a = f.Connect();
  const ConnectionId watcher = f.Connect();
  f.Enter(a, "R");
  EXPECT_EQ(f.t.Of<msg::RoomList>(watcher).back().rooms.size(), 1u);
  f.Send(a, msg::LeaveRoom{});
  EXPECT_EQ(f.server.roomCount(), 0);
  EXPECT_TRUE(f.t.Of<msg::RoomList>(watcher).back().rooms.empty());
  // Leaving a room is not leaving the server: both connections still count as online.
  EXPECT_EQ(f.t.Of<msg::RoomList>(watcher).back().playersOnline, 2);
}

TEST(RoomServer, ALobbyCountsAndListsItsOwnRegionAndVersionAndOnlyThoseOutsideRooms) {
  ServerFixture f;
  // Draws ids from the fixture's own counter, so these connections cannot collide with those made
  // by Connect.
  auto greet = [&](const char* region, const char* version) {
    const ConnectionId c = f.next++;
    f.server.OnConnected(c);
    f.Send(c, msg::Hello{limits::kProtocolVersion, version, region, "p", 0});
    return c;
  };
  const ConnectionId watcher = greet("eu", "1.0");
  const ConnectionId player = greet("eu", "1.0");
  const ConnectionId elsewhere = greet("us", "1.0");
  const ConnectionId newer = greet("eu", "2.0");
  f.Enter(player, "R");
  f.Enter(elsewhere, "U");
  f.Enter(newer, "N");
  // Keeps a copy of the latest list. Rooms U and N exist on the same server by now but must not
  // show in it.
  const msg::RoomList seen = f.t.Of<msg::RoomList>(watcher).back();
  ASSERT_EQ(seen.rooms.size(), 1u);
  EXPECT_EQ(seen.rooms[0].name, "R");
  EXPECT_EQ(seen.rooms[0].playerCount, 1);
  EXPECT_EQ(seen.playersOnline, 2) << "the player in a room counts; other regions and versions do not";

  // In a room a client gets no lists; back in the lobby it does again; one that goes stops counting.
  const std::size_t playerLists = f.t.Of<msg::RoomList>(player).size();
  // A newcomer changes the online count, which makes the server send a list to those in the lobby.
  // The watcher sees 3, while the player inside R must get nothing.
  const ConnectionId late = greet("eu", "1.0");
  EXPECT_EQ(f.t.Of<msg::RoomList>(watcher).back().playersOnline, 3);
  EXPECT_EQ(f.t.Of<msg::RoomList>(player).size(), playerLists);
  f.server.OnDisconnected(late);
  EXPECT_EQ(f.t.Of<msg::RoomList>(watcher).back().playersOnline, 2);
  f.Send(player, msg::LeaveRoom{});
  const std::size_t afterLeaving = f.t.Of<msg::RoomList>(player).size();
  EXPECT_GT(afterLeaving, playerLists);
  f.Enter(greet("eu", "1.0"), "S");
  EXPECT_GT(f.t.Of<msg::RoomList>(player).size(), afterLeaving);
  // Only S is listed: R closed when the player, its one member, left it.
  EXPECT_EQ(f.t.Of<msg::RoomList>(player).back().rooms.size(), 1u);
  EXPECT_EQ(f.t.Of<msg::RoomList>(player).back().rooms[0].name, "S");
}

TEST(RoomServer, AWatcherOfRoomsHearsOnlyOfThoseThatChanged) {
  ServerFixture f;
  const ConnectionId a = f.Member("A");
  const ConnectionId b = f.Member("B");
  std::vector<std::string> heard;
  // Collects one line per reported room, such as "B: 2" or "A closed". The list is cleared first,
  // so each call returns only what that round reported.
  auto take = [&] {
    heard.clear();
    f.server.TakeRoomChanges([&](const RoomServer::RoomSummary& r, bool closed) {
      heard.push_back(r.name + (closed ? " closed" : ": " + std::to_string(r.players.size())));
    });
    return heard;
  };
  EXPECT_EQ(take(), (std::vector<std::string>{"A: 1", "B: 1"})) << "the first call names every room";
  // Taking the changes uses them up; with nothing new in between, the next call reports nothing.
  EXPECT_TRUE(take().empty());
  f.Member("B");
  EXPECT_EQ(take(), (std::vector<std::string>{"B: 2"}));
  f.Send(b, msg::SetNickname{"bee"});
  f.server.OnDisconnected(a);
  f.Send(b, msg::Ping{});  // neither a room nor its players change
  // A new nickname counts as a change of the room although the number of players stays at 2. A
  // closed room is still reported once, by name.
  EXPECT_EQ(take(), (std::vector<std::string>{"A closed", "B: 2"}));
}

TEST(RoomServer, ABufferedFloodStopsAtTheBudgetAndALateJoinerStillGetsTheWholeCache) {
  ServerFixture f;
  const ConnectionId a = f.Member("R");
  const ConnectionId flooder = f.Member("R");
  const msg::Rpc call{100, "Say", RpcTarget::AllBuffered, {Value(std::string(4000, 'x'))}};
  int sent = 0;
  // Stops at the first refusal. The cap of 1000 ends the loop if the server never refuses.
  while (f.t.Of<msg::Refused>(flooder).empty() && sent < 1000) {
    f.Send(flooder, call);
    ++sent;
  }
  const std::size_t accepted = f.t.Of<msg::RpcEvent>(a).size();
  EXPECT_EQ(static_cast<int>(accepted), sent - 1);  // the refused call is not relayed either
  // Rebuilds the entry the server caches for one call: the relayed event with sender 2, not the
  // message the client sent. An entry costs its encoded size plus a fixed charge, and the division
  // rounds down. With made-up numbers, a budget of 1000 and a cost of 300 accept three calls and
  // refuse the fourth.
  const std::size_t entry = Encode(msg::RpcEvent{2, false, 10, 100, "Say", call.args}).bytes.size();
  EXPECT_EQ(accepted, limits::kRoomCacheBudget / (entry + limits::kCacheEntryCost));
  const msg::Refused refused = f.t.Of<msg::Refused>(flooder).back();
  EXPECT_EQ(refused.kind, RefusalKind::BufferedCall);
  EXPECT_EQ(refused.subject, 100);
  EXPECT_EQ(refused.name, "Say");
  EXPECT_TRUE(
      f.server.LogContains("refused buffered call 'Say' on view 100 from actor 2: the room's buffer holds"));
  // Creations count against the same budget.
  f.Send(flooder, msg::Instantiate{2001, "P", {}, {1, 0, 0, 0}, false, 0, {Value(std::string(4000, 'y'))}});
  // The creation carries a 4000-character argument like the calls, so it cannot slip into what is
  // left of the budget.
  EXPECT_EQ(f.t.Of<msg::Refused>(flooder).back().kind, RefusalKind::Creation);
  EXPECT_EQ(f.t.Of<msg::Refused>(flooder).back().name, "P");
  EXPECT_TRUE(f.t.Of<msg::InstantiateEvent>(a).empty());

  // A late joiner gets every cached call, in order, with the stamp of its first relay.
  const ConnectionId late = f.Connect();
  f.Enter(late, "R");
  const auto got = f.t.Of<msg::RpcEvent>(late);
  EXPECT_EQ(got.size(), accepted);
  EXPECT_EQ(got.front().sender, 2);

  // When the flooder leaves, its calls leave the cache and the room buffers again.
  f.server.OnDisconnected(flooder);
  f.Send(a, call);
  // The call that was refused before now goes in, so the budget gets back what a leaving player's
  // entries had used.
  EXPECT_EQ(f.t.Of<msg::Refused>(a).size(), 0u);
  const ConnectionId later = f.Connect();
  f.Enter(later, "R");
  // Exactly one event, the call by a: none of the flooder's calls are replayed any more.
  EXPECT_EQ(f.t.Of<msg::RpcEvent>(later).size(), 1u);
}

TEST(RoomServer, TheCacheBudgetHoldsAFullRoomsOwnBufferWithAWideMargin) {
  // What a full room buffers: every player's soldier, the six bots (room objects) and their two
  // buffered identity calls each, which every new master buffers again.
  auto cost = [](const Message& m) { return Encode(m).bytes.size() + limits::kCacheEntryCost; };
  std::size_t room = 0;
  for (std::int32_t actor = 1; actor <= static_cast<std::int32_t>(limits::kMaxPlayers); ++actor)
    room += cost(msg::InstantiateEvent{actor,
                                       actor,
                                       actor * 1000 + 1,
                                       "PlayerSoldier",
                                       engine::Vec3(10, 2, -30),
                                       engine::Quat(1, 0, 0, 0),
                                       0,
                                       1000.0,
                                       {}});
  // Summed apart from the rest because it is the part that grows with each change of master.
  std::size_t identities = 0;
  for (std::int32_t slot = 0; slot < 6; ++slot) {
    const std::int32_t view = limits::kFirstRoomViewId + slot;
    room += cost(msg::InstantiateEvent{1,
                                       0,
                                       view,
                                       slot % 2 ? "SoldierB" : "SoldierA",
                                       engine::Vec3(10, 2, -30),
                                       engine::Quat(1, 0, 0, 0),
                                       0,
                                       1000.0,
                                       {}});
    identities +=
        cost(msg::RpcEvent{1, true, 1000.0, view, "Remote_SendInfoToOthers", {Value(500000 + slot)}});
    identities += cost(msg::RpcEvent{1, true, 1000.0, view, "RemoteSetColliderTags", {}});
  }
  // One round of identity calls is part of the room itself, so the last check below covers 101
  // rounds in all.
  room += identities;
  EXPECT_LT(room * 20, limits::kRoomCacheBudget) << room << " bytes";
  // ... and a hundred master changes on top.
  EXPECT_LT(room + 100 * identities, limits::kRoomCacheBudget) << identities << " bytes per master";
}

// The same script is played here and over UDP below, so a failure in just one of the two points at
// the transport rather than at the room logic.
TEST(RoomServer, MasterRequestsInProcess) {
  nettest::NetWorld w;
  nettest::PlayMasterRequests(w);
}

TEST(RoomServer, MasterRequestsOverLoopbackUdp) {
  nettest::UdpWorld w;
  nettest::PlayMasterRequests(w);
}
