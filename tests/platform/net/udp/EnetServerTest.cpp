// The UDP room server against misbehaving peers: raw ENet hosts that send what no game client sends,
// while two whole clients share a room on the same server.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/net/udp/CloseReason.h"
#include "platform/net/udp/EnetClientTransport.h"
#include "platform/net/udp/EnetSetup.h"
#include "platform/net/udp/FrameReader.h"
#include "platform/net/wire/Codec.h"
#include "tests/platform/net/UdpWorld.h"

using namespace nettest;
using net::Bytes;
using net::udp::CloseReason;
using net::udp::FrameKind;

namespace {

// A raw ENet peer: connects like a client, then sends whatever frames a test gives it.
class Rogue {
 public:
  // Only starts the connection; the handshake completes over later Service calls, which set
  // `connected`. A value other than the default connect data makes the server turn the peer away.
  explicit Rogue(std::uint16_t port, std::uint32_t connectData = net::udp::kConnectMagic) {
    EXPECT_TRUE(net::detail::EnsureEnet());
    // No address to bind makes this a client-only host, here with one peer and no bandwidth
    // limits.
    host_ = enet_host_create(nullptr, 1, net::udp::kChannelCount, 0, 0);
    // ENet discards datagrams whose checksum does not match, so both ends must compute the same
    // one. The link's own checksum gives the same values as enet_crc32.
    host_->checksum = enet_crc32;  // left at ENet's 32 MiB limits: this peer does not care
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = port;
    peer_ = enet_host_connect(host_, &a, net::udp::kChannelCount, connectData);
  }
  // Closes the socket without telling the server, which would notice only by timeout. The peer
  // belongs to the host and goes with it.
  ~Rogue() { enet_host_destroy(host_); }

  // One round without waiting: paced frames first, then the repeated misbehaviour, then whatever
  // ENet has received. Nothing is sent or read once the server has closed the connection.
  void Service() {
    // Paced like a game client, so the server's ENet takes everything it is sent.
    while (!paced_.empty() && peer_->reliableDataInTransit < 8192 && !closed) {
      SendFrame(net::udp::kReliableChannel, paced_.front());
      paced_.erase(paced_.begin());
      // ENet counts data as in transit only once it is sent, so the loop's limit needs this flush;
      // without it the whole queue would go out at once. With frames of 1001 bytes, eight make
      // 8008, still under 8192, so a ninth goes before the loop waits for acknowledgements.
      Flush();
    }
    if (repeat && !closed) repeat(*this);
    ENetEvent ev;
    while (!closed && enet_host_service(host_, &ev, 0) > 0) {
      if (ev.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
        closed = true;
        // The number the server gave when it disconnected the peer; the tests compare it with a
        // CloseReason.
        reason = ev.data;
      }
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
        // The first byte of a packet is its frame kind, so the message starts one byte in. Only
        // Pongs are counted; the rest of what the server sends is ignored.
        net::DecodeResult d =
            net::Decode(ev.packet->data + 1, ev.packet->dataLength - 1, net::Direction::ToClient);
        if (d.ok() && std::holds_alternative<net::msg::Pong>(*d.message)) ++pongs;
        // A received packet belongs to the receiver and has to be freed here.
        enet_packet_destroy(ev.packet);
      }
    }
  }

  // ENet copies the bytes, so the frame may be a temporary, and takes over the packet once the
  // send succeeds. The packet is only queued: it leaves with the next Flush or Service.
  void SendFrame(std::uint8_t channel, const Bytes& frame, bool reliable = true) {
    ENetPacket* p = enet_packet_create(frame.data(), frame.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    ASSERT_EQ(enet_peer_send(peer_, channel, p), 0);
  }
  // For amounts that would overrun ENet's window if sent at once. Service sends these frames over
  // as many rounds as it takes.
  void SendPaced(const Bytes& frame) { paced_.push_back(frame); }
  static Bytes Frame(FrameKind kind, const Bytes& payload) {
    Bytes f{static_cast<std::uint8_t>(kind)};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
  }
  // Sends a message as a single frame. The channel decides the delivery: reliable on the reliable
  // channel, unreliable on the other.
  void SendMessage(const net::Message& m, std::uint8_t channel = net::udp::kReliableChannel) {
    net::EncodeResult e = net::Encode(m);
    ASSERT_TRUE(e.ok()) << e.error;
    SendFrame(channel, Frame(FrameKind::Whole, e.bytes), channel == net::udp::kReliableChannel);
  }
  void Flush() { enet_host_flush(host_); }
  // Counts UDP datagrams, not ENet packets: several packets arriving together in one datagram
  // count once.
  std::uint32_t datagramsIn() const { return host_->totalReceivedPackets; }

  bool connected = false;
  bool closed = false;
  std::uint32_t reason = 0;
  int pongs = 0;
  std::function<void(Rogue&)> repeat;  // misbehaviour that goes on every pump until the rogue is dropped

 private:
  std::vector<Bytes> paced_;
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

Bytes Repeat(std::uint8_t byte, std::size_t n) {
  // The parentheses matter: braces would make a vector of two bytes instead of n copies.
  return Bytes(n, byte);
}

// Two clients in room "R" on a UDP server.
struct Room {
  // Must stay ahead of ann and bob, whose initialisers call into it; members are initialised in
  // the order they are declared.
  UdpWorld w;
  int ann = w.AddClient("ann");
  int bob = w.AddClient("bob");
  explicit Room(net::EnetServerOptions options = UdpWorld::LoopbackOptions()) : w(std::move(options)) {
    w.Create(ann, "R");
    w.Join(bob, "R");
  }
  // A raw peer that greets and joins "R" as a client would, pumped from now on.
  void Admit(Rogue& rogue) {
    // Replaces earlier pumps and holds the rogue by reference, so the pumps must be cleared before
    // a rogue goes away while the world is still pumped.
    w.pumps = {[&] { rogue.Service(); }};
    ASSERT_TRUE(w.Until([&] { return rogue.connected; }));
    rogue.SendMessage(net::msg::Hello{net::limits::kProtocolVersion, "1.0", "eu", "rogue", 0});
    rogue.SendMessage(net::msg::JoinRoom{"R"});
    rogue.Flush();
    // Waits until ann has seen the rogue enter, so on return it is a member of the room and not
    // just connected.
    ASSERT_TRUE(w.Until([&] { return w.Saw(ann, "entered rogue"); }));
  }
  // The room still works: a property ann writes reaches bob.
  void ExpectPlaysOn(int round, const std::string& label) {
    // Each call needs a new round number. With a repeated one bob would already hold the value,
    // and the wait would succeed without anything crossing.
    w.Do(ann, [&] { Net::SetRoomProperties({{"Round", round}}); });
    EXPECT_TRUE(w.UntilOn(bob, [&] {
      const net::Value* v = Net::RoomProperty("Round");
      return v && *v == net::Value(round);
    })) << label;
  }
};

}  // namespace

TEST(EnetServer, AClientSendingGarbageOrFloodingIsDroppedAndTheRoomPlaysOn) {
  struct Case {
    const char* name;
    std::function<void(Rogue&)> misbehave;
    CloseReason reason;
    const char* logged;
  };
  const Bytes kUndecodable{0x7F, 0x01, 0x02};
  const std::vector<Case> cases{
      {"an undecodable message",
       [&](Rogue& r) { r.SendFrame(0, Rogue::Frame(FrameKind::Whole, kUndecodable)); }, CloseReason::Garbage,
       "a message that does not decode"},
      {"an unknown frame kind",
       [](Rogue& r) {
         // 9 is no known frame kind, and the log has to name it.
         r.SendFrame(0, Bytes{9, 1, 2});
       },
       CloseReason::Garbage, "unknown frame kind 9"},
      {"an empty packet", [](Rogue& r) { r.SendFrame(0, Bytes{}); }, CloseReason::Garbage, "empty packet"},
      {"a part on the unreliable channel",
       [](Rogue& r) {
         // Sent unreliably on channel 1. Parts of a message only make sense where none can be lost
         // or overtaken.
         r.SendFrame(1, Rogue::Frame(FrameKind::Part, Bytes{1, 2}), false);
       },
       CloseReason::Garbage, "part on the unreliable channel"},
      {"an end without a beginning",
       [](Rogue& r) { r.SendFrame(0, Rogue::Frame(FrameKind::Last, Bytes{1})); }, CloseReason::Garbage,
       "never begun"},
      {"a message in parts over the limit",
       [](Rogue& r) {
         // 140 parts of 1000 bytes make 140000, over the limit of 131072, which is passed at the
         // 132nd part. No Last frame is ever sent, so the server has to refuse while still
         // collecting.
         for (int i = 0; i < 140; ++i) r.SendPaced(Rogue::Frame(FrameKind::Part, Repeat(0x11, 1000)));
       },
       CloseReason::Garbage, "message of more than 131072 bytes"},
      {"a burst of pings",
       [](Rogue& r) {
         // Tiny messages in great number, where the next case sends large ones without end.
         for (int i = 0; i < 1000; ++i) r.SendMessage(net::msg::Ping{1.0 * i});
       },
       CloseReason::Flooding, "flooding"},
      {"a stream of bytes that does not stop",
       [](Rogue& r) {
         // Goes on every pump until the server closes the connection: 16 messages of 1150
         // characters, over 18000 bytes a round. Being unreliable, some may be lost, so a single
         // burst would prove little.
         r.repeat = [](Rogue& self) {
           const net::msg::Stream stream{false, {net::StreamEntry{7, {net::Value(std::string(1150, 'x'))}}}};
           for (int i = 0; i < 16; ++i) self.SendMessage(stream, net::udp::kUnreliableChannel);
         };
       },
       CloseReason::Flooding, "flooding"},
  };

  // All cases share this room and server, so each rogue has to leave no trace that would disturb
  // the next.
  Room room;
  UdpWorld& w = room.w;
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rogue rogue(w.server.port());
    // An ASSERT inside Admit leaves only Admit; this wrapper ends the whole test.
    ASSERT_NO_FATAL_FAILURE(room.Admit(rogue));

    c.misbehave(rogue);
    rogue.Flush();
    EXPECT_TRUE(w.Until([&] { return rogue.closed; }, 10.0, "rogue dropped"));
    EXPECT_EQ(rogue.reason, static_cast<std::uint32_t>(c.reason));
    EXPECT_TRUE(w.server.LogContains(c.logged));
    // The drop must also reach the room: bob sees the rogue leave as he would any other player.
    EXPECT_TRUE(w.Until([&] { return w.Saw(room.bob, "leftroom rogue"); }));
    room.ExpectPlaysOn(++round, c.name);
    // The pump refers to this round's rogue, which is destroyed at the end of the loop body.
    w.pumps.clear();
  }
  // One drop for each case and no more, so neither ann nor bob was dropped along the way.
  EXPECT_EQ(w.server.stats().dropped, cases.size());
  EXPECT_EQ(w.server.clientCount(), 2);
  EXPECT_EQ(w.Get<int>(room.ann, [] { return static_cast<int>(Net::PlayerList().size()); }), 2);
}

TEST(EnetServer, APeerWithoutTheGamesConnectDataIsRefusedAtTheDoor) {
  UdpWorld w;
  Rogue stranger(w.server.port(), 0);
  w.pumps = {[&] { stranger.Service(); }};
  EXPECT_TRUE(w.Until([&] { return stranger.closed; }));
  EXPECT_EQ(stranger.reason, static_cast<std::uint32_t>(CloseReason::NotAGameClient));
  // Counted as refused rather than dropped, and the room server never hears of the connection.
  EXPECT_EQ(w.server.stats().refused, 1u);
  EXPECT_EQ(w.server.rooms().connectionCount(), 0);
}

TEST(EnetServer, APacketOverTheLimitNeverReachesTheRoomServer) {
  Room room;
  UdpWorld& w = room.w;
  Rogue rogue(w.server.port());
  ASSERT_NO_FATAL_FAILURE(room.Admit(rogue));

  // A well-formed 16 KiB property batch in one ENet packet: the server's ENet refuses the first
  // fragment before allocating anything, so the batch never exists there.
  const net::Properties big{{"Big", net::Value(std::vector<std::string>(8, std::string(2000, 'x')))}};
  net::EncodeResult e = net::Encode(net::msg::SetRoomProps{big});
  ASSERT_TRUE(e.ok());
  // Makes sure the batch really is as large as the test needs, whatever the encoding adds or
  // saves.
  ASSERT_GT(e.bytes.size(), 16000u);
  rogue.SendFrame(0, Rogue::Frame(FrameKind::Whole, e.bytes));
  rogue.Flush();
  // What the rogue sends on the other channel still arrives, so the server has read past the packet.
  rogue.SendMessage(net::msg::Ping{1.0}, net::udp::kUnreliableChannel);
  rogue.Flush();
  // ENet orders packets per channel, so a reliable packet that is never taken in holds up later
  // reliable ones but not this ping. Its Pong marks the point from which the absence of the batch
  // means something.
  ASSERT_TRUE(w.Until([&] { return rogue.pongs == 1; }));
  room.ExpectPlaysOn(1, "after the big packet");
  EXPECT_EQ(w.Get<const net::Value*>(room.ann, [] { return Net::RoomProperty("Big"); }), nullptr);
  // An oversized packet is ignored, not punished: the rogue stays connected.
  EXPECT_FALSE(rogue.closed);
}

TEST(EnetServer, StoppingTellsEveryClientAtOnce) {
  Room room;
  UdpWorld& w = room.w;
  w.server.Stop();
  for (int c : {room.ann, room.bob}) {
    EXPECT_TRUE(w.UntilOn(c, [] { return Net::State() == net::ConnectionState::Disconnected; }));
    EXPECT_TRUE(w.Saw(c, "lost"));
    // The logged reason shows that the clients were told; a server that merely went silent would
    // end in a timeout without it.
    EXPECT_TRUE(
        w.Get<bool>(c, [] { return Engine::Current().log().Contains("the server is shutting down"); }));
  }
}

TEST(EnetServer, AConnectionOverThePerAddressLimitIsToldWhy) {
  net::EnetServerOptions options = UdpWorld::LoopbackOptions();
  options.maxClientsPerAddress = 2;
  UdpWorld w(options);
  const int clients[] = {w.AddClient("ann"), w.AddClient("bob"), w.AddClient("cat")};
  // All three start from the same loopback address, in this order and without a pump in between.
  // With a limit of two, cat is the one left over.
  for (int c : clients) w.Do(c, [] { Net::Connect("1.0"); });
  EXPECT_TRUE(w.Until([&] { return w.Saw(clients[2], "connectFailed"); }, 5.0, "cat's connect fails"));
  EXPECT_TRUE(w.Get<bool>(clients[2], [] {
    return Engine::Current().log().Contains(
        "the server closed the connection: too many connections from this address");
  }));
  EXPECT_TRUE(w.server.LogContains("refused a connection from 127.0.0.1:"));
  EXPECT_TRUE(w.server.LogContains("already 2 connections from that address"));
  EXPECT_EQ(w.server.stats().refused, 1u);
  // The refusal of the third must not cost the first two their places.
  for (int c : {clients[0], clients[1]}) EXPECT_TRUE(w.Get<bool>(c, [] { return Net::InLobby(); }));
}

TEST(EnetServer, ALateJoinerReceivesAFullCacheWithoutBeingDropped) {
  net::EnetServerOptions options = UdpWorld::LoopbackOptions();
  // Bob sends 80 calls of 4000 characters in one frame, some 320000 bytes. The raised rates keep
  // that from counting as flooding, so only the cache budget stops him.
  options.bytesPerSecond = options.byteBurst = 4 * 1024 * 1024;  // the whole flood in one frame
  options.packetsPerSecond = options.packetBurst = 4000;
  UdpWorld w(options);
  const int ann = w.AddClient("ann");
  const int bob = w.AddClient("bob");
  const int cat = w.AddClient("cat");
  // Every client needs its own copy of the scene object with the same view id before joining, so
  // that relayed and replayed calls find their target.
  for (int c : {ann, bob, cat}) {
    w.Do(c, [] {
      engine::GameObject* go = engine::CreateGameObject("Scene");
      go->AddComponent<net::NetView>()->SetViewId(7);
      go->AddComponent<Probe>();
    });
  }
  w.Create(ann, "R");
  w.Join(bob, "R");
  // Bob buffers calls until the room's cache is full; the rest are refused and he is told of each.
  constexpr int kSent = 80;
  w.Do(bob, [] {
    for (int i = 0; i < kSent; ++i)
      engine::FindObjectOfType<Probe>()->RPC("Say", net::RpcTarget::OthersBuffered, std::string(4000, 'x'));
  });
  auto refused = [&] {
    return w.Get<int>(
        bob, [] { return Engine::Current().log().Count("the server refused the buffered call 'Say'"); });
  };
  auto relayed = [&](int c) {
    return w.Get<int>(c, [] { return static_cast<int>(engine::FindObjectOfType<Probe>()->calls.size()); });
  };
  // Each call ends either relayed to ann or refused to bob. Once the two add up to 80 nothing is
  // still under way, and the number read next is final.
  EXPECT_TRUE(w.Until([&] { return refused() + relayed(ann) == kSent; }, 10.0, "every call answered"));
  const int accepted = relayed(ann);
  EXPECT_GT(accepted, 50);
  // The bounds show that the cache took a large amount and that it did fill up; with all 80
  // accepted the test would not have reached the limit.
  EXPECT_LT(accepted, kSent);

  w.Join(cat, "R");
  // Cat gets over 200000 bytes in one go on joining. The server must not mistake that backlog for
  // a client that cannot keep up.
  EXPECT_TRUE(w.Until([&] { return relayed(cat) == accepted; }, 10.0, "the whole cache"));
  EXPECT_TRUE(w.Get<bool>(cat, [] { return Net::InRoom(); }));
  EXPECT_EQ(w.server.stats().dropped, 0u);
}

TEST(EnetServer, WhatOneTickAnswersSharesADatagram) {
  net::EnetServerOptions options = UdpWorld::LoopbackOptions();
  options.tickMs = 50;
  UdpWorld w(options);
  Rogue rogue(w.server.port());
  w.pumps = {[&] { rogue.Service(); }};
  ASSERT_TRUE(w.Until([&] { return rogue.connected; }));
  rogue.SendMessage(net::msg::Hello{net::limits::kProtocolVersion, "1.0", "eu", "rogue", 0});
  rogue.SendMessage(net::msg::Ping{0.0});
  rogue.Flush();
  // Gets the greeting and its answers out of the way before anything is counted.
  ASSERT_TRUE(w.Until([&] { return rogue.pongs == 1; }));

  // Ten pings in datagrams of their own, the server called in between as its owner's loop does: their
  // answers leave together at the tick instead of one datagram each.
  const std::uint32_t before = rogue.datagramsIn();
  const std::uint64_t passes = w.server.stats().passes;
  // Ten pings about a millisecond apart fit well within one tick of 50 ms, though they may
  // straddle the border between two.
  for (int i = 1; i <= 10; ++i) {
    rogue.SendMessage(net::msg::Ping{1.0 * i});
    rogue.Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    w.server.Service(0);
  }
  // The ten answers plus the one from the warm-up.
  ASSERT_TRUE(w.Until([&] { return rogue.pongs == 11; }));
  // Far below ten, with room for acknowledgements and for pings that fall into two ticks.
  EXPECT_LE(rogue.datagramsIn() - before, 3u);
  // The loop alone calls Service ten times, so most calls must return without doing a pass.
  EXPECT_LE(w.server.stats().passes - passes, 4u);
}

TEST(EnetServer, AClientTooSlowForWhatWaitsIsDroppedAndTheOthersGetEveryCopy) {
  net::EnetServerOptions options = UdpWorld::LoopbackOptions();
  options.limits.maxQueuedBytes = 256 * 1024;
  // Ann's large batches must not count as flooding, or she would be dropped in place of the rogue.
  options.bytesPerSecond = options.byteBurst = 4 * 1024 * 1024;
  Room room(options);
  UdpWorld& w = room.w;
  Rogue rogue(w.server.port());
  ASSERT_NO_FATAL_FAILURE(room.Admit(rogue));
  w.pumps.clear();  // the rogue reads no more, so what the room sends it piles up on the server

  // Every batch goes to all three as the same packets; the rogue's copies outgrow its queue mid-way.
  constexpr int kBatches = 40;
  // Some 12000 characters per batch. Counting these alone, the 256 KiB queue (262144 bytes) is
  // outgrown at the 22nd of the 40 batches.
  auto blob = [](int i) {
    return net::Value(std::vector<std::string>(3, std::string(4000, static_cast<char>('a' + i % 26))));
  };
  for (int i = 1; i <= kBatches; ++i) {
    w.Do(room.ann, [&] { Net::SetRoomProperties({{"Blob", blob(i)}, {"Round", i}}); });
    // One round per batch lets ann and bob take in each one while the rogue's share keeps waiting.
    w.Pump();
  }
  EXPECT_TRUE(w.Until([&] { return w.server.LogContains("too slow"); }, 10.0, "the rogue dropped"));
  for (int c : {room.ann, room.bob}) {
    EXPECT_TRUE(w.UntilOn(c, [&] {
      // The round number is needed besides the blob, since letters repeat every 26 batches: batch
      // 14 and batch 40 both consist of the letter 'o'.
      const net::Value* round = Net::RoomProperty("Round");
      const net::Value* last = Net::RoomProperty("Blob");
      return round && *round == net::Value(kBatches) && last && *last == blob(kBatches);
    }));
  }
  // Just the rogue: dropping it must not affect the others, whose copies are the same shared
  // packets.
  EXPECT_EQ(w.server.stats().dropped, 1u);
  EXPECT_EQ(w.server.clientCount(), 2);
}
