// How many state-stream messages one room-server core relays, for rooms of 10 players each streaming
// 20 messages per second (a soldier's stream: position, aim, weapon, firing, movement, health, armour).
//
// BM_RelaySoldierStreams: the room server alone, messages handed over in memory. Counters: in_msgs/s
// is stream messages taken from players, out_msgs/s the copies handed to the other nine members;
// rooms_per_core is in_msgs/s divided by one room's load (10 x 20 per second). The aim is 200 rooms
// per core or more.
//
// BM_RelaySoldierStreamsOverUdp: the same rooms through the UDP server (ENet) on loopback, the server
// on a thread of its own and every player a real client transport on the benchmark's thread.
// in_msgs/s and out_msgs/s count what players sent and received per second of wall time (the players'
// side of the work included); delivered is the share of copies that arrived (they travel unreliably);
// rooms_per_server_core divides the messages taken by the server thread's own CPU time by one room's
// load, the figure to set beside rooms_per_core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/net/server/RoomServer.h"
#include "platform/net/udp/EnetClientTransport.h"
#include "platform/net/udp/EnetServer.h"
#include "platform/net/wire/Codec.h"

namespace {

constexpr int kPlayersPerRoom = 10;
constexpr int kMessagesPerPlayerPerSecond = 20;

// Queues what the server sends per connection, as the in-process server does, and empties the queues
// between rounds (the clients' polls).
class QueueTransport : public net::ServerTransport {
 public:
  void Send(net::ConnectionId c, const net::SharedBytes& b, net::Delivery) override {
    queues[c].push_back(b);
  }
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
          {net::StreamEntry{
              view,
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
    for (std::size_t i = 0; i < players.size(); ++i)
      server.OnReceived(players[i], streams[i].data(), streams[i].size());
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

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The UDP server on a thread of its own, counting the CPU time it spends while measuring.
class ServerThread {
 public:
  explicit ServerThread(int clients) {
    net::EnetServerOptions o;
    o.port = 0;
    o.maxClients = clients + 8;
    o.maxClientsPerAddress = clients + 8;      // every player comes from 127.0.0.1
    o.packetsPerSecond = o.packetBurst = 1e9;  // and sends as fast as the loop runs
    o.bytesPerSecond = o.byteBurst = 1e12;
    // The players are polled one after another in one loop, so their round trips swing with the loop;
    // ENet's throttle would then drop copies for reasons of the benchmark's own making.
    o.throttleUnreliable = false;
    server_ = std::make_unique<net::EnetServer>(o);
    std::string error;
    if (!server_->Start(error)) std::abort();
    port_ = server_->port();
    thread_ = std::thread([this] {
      while (!stop_) {
        const double before = ThreadCpuSeconds();
        server_->Service(1);
        if (measuring_) cpu_ = cpu_ + (ThreadCpuSeconds() - before);
      }
    });
  }
  ~ServerThread() {
    stop_ = true;
    thread_.join();
  }
  std::uint16_t port() const { return port_; }
  void Measure(bool on) { measuring_ = on; }
  double cpuSeconds() const { return cpu_; }

 private:
  std::unique_ptr<net::EnetServer> server_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> measuring_{false};
  std::atomic<double> cpu_{0};
  std::thread thread_;
};

// Players sending at once; real ones spread over time, and one burst of hundreds would only overflow
// the server's socket buffer.
constexpr int kBurst = 100;

net::SharedBytes Shared(const net::Message& m) {
  return std::make_shared<const net::Bytes>(EncodeOrDie(m));
}

void BM_RelaySoldierStreamsOverUdp(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const int clients = rooms * kPlayersPerRoom;
  ServerThread server(clients);
  const net::ServerAddress address{"127.0.0.1", server.port()};
  std::vector<std::unique_ptr<net::EnetClientTransport>> players;
  std::vector<net::SharedBytes> streams;
  std::vector<net::SharedBytes> inbox;
  auto pollAll = [&] {
    std::size_t got = 0;
    for (auto& p : players) {
      inbox.clear();
      p->Poll(0, inbox);
      p->Flush();
      got += inbox.size();
    }
    return got;
  };
  // Players come in one after another, each straight into its room (so the lobby stays small), and
  // each one's view id follows from the actor number the server gives it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int c = 0; c < clients && std::chrono::steady_clock::now() < deadline; ++c) {
    players.push_back(std::make_unique<net::EnetClientTransport>(address));
    auto& p = *players.back();
    if (!p.Open(0)) return state.SkipWithError("no client socket");
    p.Send(Shared(net::msg::Hello{net::limits::kProtocolVersion, "1.0", "eu", "p", 0}),
           net::Delivery::Reliable);
    p.Send(Shared(net::msg::JoinOrCreateRoom{"Room " + std::to_string(c / kPlayersPerRoom), {}, {}}),
           net::Delivery::Reliable);
    std::int32_t actor = 0;
    while (actor == 0 && !p.lost() && std::chrono::steady_clock::now() < deadline) {
      inbox.clear();
      p.Poll(0, inbox);
      p.Flush();
      for (const auto& b : inbox) {
        net::DecodeResult d = net::Decode(*b, net::Direction::ToClient);
        if (d.ok() && std::holds_alternative<net::msg::Joined>(*d.message))
          actor = std::get<net::msg::Joined>(*d.message).localActor;
      }
    }
    const std::int32_t view = actor * net::limits::kViewsPerActor + 1;
    p.Send(Shared(net::msg::Instantiate{
               view, "Soldier", engine::Vec3(0), engine::Quat(1, 0, 0, 0), false, 0, {}}),
           net::Delivery::Reliable);
    streams.push_back(
        Shared(net::msg::Stream{false,
                                {net::StreamEntry{view,
                                                  {engine::Vec3(12.5f, 0.f, -3.25f),
                                                   engine::Vec3(40.f, 1.5f, 90.f), 12, true, 2, 640, 75}}}}));
    if (c % kPlayersPerRoom == kPlayersPerRoom - 1) pollAll();  // keep everyone answering
  }
  for (int k = 0; k < 50; ++k) pollAll();
  for (const auto& p : players) {
    if (p->lost() || static_cast<int>(players.size()) != clients)
      return state.SkipWithError("players did not get in");
  }

  std::int64_t in = 0;
  std::int64_t out = 0;
  server.Measure(true);
  for (auto _ : state) {
    // One round: every player sends one message (kBurst at a time) and everyone reads until the copies
    // are in, or until 200 ms have passed: the copies travel unreliably and may be lost.
    for (int first = 0; first < clients; first += kBurst) {
      const int last = std::min(clients, first + kBurst);
      for (int c = first; c < last; ++c) {
        players[c]->Send(streams[c], net::Delivery::Unreliable);
        players[c]->Flush();
      }
      in += last - first;
      const std::int64_t expected = static_cast<std::int64_t>(last - first) * (kPlayersPerRoom - 1);
      std::int64_t got = 0;
      const auto roundEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
      while (got < expected && std::chrono::steady_clock::now() < roundEnd)
        got += static_cast<std::int64_t>(pollAll());
      out += got;
    }
  }
  server.Measure(false);
  state.SetItemsProcessed(in);
  state.counters["in_msgs/s"] = benchmark::Counter(static_cast<double>(in), benchmark::Counter::kIsRate);
  state.counters["out_msgs/s"] = benchmark::Counter(static_cast<double>(out), benchmark::Counter::kIsRate);
  state.counters["delivered"] = static_cast<double>(out) / (static_cast<double>(in) * (kPlayersPerRoom - 1));
  state.counters["rooms_per_server_core"] =
      server.cpuSeconds() > 0
          ? static_cast<double>(in) / server.cpuSeconds() / (kPlayersPerRoom * kMessagesPerPlayerPerSecond)
          : 0.0;
}
BENCHMARK(BM_RelaySoldierStreamsOverUdp)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
