// Everything that touches ENet lives in this file, so ENet's header stays out of every other: the
// process-wide set-up, sending frames, the client transport and the server.
#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/net/EnetClientTransport.h"
#include "platform/net/EnetServer.h"

namespace net {

using engine::Debug;
using namespace udp;

// The static local runs enet_initialize once, even when several threads arrive together, and later
// calls get the same answer. A failed start is remembered too and is not tried again.
bool detail::EnsureEnet() {
  static const bool ok = enet_initialize() == 0;
  return ok;
}

namespace {

constexpr int kMaxEventsPerService = 4096;  // so a flood cannot keep one call from returning

// The client host and the server host both pass through here, because the two ends have to agree
// on the checksum: ENet discards a datagram whose checksum does not match what it computes itself.
void ConfigureHost(ENetHost* host, const LinkLimits& l) {
  host->maximumPacketSize = l.packetBytes;
  host->maximumWaitingData = l.waitingBytes;
  host->checksum = enet_crc32;
}

std::string AddressText(const ENetAddress& a) {
  char ip[64];
  // ENet returns 0 on success. On failure the text becomes "?:port", so a log line can still be
  // built.
  if (enet_address_get_host_ip(&a, ip, sizeof ip) != 0) std::strcpy(ip, "?");
  return std::string(ip) + ':' + std::to_string(a.port);
}

// An IPv4 literal; false for names that need a lookup.
bool LiteralAddress(const std::string& host, std::uint16_t port, ENetAddress& out) {
  // The port is filled in even when the host turns out not to be a literal. EnetServer::Start
  // counts on this when it goes on to a name lookup with the same address.
  out.port = port;
  return enet_address_set_host_ip(&out, host.c_str()) == 0;
}

// Reliable frames on their way to one peer: handed to ENet only while the bytes in flight stay within
// the send window (EnetFrames.h), so the receiver never refuses them for want of room.
class Outbox {
 public:
  Outbox() = default;
  // The outbox owns raw packets, so a moved-from one has to be left empty, or both destructors
  // would destroy the same frames. Declaring the move also removes copying, which would cause the
  // same double destroy.
  Outbox(Outbox&& o) noexcept : frames_(std::move(o.frames_)), queued_(o.queued_), handed_(o.handed_) {
    o.frames_.clear();
    o.queued_ = 0;
  }
  Outbox& operator=(Outbox&&) = delete;
  ~Outbox() { Clear(); }

  bool empty() const { return frames_.empty(); }
  std::size_t queuedBytes() const { return queued_; }

  // Takes ownership of the packet. It leaves again through Pace, which passes it to ENet, or
  // through Clear, which destroys it.
  void Push(ENetPacket* p) {
    frames_.push_back(p);
    queued_ += p->dataLength;
  }

  // False when ENet refused a frame (the connection is broken).
  bool Pace(ENetPeer* peer, std::size_t window) {
    // Frames handed since the last send are not in flight yet; once ENet's queue is empty they are.
    if (enet_list_empty(&peer->outgoingCommands)) handed_ = 0;
    while (!frames_.empty()) {
      ENetPacket* p = frames_.front();
      // A frame handed over earlier can be in both numbers until ENet's queue has emptied. That
      // overstates what is in flight, so it can delay a frame but not overrun the window.
      const std::size_t inFlight = peer->reliableDataInTransit + handed_;
      // With a window of 1000 and 700 bytes in flight, a frame of 400 waits because 1100 is over.
      // With nothing in flight the front frame goes whatever its size, or a frame larger than the
      // window would block the queue for good.
      if (inFlight > 0 && inFlight + p->dataLength > window) break;
      frames_.pop_front();
      queued_ -= p->dataLength;
      if (enet_peer_send(peer, kReliableChannel, p) < 0) {
        // ENet takes over a packet only when the send succeeds. The frame has already left the
        // deque, so Clear would not find it and it must be destroyed here.
        enet_packet_destroy(p);
        return false;
      }
      handed_ += p->dataLength;
    }
    return true;
  }

  void Clear() {
    for (ENetPacket* p : frames_) enet_packet_destroy(p);
    frames_.clear();
    queued_ = 0;
    handed_ = 0;
  }

 private:
  std::deque<ENetPacket*> frames_;
  std::size_t queued_ = 0;
  std::size_t handed_ = 0;
};

// Tells the callers what to do next: TooLarge costs only the message and the link goes on, while
// Backlogged and Refused make both the client and the server end the connection.
enum class SendResult { Sent, TooLarge, Backlogged, Refused };

// Sends `message` to `peer` as frames: an unreliable one that fits one frame goes straight out on the
// unreliable channel; everything else joins the outbox. `connected` false: frames only wait.
SendResult SendMessage(ENetPeer* peer, bool connected, Outbox& outbox, const Bytes& message, Delivery d,
                       const LinkLimits& l) {
  // An empty message gets the same answer as one that is too long, so neither reaches the framing
  // code.
  if (message.empty() || message.size() > l.sendMessageBytes) return SendResult::TooLarge;
  // The extra byte is the frame kind in front of the message. With packetBytes at 1000, an
  // unreliable message of 999 bytes goes straight out and one of 1000 is split into reliable
  // frames instead.
  if (d == Delivery::Unreliable && message.size() + 1 <= l.packetBytes) {
    if (!connected) return SendResult::Sent;  // a state stream that would be stale anyway
    // A frame may still be larger than the connection's MTU. ENet would then send its fragments
    // reliably; this flag keeps them unreliable, so a lost state update is not sent again.
    ENetPacket* p = enet_packet_create(nullptr, message.size() + 1, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (!p) return SendResult::Refused;
    p->data[0] = static_cast<enet_uint8>(FrameKind::Whole);
    std::memcpy(p->data + 1, message.data(), message.size());
    if (enet_peer_send(peer, kUnreliableChannel, p) < 0) {
      enet_packet_destroy(p);
      return SendResult::Refused;
    }
    return SendResult::Sent;
  }
  // Checked before the first frame is made, so a message that does not fit the queue leaves
  // nothing behind. With 900 bytes queued and a limit of 1000, a message of 200 is refused whole.
  if (outbox.queuedBytes() + message.size() > l.maxQueuedBytes) return SendResult::Backlogged;
  bool ok = true;
  ForEachFrame(message, l.packetBytes, [&](FrameKind kind, const std::uint8_t* data, std::size_t n) {
    // After one failed allocation the remaining frames are skipped. The frames already pushed form
    // a cut-off message, which is why the Refused that follows has to end the connection: the
    // receiver could not make sense of what comes next.
    ENetPacket* p = ok ? enet_packet_create(nullptr, n + 1, ENET_PACKET_FLAG_RELIABLE) : nullptr;
    if (!p) {
      ok = false;
      return;
    }
    p->data[0] = static_cast<enet_uint8>(kind);
    std::memcpy(p->data + 1, data, n);
    outbox.Push(p);
  });
  if (!ok) return SendResult::Refused;
  // Offers the frames to ENet at once when the window allows. Whatever stays behind goes out
  // through later Pace calls from Poll, Flush or the server's PaceAll.
  if (connected && !outbox.Pace(peer, l.sendWindowBytes)) return SendResult::Refused;
  return SendResult::Sent;
}

// A rate limit that allows bursts. With rate 100 and burst 200, 200 packets may arrive at one
// instant and the next is refused; half a second later 50 more are allowed.
struct TokenBucket {
  double rate = 0;
  double burst = 0;
  double tokens = 0;
  double last = 0;

  TokenBucket(double r, double b, double now) : rate(r), burst(b), tokens(b), last(now) {}
  bool Take(double now, double amount) {
    // The bucket starts full and refills by elapsed seconds, capped at the burst, so a long
    // silence does not save up more than one burst. A clock that steps back adds nothing.
    tokens = std::min(burst, tokens + std::max(0.0, now - last) * rate);
    last = now;
    // A refused amount leaves the tokens as they are; the bucket does not go into debt.
    if (tokens < amount) return false;
    tokens -= amount;
    return true;
  }
};

}  // namespace

// ---- client -------------------------------------------------------------------------------------------

std::optional<ServerAddress> ServerAddress::Parse(const std::string& text) {
  const auto colon = text.rfind(':');
  // Needs text on both sides of the last colon: "host:7000" passes, while ":7000", "host:" and
  // "host" do not.
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
  ServerAddress a;
  a.host = text.substr(0, colon);
  // A colon left in the host means an IPv6 address, which is turned down here, with or without
  // brackets.
  if (a.host.find_first_of(": \t[]") != std::string::npos) return std::nullopt;
  const std::string port = text.substr(colon + 1);
  // At most five digits and nothing else, so std::stoi below can neither throw nor overflow.
  // "99999" gets past this line and fails the range check.
  if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(port);
  if (n < 1 || n > 65535) return std::nullopt;
  a.port = static_cast<std::uint16_t>(n);
  return a;
}

// A host-name lookup on a worker thread; the thread owns its share, so a transport that goes away
// before the answer simply never reads it.
struct Lookup {
  std::mutex mutex;
  bool done = false;
  bool ok = false;
  ENetAddress address{};
};

// State of one connection attempt. A null host means closed; a host without a peer means the name
// lookup is still running; a peer with connected false means ENet is still shaking hands.
struct EnetClientTransport::Impl {
  Impl(ServerAddress a, LinkLimits l) : address(std::move(a)), limits(l), reader(l.receiveMessageBytes) {}

  ServerAddress address;
  LinkLimits limits;
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  bool connected = false;
  std::shared_ptr<Lookup> lookup;
  Outbox outbox;  // also holds what is sent before ENet has connected
  FrameReader reader;

  void Dial(const ENetAddress& a) {
    // The magic number travels with the connect request. The server compares it in OnConnect and
    // turns away anything that sends another value.
    peer = enet_host_connect(host, &a, kChannelCount, kConnectMagic);
    // Zero keeps ENet's default retry limit. With the minimum and maximum equal, a silent peer is
    // given up after peerTimeoutMs, however long the measured round trip is.
    if (peer) enet_peer_timeout(peer, 0, limits.peerTimeoutMs, limits.peerTimeoutMs);
  }
  void Reset() {
    // Brings every field back to the state before Open, and may be called when nothing is open.
    // The pointers are cleared because destroying the host frees the peer with it.
    outbox.Clear();
    if (host) enet_host_destroy(host);  // resets its peers without a word
    host = nullptr;
    peer = nullptr;
    connected = false;
    lookup.reset();
    // A new reader forgets a half-received message, so its frames cannot be joined to those of the
    // next connection.
    reader = FrameReader(limits.receiveMessageBytes);
  }
};

EnetClientTransport::EnetClientTransport(ServerAddress address, LinkLimits limits)
    : impl_(std::make_unique<Impl>(std::move(address), limits)) {}

EnetClientTransport::~EnetClientTransport() {
  Close();
}

bool EnetClientTransport::connected() const {
  return impl_->connected;
}

bool EnetClientTransport::Open(double) {
  // Opening again starts from nothing: the old connection is ended and messages still waiting in
  // its outbox are discarded.
  Close();
  lost_ = false;
  if (!detail::EnsureEnet()) {
    Debug::LogError("net: ENet could not be initialised");
    return false;
  }
  Impl& m = *impl_;
  m.host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (!m.host) {
    Debug::LogError("net: no UDP socket for the connection to " + m.address.ToString());
    return false;
  }
  ConfigureHost(m.host, m.limits);
  ENetAddress a{};
  if (LiteralAddress(m.address.host, m.address.port, a)) {
    m.Dial(a);
    if (!m.peer) {
      m.Reset();
      return false;
    }
    return true;
  }
  auto lookup = std::make_shared<Lookup>();
  m.lookup = lookup;
  // The lambda holds copies of the name and port and its own share of the Lookup, and does not
  // capture the transport. A slow lookup can therefore outlast Close and write its answer where
  // nobody reads it.
  std::thread([lookup, name = m.address.host, port = m.address.port] {
    ENetAddress found{};
    const bool ok = enet_address_set_host(&found, name.c_str()) == 0;
    found.port = port;
    std::lock_guard<std::mutex> lock(lookup->mutex);
    lookup->ok = ok;
    lookup->address = found;
    lookup->done = true;
  }).detach();
  return true;
}

void EnetClientTransport::Close() {
  Impl& m = *impl_;
  if (m.peer) {
    // What was sent just before (a leave) goes out first; the disconnect follows it.
    enet_host_flush(m.host);
    // The immediate form is needed because Reset destroys the host next, so nobody would be left
    // to wait for an acknowledgement.
    enet_peer_disconnect_now(m.peer, static_cast<enet_uint32>(CloseReason::None));
  }
  m.Reset();
}

// Destroys the host and the peer, so callers return right after it and do not touch either again.
// Later Send calls do nothing until Open clears lost_.
void EnetClientTransport::Lose(const std::string& why) {
  Debug::LogWarning("net: " + why);
  impl_->Reset();
  lost_ = true;
}

void EnetClientTransport::Send(const SharedBytes& bytes, Delivery delivery) {
  Impl& m = *impl_;
  // Sending is allowed from Open on, even while the name is being looked up and peer is still
  // null: reliable messages wait in the outbox and unreliable ones are dropped.
  if (!bytes || !m.host || lost_) return;
  switch (SendMessage(m.peer, m.connected, m.outbox, *bytes, delivery, m.limits)) {
    case SendResult::Sent: break;
    case SendResult::TooLarge:
      Debug::LogError("net: not sent: a message of " + std::to_string(bytes->size()) + " bytes is over the " +
                      std::to_string(m.limits.sendMessageBytes) + "-byte limit of the server");
      break;
    case SendResult::Backlogged: return Lose("the connection cannot keep up with what is sent");
    case SendResult::Refused:
      return Lose(m.peer && m.peer->state != ENET_PEER_STATE_CONNECTED
                      ? "the connection to the server was lost"
                      : "ENet refused a message");
  }
}

void EnetClientTransport::Poll(double, std::vector<SharedBytes>& received) {
  Impl& m = *impl_;
  if (!m.host) return;
  if (m.lookup) {
    ENetAddress a{};
    {
      std::lock_guard<std::mutex> lock(m.lookup->mutex);
      if (!m.lookup->done) return;
      if (!m.lookup->ok) {
        m.lookup.reset();
        return Lose("cannot resolve the server name '" + m.address.host + "'");
      }
      a = m.lookup->address;
    }
    m.lookup.reset();
    // Open returned before the address was known, so the dial happens here, in the first Poll that
    // finds the lookup done. The handshake then proceeds through the loop below.
    m.Dial(a);
    if (!m.peer) return Lose("cannot dial " + m.address.ToString());
  }
  ENetEvent ev;
  int r = 0;
  // A timeout of zero makes Poll return at once when nothing is waiting. Events beyond the budget
  // stay for the next call.
  for (int budget = kMaxEventsPerService; budget > 0 && (r = enet_host_service(m.host, &ev, 0)) > 0;
       --budget) {
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT: m.connected = true; break;
      case ENET_EVENT_TYPE_RECEIVE: {
        Bytes message;
        std::string error;
        const auto status =
            m.reader.Read(ev.channelID, ev.packet->data, ev.packet->dataLength, message, error);
        // The packet belongs to the receiver of the event. Read has finished with its data by now,
        // so it is freed before any of the returns below.
        enet_packet_destroy(ev.packet);
        if (status == FrameReader::Status::Error) {
          enet_peer_disconnect_now(m.peer, static_cast<enet_uint32>(CloseReason::Garbage));
          return Lose("the server sent garbage (" + error + ")");
        }
        if (status == FrameReader::Status::Message)
          received.push_back(std::make_shared<const Bytes>(std::move(message)));
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
        // ENet has already reset this peer when it reports the disconnect.
        m.peer = nullptr;
        if (!m.connected) return Lose("no answer from the server at " + m.address.ToString());
        // The server sends its CloseReason as the event's data. Zero also covers a timeout, where
        // no reason arrived.
        if (ev.data != 0)
          return Lose(std::string("the server closed the connection: ") + CloseReasonText(ev.data));
        return Lose("the connection to the server was lost");
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  if (r < 0) return Lose("network error on the connection to " + m.address.ToString());
  // Sends what was queued before the handshake completed and, later, what was held back by the
  // window that acknowledgements have just opened.
  if (m.connected && !m.outbox.Pace(m.peer, m.limits.sendWindowBytes)) Lose("ENet refused a message");
}

void EnetClientTransport::Flush() {
  Impl& m = *impl_;
  if (!m.host || !m.connected) return;
  if (!m.outbox.Pace(m.peer, m.limits.sendWindowBytes)) return Lose("ENet refused a message");
  enet_host_flush(m.host);
}

// ---- server -------------------------------------------------------------------------------------------

struct EnetServer::Impl : ServerTransport {
  // Everything held for one client. The entry in links is what makes a connection exist for this
  // class: once it is erased, sends to that id are ignored and its waiting frames are destroyed.
  struct Link {
    ENetPeer* peer = nullptr;
    std::string address;
    FrameReader reader;
    TokenBucket packets;
    TokenBucket bytes;
    Outbox outbox;
  };

  // A connection to end once the room server has returned; reason None: it was lost, not dropped.
  struct Deferred {
    ConnectionId connection;
    CloseReason reason;
    std::string why;
  };

  explicit Impl(EnetServerOptions o)
      : options(std::move(o)), rooms(*this), started(std::chrono::steady_clock::now()) {
    // Lines from the room server reach the listener but are not copied into log, which is why
    // LogContains searches both places.
    rooms.setLogListener([this](const std::string& line) {
      if (listener) listener(line);
    });
  }

  double Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }

  void Log(const std::string& line) {
    // Keeps the log bounded: at 4096 lines the oldest 2048 go at once, so the cost of shifting the
    // vector is paid rarely.
    if (log.size() >= 4096) log.erase(log.begin(), log.begin() + 2048);
    log.push_back(line);
    if (listener) listener(line);
  }

  // The id is stored in the peer's user pointer itself, not behind it. A null pointer reads as 0,
  // which no connection has since nextId starts at 1.
  static ConnectionId IdOf(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
  }
  std::string Name(ConnectionId c, const Link& l) const {
    return "connection " + std::to_string(c) + " (" + l.address + ")";
  }

  // ServerTransport
  void Send(ConnectionId c, const SharedBytes& b, Delivery d) override {
    // The room server may still send to a connection that has just been removed; that is ignored
    // without a log line.
    auto it = links.find(c);
    if (!b || it == links.end()) return;
    Link& link = it->second;
    // The room server may be in the middle of a broadcast: drops wait until it has returned.
    switch (SendMessage(link.peer, true, link.outbox, *b, d, options.limits)) {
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
    // Cleared in each place that ends a link, so a later event for this peer reads id 0 and is
    // ignored. The room server asked for this itself, so OnDisconnected is not called back.
    it->second.peer->data = nullptr;
    enet_peer_disconnect(it->second.peer, static_cast<enet_uint32>(CloseReason::Refused));
    links.erase(it);
  }

  // Ends a connection the room server still knows, so the others see the player go.
  void Drop(ConnectionId c, CloseReason reason, const std::string& why) {
    // The same connection can be deferred several times, for instance by each message of one
    // broadcast. The first entry ends it and the rest find nothing here.
    auto it = links.find(c);
    if (it == links.end()) return;
    ENetPeer* peer = it->second.peer;
    Log(Name(c, it->second) + " dropped: " + why);
    ++stats.dropped;
    peer->data = nullptr;
    // Erased before the room server is told, because OnDisconnected may send to the remaining
    // players and must not reach this one. The peer pointer was copied out above since the link is
    // gone from here on.
    links.erase(it);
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
    const int fromThere = static_cast<int>(std::count_if(links.begin(), links.end(), [&](const auto& l) {
      return l.second.peer->address.host == peer->address.host;
    }));
    // Counts accepted links with the same host address, whatever their port. With a limit of 4,
    // the fifth connection from one address is refused.
    if (fromThere >= options.maxClientsPerAddress) {
      Log("refused a connection from " + AddressText(peer->address) + ": already " +
          std::to_string(fromThere) + " connections from that address");
      ++stats.refused;
      peer->data = nullptr;
      // Reliably, so the client reads the reason instead of timing out.
      enet_peer_disconnect(peer, static_cast<enet_uint32>(CloseReason::TooManyFromAddress));
      return;
    }
    // Ids are handed out in rising order and not taken from the peer slot, which ENet reuses, so a
    // late entry in deferred cannot hit a newer client.
    const ConnectionId c = nextId++;
    const double now = Now();
    links.emplace(c, Link{peer, AddressText(peer->address), FrameReader(options.limits.receiveMessageBytes),
                          TokenBucket(options.packetsPerSecond, options.packetBurst, now),
                          TokenBucket(options.bytesPerSecond, options.byteBurst, now), Outbox()});
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(c));
    enet_peer_timeout(peer, 0, options.limits.peerTimeoutMs, options.limits.peerTimeoutMs);
    // With a deceleration of 0 ENet does not lower the throttle when round trips get worse, so it
    // does not start discarding unreliable packets on that account. The call also passes the
    // setting to the other end.
    if (!options.throttleUnreliable)
      enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                   ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    ++stats.connections;
    Log("connection " + std::to_string(c) + " from " + AddressText(peer->address));
    // Comes last because the room server may send or disconnect from inside this call, and both
    // need the link to be in the map.
    rooms.OnConnected(c);
  }

  void OnReceive(ENetPeer* peer, std::uint8_t channel, const std::uint8_t* data, std::size_t size) {
    const ConnectionId c = IdOf(peer);
    auto it = links.find(c);
    if (c == 0 || it == links.end()) return;
    Link& link = it->second;
    const double now = Now();
    // Charged for each ENet packet, so every frame of a split message counts, and before the frame
    // is read, so a flood is cut off ahead of any decoding.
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
    // The room server may have disconnected this client during the call, which erases the link.
    // Drop looks the id up again, and link must not be used after this point.
    if (!rooms.OnReceived(c, message.data(), message.size()))
      Drop(c, CloseReason::Garbage, "sent garbage (a message that does not decode)");
  }

  void OnDisconnect(ENetPeer* peer, enet_uint32 data) {
    const ConnectionId c = IdOf(peer);
    auto it = links.find(c);
    if (c == 0 || it == links.end()) return;
    Log(Name(c, it->second) + " closed" + (data != 0 ? std::string(": ") + CloseReasonText(data) : ""));
    peer->data = nullptr;
    links.erase(it);
    rooms.OnDisconnected(c);
  }

  void Handle(ENetEvent& ev) {
    // Set before the event is handled, so what the room server does in response uses the current
    // time.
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
    // The room server has returned by now, so the drops that Send put aside can be carried out
    // without changing links under a running broadcast.
    DropDeferred();
  }

  void DropDeferred() {
    // Telling the room server about one departure can make it send to others and defer more of
    // them, so this runs until the queue is empty. Each entry is moved out before it is acted on.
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
      peer->data = nullptr;
      links.erase(it);
      rooms.OnDisconnected(d.connection);
      // The other end is already out of reach, so the slot is freed without sending a disconnect.
      enet_peer_reset(peer);
    }
  }

  // Hands waiting frames to ENet as the receivers' windows open.
  void PaceAll() {
    for (auto& [c, link] : links) {
      // A failure is only noted here; erasing the link would invalidate the iterator of this loop.
      // DropDeferred does the removal afterwards.
      if (!link.outbox.empty() && !link.outbox.Pace(link.peer, options.limits.sendWindowBytes))
        deferred.push_back(Refusal(c, link));
    }
    DropDeferred();
  }

  void CloseAll() {
    if (!host) return;
    // The map is emptied first, so anything the room server sends while it hears of the departures
    // finds no link and is ignored.
    auto all = std::move(links);
    links.clear();
    for (auto& [c, link] : all) {
      link.peer->data = nullptr;
      enet_peer_disconnect_now(link.peer, static_cast<enet_uint32>(CloseReason::ShuttingDown));
      rooms.OnDisconnected(c);
    }
    enet_host_destroy(host);
    host = nullptr;
  }

  EnetServerOptions options;
  RoomServer rooms;
  std::chrono::steady_clock::time_point started;
  ENetHost* host = nullptr;
  std::unordered_map<ConnectionId, Link> links;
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

// Returns false with the reason in error, and leaves a server that is already listening untouched.
// Unlike the client, a host name is resolved on the calling thread, so Start can block on the
// lookup.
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
  // ENet refuses to create a host with more peers than its protocol can number, so larger settings
  // are cut down; zero or less becomes 1.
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
  return true;
}

std::uint16_t EnetServer::port() const {
  // Read from the host and not from the options; 0 means the server is not running.
  return impl_->host ? impl_->host->address.port : 0;
}

std::string EnetServer::address() const {
  return impl_->host ? AddressText(impl_->host->address) : std::string();
}

bool EnetServer::running() const {
  return impl_->host != nullptr;
}

void EnetServer::Service(int timeoutMs) {
  Impl& m = *impl_;
  if (!m.host) return;
  ENetEvent ev;
  // Only this first call may wait, for up to timeoutMs; a negative value counts as 0. The loop
  // then takes events that are already queued, without reading the socket again.
  int r = enet_host_service(m.host, &ev, static_cast<enet_uint32>(std::max(0, timeoutMs)));
  for (int handled = 0; r > 0;) {
    m.Handle(ev);
    if (++handled >= kMaxEventsPerService) break;
    r = enet_host_check_events(m.host, &ev);
  }
  if (r < 0) m.Log("network error while serving");
  // Runs even when no event came, so messages the room server produced between calls go out, and
  // the flush then sends them without waiting for the next Service.
  m.PaceAll();
  enet_host_flush(m.host);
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
