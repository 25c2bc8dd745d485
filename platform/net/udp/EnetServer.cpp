#include "platform/net/udp/EnetServer.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>
#include <unordered_map>

#include "platform/net/udp/CloseReason.h"
#include "platform/net/udp/EnetLink.h"
#include "platform/net/udp/EnetSetup.h"
#include "platform/net/udp/FrameReader.h"
#include "platform/net/udp/TokenBucket.h"

namespace net {

using namespace udp;

namespace {
// What one pass takes in at most (ENet reads up to 256 datagrams per service call), so a flood cannot
// hold back the flush.
constexpr int kMaxServiceCallsPerPass = 64;
constexpr int kMaxEventsPerPass = 16 * kMaxEventsPerService;
constexpr int kBacklogBite = 4;  // ticks of reading in one pass at most
}  // namespace

struct EnetServer::Impl : ServerTransport {
  using Clock = std::chrono::steady_clock;

  struct Link {
    ENetPeer* peer = nullptr;
    enet_uint32 ip = 0;  // the peer's address as counted in perAddress
    std::string address;
    FrameReader reader;
    TokenBucket packets;
    TokenBucket bytes;
    Outbox outbox;
    bool pacing = false;  // listed in `pacing`
  };

  // A connection to end once the room server has returned; reason None: it was lost, not dropped.
  struct Deferred {
    ConnectionId connection;
    CloseReason reason;
    std::string why;
  };

  explicit Impl(EnetServerOptions o)
      : options(std::move(o)),
        rooms(*this),
        started(Clock::now()),
        tick(std::chrono::milliseconds(std::max(0, options.tickMs))) {
    rooms.setLogListener([this](const std::string& line) {
      if (listener) listener(line);
    });
  }

  double Now() const { return std::chrono::duration<double>(Clock::now() - started).count(); }

  void Log(const std::string& line) {
    if (log.size() >= 4096) log.erase(log.begin(), log.begin() + 2048);
    log.push_back(line);
    if (listener) listener(line);
  }

  static ConnectionId IdOf(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
  }
  std::string Name(ConnectionId c, const Link& l) const {
    return "connection " + std::to_string(c) + " (" + l.address + ")";
  }

  // ServerTransport
  void Send(ConnectionId c, const SharedBytes& b, Delivery d) override {
    auto it = links.find(c);
    if (!b || it == links.end()) return;
    Link& link = it->second;
    // The room server may be in the middle of a broadcast: drops wait until it has returned. Its
    // copies of one message reach here one after another with the same bytes, so they share packets.
    switch (SendMessage(link.peer, true, link.outbox, frames, b, d, options.limits)) {
      case SendResult::Sent: break;
      case SendResult::TooLarge:
        Log("not sent to " + Name(c, link) + ": a message of " + std::to_string(b->size()) + " bytes");
        break;
      case SendResult::Backlogged:
        deferred.push_back(
            {c, CloseReason::TooSlow,
             "too slow (" + std::to_string(link.outbox.queuedBytes()) + " bytes wait to be sent)"});
        break;
      case SendResult::Refused: deferred.push_back(Refusal(c, link)); break;
    }
    if (!link.outbox.empty() && !link.pacing) {
      link.pacing = true;
      pacing.push_back(c);
    }
  }
  // ENet refuses to send to a peer it has already written off (its disconnect event is still on the
  // way): that connection was lost. Anything else is a fault worth a drop.
  static Deferred Refusal(ConnectionId c, const Link& link) {
    if (link.peer->state != ENET_PEER_STATE_CONNECTED) return {c, CloseReason::None, "lost"};
    return {c, CloseReason::Garbage, "ENet refused a message to it"};
  }
  void Disconnect(ConnectionId c) override {
    auto it = links.find(c);
    if (it == links.end()) return;
    Log(Name(c, it->second) + " refused by the room server");
    ++stats.refused;
    ENetPeer* peer = it->second.peer;
    Forget(it);
    enet_peer_disconnect(peer, static_cast<enet_uint32>(CloseReason::Refused));
  }

  // The link is gone from here on; its peer no longer names it.
  void Forget(std::unordered_map<ConnectionId, Link>::iterator it) {
    it->second.peer->data = nullptr;
    auto from = perAddress.find(it->second.ip);
    if (from != perAddress.end() && --from->second == 0) perAddress.erase(from);
    links.erase(it);
  }

  // Ends a connection the room server still knows, so the others see the player go.
  void Drop(ConnectionId c, CloseReason reason, const std::string& why) {
    auto it = links.find(c);
    if (it == links.end()) return;
    ENetPeer* peer = it->second.peer;
    Log(Name(c, it->second) + " dropped: " + why);
    ++stats.dropped;
    Forget(it);
    rooms.OnDisconnected(c);
    enet_peer_disconnect_now(peer, static_cast<enet_uint32>(reason));
  }

  void OnConnect(ENetPeer* peer, enet_uint32 data) {
    if (data != kConnectMagic) {
      Log("refused a connection from " + AddressText(peer->address) + ": not a game client");
      ++stats.refused;
      peer->data = nullptr;
      enet_peer_disconnect_now(peer, static_cast<enet_uint32>(CloseReason::NotAGameClient));
      return;
    }
    auto known = perAddress.find(peer->address.host);
    const int fromThere = known == perAddress.end() ? 0 : known->second;
    if (fromThere >= options.maxClientsPerAddress) {
      Log("refused a connection from " + AddressText(peer->address) + ": already " +
          std::to_string(fromThere) + " connections from that address");
      ++stats.refused;
      peer->data = nullptr;
      // Reliably, so the client reads the reason instead of timing out.
      enet_peer_disconnect(peer, static_cast<enet_uint32>(CloseReason::TooManyFromAddress));
      return;
    }
    const ConnectionId c = nextId++;
    const double now = Now();
    links.emplace(c, Link{peer, peer->address.host, AddressText(peer->address),
                          FrameReader(options.limits.receiveMessageBytes),
                          TokenBucket(options.packetsPerSecond, options.packetBurst, now),
                          TokenBucket(options.bytesPerSecond, options.byteBurst, now), Outbox()});
    ++perAddress[peer->address.host];
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(c));
    enet_peer_timeout(peer, 0, options.limits.peerTimeoutMs, options.limits.peerTimeoutMs);
    if (!options.throttleUnreliable)
      enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                   ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    ++stats.connections;
    Log("connection " + std::to_string(c) + " from " + AddressText(peer->address));
    rooms.OnConnected(c);
  }

  void OnReceive(ENetPeer* peer, std::uint8_t channel, const std::uint8_t* data, std::size_t size) {
    const ConnectionId c = IdOf(peer);
    auto it = links.find(c);
    if (c == 0 || it == links.end()) return;
    Link& link = it->second;
    const double now = Now();
    if (!link.packets.Take(now, 1) || !link.bytes.Take(now, static_cast<double>(size))) {
      return Drop(c, CloseReason::Flooding,
                  "flooding (over " + std::to_string(static_cast<int>(options.packetsPerSecond)) +
                      " packets or " + std::to_string(static_cast<int>(options.bytesPerSecond)) +
                      " bytes per second)");
    }
    Bytes message;
    std::string error;
    switch (link.reader.Read(channel, data, size, message, error)) {
      case FrameReader::Status::Error: return Drop(c, CloseReason::Garbage, "sent garbage (" + error + ")");
      case FrameReader::Status::Incomplete: return;
      case FrameReader::Status::Message: break;
    }
    if (!rooms.OnReceived(c, message.data(), message.size()))
      Drop(c, CloseReason::Garbage, "sent garbage (a message that does not decode)");
  }

  void OnDisconnect(ENetPeer* peer, enet_uint32 data) {
    const ConnectionId c = IdOf(peer);
    auto it = links.find(c);
    if (c == 0 || it == links.end()) return;
    Log(Name(c, it->second) + " closed" + (data != 0 ? std::string(": ") + CloseReasonText(data) : ""));
    Forget(it);
    rooms.OnDisconnected(c);
  }

  void Handle(ENetEvent& ev) {
    rooms.SetTime(Now());
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT: OnConnect(ev.peer, ev.data); break;
      case ENET_EVENT_TYPE_RECEIVE:
        OnReceive(ev.peer, ev.channelID, ev.packet->data, ev.packet->dataLength);
        enet_packet_destroy(ev.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(ev.peer, ev.data); break;
      case ENET_EVENT_TYPE_NONE: break;
    }
    DropDeferred();
    frames.Release();  // before ENet sends: it frees what it has sent once nothing else holds it
  }

  void DropDeferred() {
    while (!deferred.empty()) {
      Deferred d = std::move(deferred.front());
      deferred.pop_front();
      if (d.reason != CloseReason::None) {
        Drop(d.connection, d.reason, d.why);
        continue;
      }
      auto it = links.find(d.connection);
      if (it == links.end()) continue;
      ENetPeer* peer = it->second.peer;
      Log(Name(d.connection, it->second) + " lost");
      Forget(it);
      rooms.OnDisconnected(d.connection);
      enet_peer_reset(peer);
    }
  }

  // Hands waiting frames to ENet as the receivers' windows open: only links that hold some are visited.
  void PaceAll() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pacing.size(); ++i) {
      auto it = links.find(pacing[i]);
      if (it == links.end()) continue;
      Link& link = it->second;
      if (!link.outbox.Pace(link.peer, options.limits.sendWindowBytes))
        deferred.push_back(Refusal(pacing[i], link));
      if (link.outbox.empty()) {
        link.pacing = false;
        continue;
      }
      pacing[kept++] = pacing[i];
    }
    pacing.resize(kept);
    DropDeferred();
    frames.Release();
  }

  bool Readable(enet_uint32 waitMs) const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    return enet_socket_wait(host->socket, &condition, waitMs) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE);
  }

  // One pass: what waits in the socket, every event it makes, then one flush of all that was produced.
  void Pass() {
    const Clock::time_point start = Clock::now();
    ++stats.passes;
    ENetEvent ev;
    int handled = 0;
    eventsLeft = false;
    for (int calls = 0; calls < kMaxServiceCallsPerPass; ++calls) {
      int r = enet_host_service(host, &ev, 0);
      while (r > 0) {
        Handle(ev);
        if (++handled >= kMaxEventsPerPass) {
          eventsLeft = true;
          break;
        }
        r = enet_host_check_events(host, &ev);
      }
      if (r < 0) Log("network error while serving");
      // ENet reads a bounded number of datagrams per call; more may wait. A backlog (the process was
      // held up) is taken in bites of a few ticks, each followed by its flush, so answers keep leaving
      // while the larger batches let the server catch up.
      if (r < 0 || eventsLeft || Clock::now() - start >= kBacklogBite * tick || !Readable(0)) break;
    }
    PaceAll();
    enet_host_flush(host);
    // A pass that took half a tick or more is followed at once by the next: the server is busy, its
    // walks stay bounded (at most two passes per tick), and a core this busy is better kept than handed
    // to another process for the rest of the tick.
    const Clock::time_point end = Clock::now();
    nextPass = end - start >= tick / 2 ? end : start + tick;
  }

  void CloseAll() {
    if (!host) return;
    auto all = std::move(links);
    links.clear();
    perAddress.clear();
    pacing.clear();
    for (auto& [c, link] : all) {
      link.peer->data = nullptr;
      enet_peer_disconnect_now(link.peer, static_cast<enet_uint32>(CloseReason::ShuttingDown));
      rooms.OnDisconnected(c);
    }
    frames.Release();
    enet_host_destroy(host);
    host = nullptr;
  }

  EnetServerOptions options;
  RoomServer rooms;
  Clock::time_point started;
  Clock::duration tick;
  Clock::time_point nextPass;
  bool eventsLeft = false;  // the last pass stopped at its bound with events still queued
  ENetHost* host = nullptr;
  int receiveBuffer = 0;
  std::unordered_map<ConnectionId, Link> links;
  std::unordered_map<enet_uint32, int> perAddress;  // links by IPv4 address
  std::vector<ConnectionId> pacing;                 // links whose outbox holds frames
  SharedFrames frames;                              // the message being sent, as packets
  std::deque<Deferred> deferred;
  ConnectionId nextId = 1;
  std::vector<std::string> log;
  std::function<void(const std::string&)> listener;
  Stats stats;
};

EnetServer::EnetServer(EnetServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

EnetServer::~EnetServer() {
  Stop();
}

bool EnetServer::Start(std::string& error) {
  Impl& m = *impl_;
  if (m.host) {
    error = "already listening";
    return false;
  }
  if (!detail::EnsureEnet()) {
    error = "ENet could not be initialised";
    return false;
  }
  ENetAddress a{};
  a.port = m.options.port;
  if (m.options.address == "0.0.0.0" || m.options.address.empty()) {
    a.host = ENET_HOST_ANY;
  } else if (!LiteralAddress(m.options.address, m.options.port, a) &&
             enet_address_set_host(&a, m.options.address.c_str()) != 0) {
    error = "cannot resolve '" + m.options.address + "'";
    return false;
  }
  const int peers = std::clamp(m.options.maxClients, 1, static_cast<int>(ENET_PROTOCOL_MAXIMUM_PEER_ID));
  m.host = enet_host_create(&a, static_cast<std::size_t>(peers), kChannelCount, 0, 0);
  if (!m.host) {
    error = "cannot listen on " + m.options.address + ":" + std::to_string(m.options.port);
    return false;
  }
  ConfigureHost(m.host, m.options.limits);
  // The per-address limit is kept in OnConnect, which answers with the reason; ENet's own, which
  // ignores a connect without a word, stays above it for peers that never finish their handshake.
  m.host->duplicatePeers = static_cast<std::size_t>(std::max(1, m.options.maxClientsPerAddress) * 2);
  // Traffic waits in the socket between passes.
  enet_socket_set_option(m.host->socket, ENET_SOCKOPT_RCVBUF, m.options.receiveBufferBytes);
  enet_socket_get_option(m.host->socket, ENET_SOCKOPT_RCVBUF, &m.receiveBuffer);
  m.nextPass = Impl::Clock::now();
  return true;
}

std::uint16_t EnetServer::port() const {
  return impl_->host ? impl_->host->address.port : 0;
}

std::string EnetServer::address() const {
  return impl_->host ? AddressText(impl_->host->address) : std::string();
}

bool EnetServer::running() const {
  return impl_->host != nullptr;
}

int EnetServer::receiveBufferBytes() const {
  return impl_->receiveBuffer;
}

void EnetServer::Service(int timeoutMs) {
  Impl& m = *impl_;
  if (!m.host) return;
  const auto deadline = Impl::Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
  if (!m.eventsLeft && !m.Readable(static_cast<enet_uint32>(std::max(0, timeoutMs)))) {
    // Nothing came (or a signal cut the wait short): ENet's own timers still want a pass now and then.
    if (Impl::Clock::now() >= m.nextPass) m.Pass();
    return;
  }
  if (m.nextPass > deadline) return;  // the traffic waits for its tick in a later call
  std::this_thread::sleep_until(m.nextPass);
  m.Pass();
}

void EnetServer::Stop() {
  impl_->CloseAll();
}

RoomServer& EnetServer::rooms() {
  return impl_->rooms;
}
int EnetServer::clientCount() const {
  return static_cast<int>(impl_->links.size());
}
const EnetServer::Stats& EnetServer::stats() const {
  return impl_->stats;
}
void EnetServer::setLogListener(std::function<void(const std::string&)> fn) {
  impl_->listener = std::move(fn);
}

bool EnetServer::LogContains(const std::string& fragment) const {
  const auto& log = impl_->log;
  return impl_->rooms.LogContains(fragment) || std::any_of(log.begin(), log.end(), [&](const std::string& l) {
           return l.find(fragment) != std::string::npos;
         });
}

}  // namespace net
