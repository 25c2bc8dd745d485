// How many rooms one room-server core holds, measured from outside, beside a plain ENet relay of the
// bench's own as the limit, on the same traffic in the same run.
//
// A program (not a Google Benchmark): it starts the room_server executable (with --max-per-address at
// its client count, every player coming from 127.0.0.1) and the plain relay (this program again, with
// --serve-relay), each pinned to one core with taskset, and drives them over loopback from
// load-generator threads kept off that core. Every player is an ENet host of its own; ten players
// share a room, and each streams a 40-byte state 20 times a second, unreliably, and pings once a
// second, reliably, as game clients do.
// For each room count, in turn for the room server and for the relay: all players join, stream for
// two seconds, then for the measured window (20 s by default); a server holds the count when every
// player joined, none was dropped, fewer than 1 % of the copies sent in the window were lost, and
// the median latency from sender to receiver is under 5 ms. Steps go up until a server fails one.
//
//   net_load_bench [--rooms 100,150,...] [--seconds 20] [--threads 8] [--core N] [--only server|relay]
//                  [--max-clients N] [--tick-ms N] [--room-server PATH]
// --max-clients goes to both servers, --tick-ms to the room server; by default it keeps its own.
//
// The state the room server carries is a stream message of 40 encoded bytes (sender, sequence, send
// time, padding); the relay carries 40 raw bytes with the same fields. Both the relay and the room
// server check ENet's CRC32 on every datagram, as the game's link does.
#include <enet/enet.h>
#include <sched.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/net/udp/EnetLink.h"
#include "platform/net/udp/FrameReader.h"
#include "platform/net/udp/LinkLimits.h"
#include "platform/net/wire/Codec.h"

namespace {

constexpr int kPlayers = 10;
constexpr int kRate = 20;  // states per player per second
constexpr std::size_t kStateBytes = 40;
constexpr double kMaxLoss = 0.01;
constexpr double kMaxMedianMs = 5.0;
constexpr std::int64_t kBinNs = 10'000;  // latency histogram: 10 us bins up to 200 ms
constexpr int kBins = 20'000;
constexpr int kPollGapUs = 250;  // a generator thread with nothing to read looks again after this

std::int64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

enum class Target { RoomServer, Relay };
const char* TargetName(Target t) {
  return t == Target::RoomServer ? "room_server" : "plain relay";
}

// ---- the plain relay ------------------------------------------------------------------------------------
// What a relay with no game logic does: a joining peer names its room in its first (reliable) packet
// and is answered; every unreliable packet after that goes to the other members of its room, one
// packet shared by every copy; a reliable ping is answered.

volatile std::sig_atomic_t relayStop = 0;

int ServeRelay(int maxClients) {
  if (enet_initialize() != 0) return 1;
  signal(SIGTERM, [](int) { relayStop = 1; });
  signal(SIGINT, [](int) { relayStop = 1; });
  ENetAddress a{};
  enet_address_set_host_ip(&a, "127.0.0.1");
  a.port = 0;
  ENetHost* host = enet_host_create(&a, static_cast<std::size_t>(maxClients), net::udp::kChannelCount, 0, 0);
  if (!host) return 1;
  host->checksum = enet_crc32;
  std::printf("relay: listening on 127.0.0.1:%u\n", host->address.port);
  std::fflush(stdout);
  std::unordered_map<std::uint32_t, std::vector<ENetPeer*>> rooms;
  while (!relayStop) {
    ENetEvent ev;
    if (enet_host_service(host, &ev, 10) <= 0) continue;
    if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
      const std::uint8_t* d = ev.packet->data;
      if (ev.channelID == net::udp::kReliableChannel && ev.packet->dataLength == 4) {
        std::uint32_t room = 0;
        std::memcpy(&room, d, 4);
        rooms[room].push_back(ev.peer);
        ev.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(room) + 1);
        enet_peer_send(ev.peer, net::udp::kReliableChannel,
                       enet_packet_create("j", 1, ENET_PACKET_FLAG_RELIABLE));
      } else if (ev.channelID == net::udp::kReliableChannel) {
        enet_peer_send(ev.peer, net::udp::kReliableChannel,
                       enet_packet_create("p", 1, ENET_PACKET_FLAG_RELIABLE));
      } else if (ev.peer->data) {
        const auto room = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ev.peer->data) - 1);
        ENetPacket* p = enet_packet_create(d, ev.packet->dataLength, 0);
        for (ENetPeer* m : rooms[room]) {
          if (m != ev.peer) enet_peer_send(m, net::udp::kUnreliableChannel, p);
        }
        if (p->referenceCount == 0) enet_packet_destroy(p);
      }
      enet_packet_destroy(ev.packet);
    } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT && ev.peer->data) {
      auto& members = rooms[static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ev.peer->data) - 1)];
      members.erase(std::remove(members.begin(), members.end(), ev.peer), members.end());
      ev.peer->data = nullptr;
    }
  }
  enet_host_destroy(host);
  return 0;
}

// ---- a server process -----------------------------------------------------------------------------------

class ServerProcess {
 public:
  // Runs `argv` under taskset on `core`; reads its output on a thread until it exits.
  ServerProcess(std::vector<std::string> argv, int core) {
    int out[2];
    if (pipe(out) != 0) return;
    argv.insert(argv.begin(), {"taskset", "-c", std::to_string(core)});
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> args;
      for (auto& s : argv) args.push_back(s.data());
      args.push_back(nullptr);
      execvp("taskset", args.data());
      _exit(127);
    }
    close(out[1]);
    reader_ = std::thread([this, fd = out[0]] {
      std::string line;
      char buf[65536];
      for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) {
          if (buf[i] != '\n') {
            line += buf[i];
            continue;
          }
          std::lock_guard<std::mutex> lock(mutex_);
          if (line.find("listening on ") != std::string::npos)
            port_ = std::stoi(line.substr(line.rfind(':') + 1));
          if (line.find(" dropped: ") != std::string::npos || line.find("refused") != std::string::npos) {
            ++troubles_;
            if (firstTrouble_.empty()) firstTrouble_ = line;
          }
          line.clear();
        }
      }
      close(fd);
    });
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (reader_.joinable()) reader_.join();
  }
  int WaitForPort(int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (port_ != 0) return port_;
      }
      SleepMs(10);
    }
    return 0;
  }
  // The server's CPU seconds so far (user and system), from /proc. The pid is taskset's, which
  // became the server when it exec'd it.
  double CpuSeconds() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(s.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && in >> field; ++i) {
      if (i == 14) utime = std::stod(field);
      if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  int troubles() {
    std::lock_guard<std::mutex> lock(mutex_);
    return troubles_;
  }
  std::string firstTrouble() {
    std::lock_guard<std::mutex> lock(mutex_);
    return firstTrouble_;
  }

 private:
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  int port_ = 0;
  int troubles_ = 0;
  std::string firstTrouble_;
};

// ---- the load generator ---------------------------------------------------------------------------------

// What one step shares between the main thread and the generator threads.
struct Step {
  Target target = Target::RoomServer;
  std::uint16_t port = 0;
  int rooms = 0;
  std::atomic<int> joined{0};
  std::atomic<int> failed{0};   // could not connect, or disconnected
  std::atomic<bool> go{false};  // stream from streamStart on
  std::atomic<bool> done{false};
  std::int64_t streamStart = 0;
  std::int64_t windowStart = 0;
  std::int64_t windowEnd = 0;
};

// The fields every state carries, whoever relays it.
struct State {
  std::int32_t sender = 0;  // global player index
  std::int32_t seq = 0;
  double sentNs = 0;
};

net::msg::Stream StreamOf(const State& s, std::int32_t view, std::size_t pad) {
  return net::msg::Stream{false,
                          {net::StreamEntry{view, {s.sender, s.seq, s.sentNs, std::string(pad, 'x')}}}};
}

// The padding that makes a stream message exactly kStateBytes long on the wire.
std::size_t StreamPad() {
  for (std::size_t pad = 0; pad < kStateBytes; ++pad) {
    if (net::Encode(StreamOf(State{}, 1001, pad)).bytes.size() == kStateBytes) return pad;
  }
  std::fprintf(stderr, "no padding gives a %zu-byte stream message\n", kStateBytes);
  std::exit(1);
}

struct Player {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  int index = 0;
  int room = 0;
  enum { Idle, Connecting, Joining, Joined, Gone } state = Idle;
  std::int32_t view = 0;
  std::int64_t nextSend = 0;
  std::int64_t nextPing = 0;
  std::int32_t seq = 0;
  net::udp::FrameReader reader{net::limits::kMaxMessageBytes};
};

struct Tally {
  std::vector<std::uint64_t> sent;      // per room, in the window
  std::vector<std::uint64_t> received;  // per room, copies of states sent in the window
  std::vector<std::uint64_t> latency = std::vector<std::uint64_t>(kBins + 1);
  void Add(const Tally& o) {
    for (std::size_t i = 0; i < sent.size(); ++i) {
      sent[i] += o.sent[i];
      received[i] += o.received[i];
    }
    for (std::size_t i = 0; i < latency.size(); ++i) latency[i] += o.latency[i];
  }
};

class Generator {
 public:
  Generator(Step& step, std::vector<int> players, std::size_t pad, int connectsPerSecond)
      : step_(step), pad_(pad), connectGapNs_(1'000'000'000 / std::max(1, connectsPerSecond)) {
    tally_.sent.assign(step.rooms, 0);
    tally_.received.assign(step.rooms, 0);
    for (int i : players) {
      Player& p = players_.emplace_back();
      p.index = i;
      p.room = i / kPlayers;
    }
  }
  ~Generator() {
    for (Player& p : players_) {
      if (p.host) enet_host_destroy(p.host);
    }
  }
  Generator(const Generator&) = delete;

  void Run() {
    epoll_ = epoll_create1(0);
    std::size_t nextConnect = 0;
    std::int64_t connectAt = NowNs();
    std::int64_t housekeepAt = NowNs();
    std::mt19937 random(static_cast<unsigned>(players_.empty() ? 0 : players_[0].index));
    bool phased = false;
    epoll_event events[256];
    while (!step_.done) {
      const std::int64_t now = NowNs();
      while (nextConnect < players_.size() && now >= connectAt) {
        Connect(players_[nextConnect++]);
        connectAt += connectGapNs_;
      }
      if (step_.go && !phased) {
        // Each player streams on its own phase, as real ones do.
        std::uniform_int_distribution<std::int64_t> phase(0, 1'000'000'000 / kRate - 1);
        std::uniform_int_distribution<std::int64_t> pingPhase(0, 999'999'999);
        for (Player& p : players_) {
          p.nextSend = step_.streamStart + phase(random);
          p.nextPing = step_.streamStart + pingPhase(random);
        }
        phased = true;
      }
      if (phased) {
        for (Player& p : players_) {
          if (p.state == Player::Joined && now >= p.nextSend) Send(p, now);
          if (p.state == Player::Joined && now >= p.nextPing) Ping(p);
        }
      }
      // Players poll rather than block on their sockets: a server's datagram to a process that sleeps
      // on it costs the server a wake-up, which a client on another machine never charges to it.
      const int n = epoll_wait(epoll_, events, 256, 0);
      for (int i = 0; i < n; ++i) Service(players_[events[i].data.u32]);
      if (n == 0) std::this_thread::sleep_for(std::chrono::microseconds(kPollGapUs));
      if (now >= housekeepAt) {  // handshakes, acknowledgements, pings
        for (Player& p : players_) Service(p);
        housekeepAt = now + (phased ? 250'000'000 : 50'000'000);
      }
    }
    close(epoll_);
  }

  const Tally& tally() const { return tally_; }

 private:
  void Connect(Player& p) {
    p.host = enet_host_create(nullptr, 1, net::udp::kChannelCount, 0, 0);
    if (!p.host) return Fail(p);
    p.host->checksum = enet_crc32;
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = step_.port;
    const std::uint32_t data = step_.target == Target::RoomServer ? net::udp::kConnectMagic : 0;
    p.peer = enet_host_connect(p.host, &a, net::udp::kChannelCount, data);
    if (!p.peer) return Fail(p);
    enet_peer_timeout(p.peer, 0, 10000, 10000);
    p.state = Player::Connecting;
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u32 = static_cast<std::uint32_t>(&p - players_.data());
    epoll_ctl(epoll_, EPOLL_CTL_ADD, p.host->socket, &ev);
    enet_host_flush(p.host);
  }

  void Fail(Player& p) {
    if (p.state == Player::Gone) return;
    if (p.state == Player::Joined) step_.joined--;
    p.state = Player::Gone;
    step_.failed++;
  }

  void SendReliable(Player& p, const net::Message& m) {
    net::Bytes frame{static_cast<std::uint8_t>(net::udp::FrameKind::Whole)};
    const net::Bytes body = net::Encode(m).bytes;
    frame.insert(frame.end(), body.begin(), body.end());
    enet_peer_send(p.peer, net::udp::kReliableChannel,
                   enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  void OnConnected(Player& p) {
    p.state = Player::Joining;
    if (step_.target == Target::Relay) {
      const auto room = static_cast<std::uint32_t>(p.room);
      enet_peer_send(p.peer, net::udp::kReliableChannel,
                     enet_packet_create(&room, 4, ENET_PACKET_FLAG_RELIABLE));
      return;
    }
    char nickname[32], room[32];
    std::snprintf(nickname, sizeof nickname, "p%d", p.index);
    std::snprintf(room, sizeof room, "load %d", p.room);
    SendReliable(p, net::msg::Hello{net::limits::kProtocolVersion, "bench", "eu", nickname, 0});
    net::RoomOptions options;
    options.maxPlayers = kPlayers;
    SendReliable(p, net::msg::JoinOrCreateRoom{room, options, {}});
  }

  void OnJoined(Player& p) {
    p.state = Player::Joined;
    step_.joined++;
  }

  void Count(const State& s, std::int64_t now) {
    if (s.sentNs < step_.windowStart || s.sentNs >= step_.windowEnd || s.sender < 0) return;
    const int room = s.sender / kPlayers;
    if (room >= step_.rooms) return;
    ++tally_.received[room];
    const std::int64_t bin =
        std::clamp<std::int64_t>((now - static_cast<std::int64_t>(s.sentNs)) / kBinNs, 0, kBins);
    ++tally_.latency[bin];
  }

  void OnPacket(Player& p, std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                std::int64_t now) {
    if (step_.target == Target::Relay) {
      if (channel == net::udp::kReliableChannel) {
        if (p.state == Player::Joining) OnJoined(p);
        return;
      }
      if (size < 16) return;
      State s;
      std::memcpy(&s.sender, data, 4);
      std::memcpy(&s.seq, data + 4, 4);
      std::int64_t ns = 0;
      std::memcpy(&ns, data + 8, 8);
      s.sentNs = static_cast<double>(ns);
      return Count(s, now);
    }
    net::Bytes message;
    std::string error;
    if (p.reader.Read(channel, data, size, message, error) != net::udp::FrameReader::Status::Message) return;
    net::DecodeResult d = net::Decode(message, net::Direction::ToClient);
    if (!d.ok()) return;
    if (auto* e = std::get_if<net::msg::StreamEvent>(&*d.message)) {
      if (e->entries.empty() || e->entries[0].values.size() < 3) return;
      const auto& v = e->entries[0].values;
      State s;
      if (!v[0].AsInt(s.sender) || !v[1].AsInt(s.seq) || !v[2].AsNumber(s.sentNs)) return;
      return Count(s, now);
    }
    if (auto* j = std::get_if<net::msg::Joined>(&*d.message)) {
      p.view = j->localActor * net::limits::kViewsPerActor + 1;
      SendReliable(p, net::msg::Instantiate{
                          p.view, "Soldier", engine::Vec3(0), engine::Quat(1, 0, 0, 0), false, 0, {}});
      OnJoined(p);
    }
  }

  void Send(Player& p, std::int64_t now) {
    const State s{p.index, p.seq++, static_cast<double>(now)};
    ENetPacket* packet = nullptr;
    if (step_.target == Target::Relay) {
      std::uint8_t raw[kStateBytes] = {};
      std::memcpy(raw, &s.sender, 4);
      std::memcpy(raw + 4, &s.seq, 4);
      std::memcpy(raw + 8, &now, 8);
      packet = enet_packet_create(raw, sizeof raw, 0);
    } else {
      const net::Bytes body = net::Encode(StreamOf(s, p.view, pad_)).bytes;
      packet = enet_packet_create(nullptr, body.size() + 1, 0);
      packet->data[0] = static_cast<std::uint8_t>(net::udp::FrameKind::Whole);
      std::memcpy(packet->data + 1, body.data(), body.size());
    }
    if (enet_peer_send(p.peer, net::udp::kUnreliableChannel, packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(p.host);
    if (now >= step_.windowStart && now < step_.windowEnd) ++tally_.sent[p.room];
    p.nextSend += 1'000'000'000 / kRate;
    if (p.nextSend < now) p.nextSend = now;  // a late generator does not make up a burst
  }

  // Once a second, as the game's clients do for their round trip; ENet's throttle learns from it.
  void Ping(Player& p) {
    if (step_.target == Target::Relay) {
      enet_peer_send(p.peer, net::udp::kReliableChannel,
                     enet_packet_create("p", 1, ENET_PACKET_FLAG_RELIABLE));
    } else {
      SendReliable(p, net::msg::Ping{static_cast<double>(p.nextPing) * 1e-9});
    }
    enet_host_flush(p.host);
    p.nextPing += 1'000'000'000;
  }

  void Service(Player& p) {
    if (!p.host || p.state == Player::Gone) return;
    const std::int64_t now = NowNs();
    ENetEvent ev;
    for (int r = enet_host_service(p.host, &ev, 0); r > 0; r = enet_host_check_events(p.host, &ev)) {
      switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT: OnConnected(p); break;
        case ENET_EVENT_TYPE_RECEIVE:
          OnPacket(p, ev.channelID, ev.packet->data, ev.packet->dataLength, now);
          enet_packet_destroy(ev.packet);
          break;
        case ENET_EVENT_TYPE_DISCONNECT: Fail(p); return;
        case ENET_EVENT_TYPE_NONE: break;
      }
    }
    enet_host_flush(p.host);
  }

  Step& step_;
  std::size_t pad_;
  std::int64_t connectGapNs_;
  std::vector<Player> players_;
  Tally tally_;
  int epoll_ = -1;
};

// ---- one step -------------------------------------------------------------------------------------------

struct Result {
  bool held = false;
  int joined = 0;
  int failed = 0;
  double loss = 1;
  double worstRoomLoss = 1;
  double medianMs = 0;
  double p99Ms = 0;
  double serverCore = 0;  // share of one core the server used in the window
  double rate = 0;        // states sent in the window, as a share of what the players should send
  int core = 0;           // the one the server ran on
  std::string why;
};

// The machine may be shared: the server gets the core that was idlest over the last half second.
int LeastBusyCore() {
  auto idle = [] {
    std::vector<long long> out;
    std::ifstream f("/proc/stat");
    for (std::string line; std::getline(f, line);) {
      if (line.rfind("cpu", 0) != 0 || line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line[3])))
        continue;
      std::istringstream in(line);
      std::string name;
      long long user = 0, nice = 0, system = 0, idleTicks = 0;
      in >> name >> user >> nice >> system >> idleTicks;
      out.push_back(idleTicks);
    }
    return out;
  };
  const auto before = idle();
  SleepMs(500);
  const auto after = idle();
  int best = static_cast<int>(after.size()) - 1;
  for (int c = 0; c < static_cast<int>(after.size()) && c < static_cast<int>(before.size()); ++c) {
    if (after[c] - before[c] > after[best] - before[best]) best = c;
  }
  return std::max(best, 0);
}

void KeepOffCore(int core) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int c = 0; c < cores; ++c) {
    if (c != core) CPU_SET(c, &set);
  }
  sched_setaffinity(0, sizeof set, &set);
}

double Percentile(const std::vector<std::uint64_t>& h, double q) {
  std::uint64_t total = 0;
  for (auto n : h) total += n;
  if (total == 0) return 0;
  const auto want = static_cast<std::uint64_t>(q * static_cast<double>(total));
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < h.size(); ++i) {
    seen += h[i];
    if (seen > want) return (static_cast<double>(i) + 0.5) * kBinNs / 1e6;
  }
  return static_cast<double>(h.size()) * kBinNs / 1e6;
}

struct Settings {
  std::string roomServer = ROOM_SERVER_EXE;
  std::string self;
  std::vector<int> rooms{100, 150, 200, 250, 300, 350, 400};
  int seconds = 20;
  int threads = 8;
  int core = -1;  // below 0: the least busy core at the start of each step
  bool runServer = true;
  bool runRelay = true;
  int connectsPerSecond = 800;
  int maxClients = 0;  // 0: the room server's default
  int tickMs = -1;     // below 0: the room server's default
};

Result RunStep(const Settings& s, Target target, int rooms, std::size_t pad) {
  Result r;
  const int clients = rooms * kPlayers;
  std::vector<std::string> argv;
  if (target == Target::RoomServer) {
    argv = {s.roomServer, "--port", "0", "--max-per-address", std::to_string(clients)};
    if (s.maxClients > 0) argv.insert(argv.end(), {"--max-clients", std::to_string(s.maxClients)});
    if (s.tickMs >= 0) argv.insert(argv.end(), {"--tick-ms", std::to_string(s.tickMs)});
  } else {
    argv = {s.self, "--serve-relay", std::to_string(s.maxClients > 0 ? s.maxClients : 4095)};
  }
  const int core = s.core >= 0 ? s.core : LeastBusyCore();
  r.core = core;
  KeepOffCore(core);  // the generator threads inherit it
  ServerProcess server(argv, core);
  Step step;
  step.target = target;
  step.rooms = rooms;
  step.port = static_cast<std::uint16_t>(server.WaitForPort(5000));
  if (step.port == 0) {
    r.why = "the server did not start";
    return r;
  }
  std::vector<std::unique_ptr<Generator>> generators;
  for (int t = 0; t < s.threads; ++t) {
    std::vector<int> mine;
    for (int i = t; i < clients; i += s.threads) mine.push_back(i);
    generators.push_back(std::make_unique<Generator>(step, mine, pad, s.connectsPerSecond / s.threads));
  }
  std::vector<std::thread> threads;
  for (auto& g : generators) threads.emplace_back([&g] { g->Run(); });

  const std::int64_t joinDeadline =
      NowNs() + static_cast<std::int64_t>(clients / s.connectsPerSecond + 30) * 1'000'000'000;
  while (step.joined + step.failed < clients && NowNs() < joinDeadline) SleepMs(20);
  const bool allIn = step.joined == clients;
  step.streamStart = NowNs() + 100'000'000;
  step.windowStart = step.streamStart + 2'000'000'000;
  step.windowEnd = step.windowStart + static_cast<std::int64_t>(s.seconds) * 1'000'000'000;
  double cpuBefore = 0;
  if (allIn) {
    step.go = true;
    while (NowNs() < step.windowStart) SleepMs(5);
    cpuBefore = server.CpuSeconds();
    while (NowNs() < step.windowEnd) SleepMs(5);
    r.serverCore = (server.CpuSeconds() - cpuBefore) / s.seconds;
    SleepMs(500);  // the last copies of the window arrive
  }
  step.done = true;
  for (auto& t : threads) t.join();
  r.joined = step.joined;
  r.failed = step.failed;

  Tally all;
  all.sent.assign(rooms, 0);
  all.received.assign(rooms, 0);
  for (auto& g : generators) all.Add(g->tally());
  std::uint64_t sent = 0, received = 0;
  r.worstRoomLoss = 0;
  for (int i = 0; i < rooms; ++i) {
    const double expected = static_cast<double>(all.sent[i]) * (kPlayers - 1);
    sent += all.sent[i];
    received += all.received[i];
    if (expected > 0)
      r.worstRoomLoss = std::max(r.worstRoomLoss, 1.0 - static_cast<double>(all.received[i]) / expected);
  }
  r.rate = static_cast<double>(sent) / (static_cast<double>(clients) * kRate * s.seconds);
  const double expected = static_cast<double>(sent) * (kPlayers - 1);
  r.loss = expected > 0 ? 1.0 - static_cast<double>(received) / expected : 1.0;
  r.medianMs = Percentile(all.latency, 0.5);
  r.p99Ms = Percentile(all.latency, 0.99);
  if (!allIn) {
    r.why = std::to_string(step.joined.load()) + " of " + std::to_string(clients) + " players got in";
  } else if (r.rate < 0.98) {
    r.why = "the load generator fell behind (" + std::to_string(static_cast<int>(100 * r.rate)) +
            " % of the states sent): the figure says nothing of the server";
  } else if (step.failed > 0) {
    r.why = std::to_string(step.failed.load()) + " players were dropped";
  } else if (r.loss >= kMaxLoss) {
    r.why = "loss";
  } else if (r.medianMs >= kMaxMedianMs) {
    r.why = "latency";
  } else {
    r.held = true;
  }
  if (!r.held && server.troubles() > 0) r.why += "; server: " + server.firstTrouble();
  return r;
}

std::vector<int> ParseList(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoi(item));
  return out;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: net_load_bench [--rooms 100,150,...] [--seconds 20] [--threads 8] [--core N]\n"
      "                      [--only server|relay] [--max-clients N] [--tick-ms N] [--room-server PATH]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  s.self = "/proc/self/exe";
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) s.self.assign(self, static_cast<std::size_t>(n));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--serve-relay" && v) return ServeRelay(std::stoi(argv[++i]));
    if (!v) return Usage();
    ++i;
    if (a == "--rooms") {
      s.rooms = ParseList(v);
    } else if (a == "--seconds") {
      s.seconds = std::max(1, std::stoi(v));
    } else if (a == "--threads") {
      s.threads = std::max(1, std::stoi(v));
    } else if (a == "--core") {
      s.core = std::stoi(v);
    } else if (a == "--only") {
      s.runServer = std::string(v) == "server";
      s.runRelay = std::string(v) == "relay";
    } else if (a == "--tick-ms") {
      s.tickMs = std::stoi(v);
    } else if (a == "--max-clients") {
      s.maxClients = std::stoi(v);
    } else if (a == "--room-server") {
      s.roomServer = v;
    } else {
      return Usage();
    }
  }
  // Every player holds a socket.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  if (enet_initialize() != 0) return 1;
  const std::size_t pad = StreamPad();

  std::printf(
      "rooms of %d players, each streaming %zu-byte states %d times a second; %d s each; "
      "%d generator threads\n",
      kPlayers, kStateBytes, kRate, s.seconds, s.threads);
  std::printf("%-12s %6s %5s %6s %9s %10s %9s %8s %8s %s\n", "server", "rooms", "held", "sent", "loss",
              "worst room", "median", "p99", "busy", "why not");
  int held[2] = {0, 0};
  bool going[2] = {s.runServer, s.runRelay};
  for (int rooms : s.rooms) {
    for (Target t : {Target::RoomServer, Target::Relay}) {
      const int k = t == Target::RoomServer ? 0 : 1;
      if (!going[k]) continue;
      const Result r = RunStep(s, t, rooms, pad);
      std::printf("%-12s %6d %5s %5.1f%% %8.3f%% %9.3f%% %7.2fms %6.2fms %4.0f%%/%-2d %s\n", TargetName(t),
                  rooms, r.held ? "yes" : "no", 100 * r.rate, 100 * r.loss, 100 * r.worstRoomLoss, r.medianMs,
                  r.p99Ms, 100 * r.serverCore, r.core, r.why.c_str());
      std::fflush(stdout);
      if (r.held) {
        held[k] = rooms;
      } else {
        going[k] = false;
      }
      SleepMs(1000);
    }
    if (!going[0] && !going[1]) break;
  }
  std::printf("rooms held: room_server %d, plain relay %d", held[0], held[1]);
  if (held[1] > 0) std::printf(", ratio %.2f (aim 0.9)", static_cast<double>(held[0]) / held[1]);
  std::printf("\n");
  return 0;
}
