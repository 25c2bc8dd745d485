// The room service over UDP in one process: addresses, large messages in frames, and the ways a
// connection ends (no server, a server that goes silent).
#include <gtest/gtest.h>

#include "platform/net/udp/EnetClientTransport.h"
#include "tests/platform/net/UdpWorld.h"

using namespace nettest;
using net::ConnectionState;
using net::ServerAddress;

TEST(ServerAddress, TakesHostAndPortAndRefusesTheRest) {
  struct Case {
    const char* text;
    const char* host;  // nullptr: refused
    std::uint16_t port;
  };
  const Case cases[] = {
      {"127.0.0.1:27350", "127.0.0.1", 27350},
      {"localhost:1", "localhost", 1},
      {"eu.example.net:65535", "eu.example.net", 65535},
      {":80", nullptr, 0},
      {"host:", nullptr, 0},
      {"host", nullptr, 0},
      {"host:0", nullptr, 0},
      {"host:65536", nullptr, 0},
      {"host:123456", nullptr, 0},
      {"host:12a", nullptr, 0},
      {"host:-1", nullptr, 0},
      {"[::1]:80", nullptr, 0},
      {"::1:80", nullptr, 0},
      {"a b:80", nullptr, 0},
      {"", nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto a = ServerAddress::Parse(c.text);
    if (!c.host) {
      EXPECT_FALSE(a) << c.text;
      continue;
    }
    ASSERT_TRUE(a) << c.text;
    EXPECT_EQ(a->host, c.host);
    EXPECT_EQ(a->port, c.port);
  }

  engine::Engine e;
  EXPECT_TRUE(Net::SetServerAddress("127.0.0.1:5000"));
  EXPECT_FALSE(Net::SetServerAddress("127.0.0.1"));
  EXPECT_EQ(Net::ServerAddress(), "127.0.0.1:5000");  // a refused address leaves the setting alone
  EXPECT_TRUE(e.log().Contains("is not a server address"));
  EXPECT_TRUE(Net::SetServerAddress(""));  // back to the in-process server
  EXPECT_EQ(Net::ServerAddress(), "");
}

TEST(EnetClientTransport, MessagesLargerThanAPacketCrossInFramesBothWays) {
  UdpWorld w;
  const int ann = w.AddClient("ann");
  const int bob = w.AddClient("bob");
  net::Properties roomState;
  for (int i = 0; i < 7; ++i)
    roomState["Key" + std::to_string(i)] = std::string(3000, static_cast<char>('a' + i));
  w.Create(ann, "R", {}, roomState);
  w.Join(bob, "R");  // the room state arrives in one message of some 21 KB
  EXPECT_EQ(w.Get<net::Properties>(bob, [] { return Net::RoomProperties(); }), roomState);

  net::Properties batch;
  for (int i = 0; i < 13; ++i) batch["Bob" + std::to_string(i)] = std::string(3000, 'z');
  w.Do(bob, [&] { EXPECT_TRUE(Net::SetRoomProperties(batch)); });
  EXPECT_TRUE(w.UntilOn(ann, [] { return Net::RoomProperty("Bob12") != nullptr; }));
  EXPECT_EQ(*w.Get<const net::Value*>(ann, [] { return Net::RoomProperty("Bob0"); }),
            net::Value(std::string(3000, 'z')));
  EXPECT_EQ(w.server.stats().dropped, 0u);
}

TEST(EnetClientTransport, AHostNameIsLookedUpWithoutBlockingTheFrame) {
  UdpWorld w;
  const int ann = w.AddClient("ann");
  w.Do(ann, [&] { EXPECT_TRUE(Net::SetServerAddress("localhost:" + std::to_string(w.server.port()))); });
  w.Do(ann, [] { Net::Connect("1.0"); });
  EXPECT_TRUE(w.UntilOn(ann, [] { return Net::InLobby(); }));
}

namespace {
// A client transport that gives up on an unanswered peer after 300 ms instead of ten seconds.
void UseImpatientTransport(const std::string& address) {
  Net::SetTransportFactory([address] {
    net::udp::LinkLimits limits = net::udp::LinkLimits::Client();
    limits.peerTimeoutMs = 300;
    return std::make_unique<net::EnetClientTransport>(*ServerAddress::Parse(address), limits);
  });
}
}  // namespace

TEST(EnetClientTransport, NoServerAtTheAddressEndsInConnectFailed) {
  std::string freePort;
  {
    UdpWorld gone;  // a port that was free a moment ago, and is again
    freePort = std::to_string(gone.server.port());
    gone.server.Stop();
  }
  UdpWorld w;
  const int ann = w.AddClient("ann");
  w.Do(ann, [&] {
    UseImpatientTransport("127.0.0.1:" + freePort);
    Net::Connect("1.0");
  });
  EXPECT_TRUE(w.Until([&] { return w.Saw(ann, "connectFailed"); }));
  EXPECT_EQ(w.Get<ConnectionState>(ann, [] { return Net::State(); }), ConnectionState::Disconnected);
}

TEST(EnetClientTransport, AServerThatGoesSilentEndsTheConnectionAsLost) {
  UdpWorld w;
  const int ann = w.AddClient("ann");
  w.Do(ann, [&] { UseImpatientTransport(w.address); });
  w.Create(ann, "R");
  // The server process hangs: nothing services its socket any more.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!w.Saw(ann, "lost") && std::chrono::steady_clock::now() < deadline) {
    w.h.StepAll(UdpWorld::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(w.Saw(ann, "left"));
  EXPECT_TRUE(w.Saw(ann, "lost"));
  EXPECT_EQ(w.Get<ConnectionState>(ann, [] { return Net::State(); }), ConnectionState::Disconnected);
}

TEST(EnetClientTransport, AMessageAtTheClientLimitReachesTheServerWithoutStalling) {
  UdpWorld w;
  net::EnetClientTransport t(*ServerAddress::Parse(w.address));
  ASSERT_TRUE(t.Open(0));
  auto send = [&](const net::Message& m) {
    net::EncodeResult e = net::Encode(m);
    ASSERT_TRUE(e.ok()) << e.error;
    t.Send(std::make_shared<const net::Bytes>(std::move(e.bytes)), net::Delivery::Reliable);
  };
  send(net::msg::Hello{net::limits::kProtocolVersion, "1.0", "eu", "ann", 0});
  send(net::msg::JoinOrCreateRoom{"R", {}, {}});
  // A burst eight times the server's waiting limit: ENet would refuse most of it unless paced.
  const net::msg::Rpc big{100, "Big", net::RpcTarget::Others,
                          std::vector<net::Value>(31, net::Value(std::string(4000, 'x')))};
  send(big);
  std::vector<net::SharedBytes> received;
  w.pumps = {[&] {
    t.Poll(0, received);
    t.Flush();
  }};
  EXPECT_TRUE(w.Until([&] { return w.server.rooms().stats().received == 3; }, 5.0, "the big call"));
  EXPECT_FALSE(t.lost());
}

TEST(EnetClientTransport, SixKibibyteMessagesFromAClientCrossInFrames) {
  UdpWorld w;
  const auto room = w.Room(2);
  const int ann = room[0], bob = room[1];
  const std::string half(3 * 1024, 'k');
  // A creation and a property batch of some 6 KiB each, more than one 4 KiB packet.
  w.Do(bob, [&] {
    ASSERT_NE(Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat(), 0, {half, half}), nullptr);
    EXPECT_TRUE(Net::SetRoomProperties({{"A", half}, {"B", half}}));
  });
  EXPECT_TRUE(w.UntilOn(ann, [] { return Net::RoomProperty("B") != nullptr; }));
  w.Do(ann, [&] {
    auto* probe = engine::FindObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->view()->instantiationData(), (std::vector<net::Value>{half, half}));
    EXPECT_EQ(*Net::RoomProperty("A"), net::Value(half));
  });
  EXPECT_TRUE(w.Get<bool>(bob, [] { return Net::InRoom(); }));
  EXPECT_EQ(w.server.stats().dropped, 0u);
}
