// How many state-stream messages one room-server core relays, for rooms of 10 players each streaming
// 20 messages per second (a soldier's stream: position, aim, weapon, firing, movement, health, armour).
//
// Counters: in_msgs/s is stream messages taken from players, out_msgs/s the copies handed to the other
// nine members; rooms_per_core is in_msgs/s divided by one room's load (10 x 20 per second). The aim is
// 200 rooms per core or more.
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "platform/net/Codec.h"
#include "platform/net/RoomServer.h"

namespace {

constexpr int kPlayersPerRoom = 10;
constexpr int kMessagesPerPlayerPerSecond = 20;

// Queues what the server sends per connection, as the in-process server does, and empties the queues
// between rounds (the clients' polls).
class QueueTransport : public net::ServerTransport {
 public:
  void Send(net::ConnectionId c, const net::SharedBytes& b, net::Delivery) override { queues[c].push_back(b); }
  void Disconnect(net::ConnectionId) override {}
  void Drain() {
    for (auto& [c, q] : queues) q.clear();
  }
  std::unordered_map<net::ConnectionId, std::vector<net::SharedBytes>> queues;
};

net::Bytes EncodeOrDie(const net::Message& m) {
  net::EncodeResult e = net::Encode(m);
  if (!e.ok()) std::abort();
  return std::move(e.bytes);
}

void BM_RelaySoldierStreams(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  QueueTransport transport;
  net::RoomServer server(transport);
  std::vector<net::ConnectionId> players;
  std::vector<net::Bytes> streams;  // each player's next message, encoded as its client would
  net::ConnectionId next = 1;
  for (int r = 0; r < rooms; ++r) {
    for (int p = 0; p < kPlayersPerRoom; ++p) {
      const net::ConnectionId c = next++;
      server.OnConnected(c);
      net::Bytes hello = EncodeOrDie(net::msg::Hello{net::limits::kProtocolVersion, "1.0", "eu", "p", 0});
      server.OnReceived(c, hello.data(), hello.size());
      net::Bytes join = EncodeOrDie(net::msg::JoinOrCreateRoom{"Room " + std::to_string(r), {}, {}});
      server.OnReceived(c, join.data(), join.size());
      const std::int32_t actor = p + 1;
      const std::int32_t view = actor * net::limits::kViewsPerActor + 1;
      net::Bytes create = EncodeOrDie(
          net::msg::Instantiate{view, "Soldier", engine::Vec3(0), engine::Quat(1, 0, 0, 0), false, 0, {}});
      server.OnReceived(c, create.data(), create.size());
      players.push_back(c);
      streams.push_back(EncodeOrDie(net::msg::Stream{
          false,
          {net::StreamEntry{view,
                            {engine::Vec3(12.5f, 0.f, -3.25f), engine::Vec3(40.f, 1.5f, 90.f), 12, true, 2, 640, 75}}}}));
    }
  }
  transport.Drain();
  const auto sentBefore = server.stats().sent;
  double t = 1.0;
  std::int64_t in = 0;
  for (auto _ : state) {
    // One round: every player of every room sends one message.
    t += 1.0 / kMessagesPerPlayerPerSecond;
    server.SetTime(t);
    for (std::size_t i = 0; i < players.size(); ++i) server.OnReceived(players[i], streams[i].data(), streams[i].size());
    in += static_cast<std::int64_t>(players.size());
    transport.Drain();
  }
  const double out = static_cast<double>(server.stats().sent - sentBefore);
  state.SetItemsProcessed(in);
  state.counters["in_msgs/s"] = benchmark::Counter(static_cast<double>(in), benchmark::Counter::kIsRate);
  state.counters["out_msgs/s"] = benchmark::Counter(out, benchmark::Counter::kIsRate);
  state.counters["rooms_per_core"] = benchmark::Counter(
      static_cast<double>(in) / (kPlayersPerRoom * kMessagesPerPlayerPerSecond), benchmark::Counter::kIsRate);
  if (server.stats().rejected != 0) state.SkipWithError("the server rejected stream messages");
}
BENCHMARK(BM_RelaySoldierStreams)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
