/*
 * Runs the client's single UDP connection. Open creates the socket and dials a literal address at
 * once, or starts a name lookup that a later Poll picks up and dials. Send turns messages into
 * frames that wait in the outbox until the handshake is done. Poll takes ENet's events and then
 * paces the outbox out, while Flush sends without reading. A failure that ends the connection goes
 * through Lose, which drops the socket and sets lost_; after that Send, Poll and Flush do nothing
 * until Open is called again.
 */
#include "platform/net/udp/EnetClientTransport.h"

#include <enet/enet.h>

#include <mutex>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/net/udp/CloseReason.h"
#include "platform/net/udp/EnetLink.h"
#include "platform/net/udp/EnetSetup.h"
#include "platform/net/udp/FrameReader.h"

namespace net {

using engine::Debug;
using namespace udp;

namespace {
// A host-name lookup on a worker thread; the thread owns its share, so a transport that goes away
// before the answer simply never reads it.
struct Lookup {
  // Guards the three fields below, which the worker writes and Poll reads.
  std::mutex mutex;
  bool done = false;
  bool ok = false;
  ENetAddress address{};
};
}  // namespace

struct EnetClientTransport::Impl {
  Impl(ServerAddress a, LinkLimits l) : address(std::move(a)), limits(l), reader(l.receiveMessageBytes) {}

  ServerAddress address;
  LinkLimits limits;
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  // Not the same as having a peer: the peer exists from the dial on, this turns true with ENet's
  // connect event.
  bool connected = false;
  std::shared_ptr<Lookup> lookup;
  Outbox outbox;  // also holds what is sent before ENet has connected
  FrameReader reader;

  void Dial(const ENetAddress& a) {
    peer = enet_host_connect(host, &a, kChannelCount, kConnectMagic);
    // Minimum and maximum are equal, so the link is given up after peerTimeoutMs without an
    // acknowledgement, whatever the round-trip time. The 0 keeps ENet's default retry limit.
    if (peer) enet_peer_timeout(peer, 0, limits.peerTimeoutMs, limits.peerTimeoutMs);
  }
  // Dials once a host-name lookup has answered: false while it runs, and false with `lost` set when
  // the name does not resolve or the dial fails.
  bool DialLookedUp(std::string& lost);
  // Takes what ENet has for this poll: the handshake, frames put back into messages, the end of the
  // connection. False, with `lost` saying why, once the connection has ended.
  bool TakeEvents(std::vector<SharedBytes>& received, std::string& lost);
  void Reset() {
    outbox.Clear();
    if (host) enet_host_destroy(host);  // resets its peers without a word
    host = nullptr;
    peer = nullptr;
    connected = false;
    // This gives up just our share; a worker still running finishes on its own.
    lookup.reset();
    // A fresh reader, so half a message from the old link is never joined to frames of the next.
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
  Close();
  lost_ = false;
  if (!detail::EnsureEnet()) {
    Debug::LogError("net: ENet could not be initialised");
    return false;
  }
  Impl& m = *impl_;
  // No address to listen on, one peer, and no bandwidth limit in either direction.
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
  // The thread captures copies and its share of the lookup, never the transport, which may be gone
  // by the time it ends. The slow lookup runs before the lock is taken, so Poll does not wait on
  // it.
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
    // This sends the notice at once and raises no event here, so the host can be destroyed right
    // after. While a name is still being looked up there is no peer and nothing to say.
    enet_peer_disconnect_now(m.peer, static_cast<enet_uint32>(CloseReason::None));
  }
  m.Reset();
}

void EnetClientTransport::Lose(const std::string& why) {
  Debug::LogWarning("net: " + why);
  impl_->Reset();
  lost_ = true;
}

void EnetClientTransport::Send(const SharedBytes& bytes, Delivery delivery) {
  Impl& m = *impl_;
  // The host exists from Open on, so messages sent during the name lookup pass this test and wait
  // in the outbox.
  if (!bytes || !m.host || lost_) return;
  SharedFrames frames;  // one peer: the frames are the outbox's or ENet's once sent
  switch (SendMessage(m.peer, m.connected, m.outbox, frames, bytes, delivery, m.limits)) {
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
  std::string lost;
  // False with an empty text means the lookup is still running. Once the dial succeeds, the same
  // poll goes on to the events.
  if (m.lookup && !m.DialLookedUp(lost)) {
    if (!lost.empty()) Lose(lost);
    return;
  }
  // Messages completed before the connection ended stay in received, so the caller still gets
  // them.
  if (!m.TakeEvents(received, lost)) return Lose(lost);
  if (m.connected && !m.outbox.Pace(m.peer, m.limits.sendWindowBytes)) Lose("ENet refused a message");
}

bool EnetClientTransport::Impl::DialLookedUp(std::string& lost) {
  ENetAddress a{};
  {
    std::lock_guard<std::mutex> lock(lookup->mutex);
    if (!lookup->done) return false;
    if (!lookup->ok) {
      lookup.reset();
      lost = "cannot resolve the server name '" + address.host + "'";
      return false;
    }
    a = lookup->address;
  }
  lookup.reset();
  Dial(a);
  if (!peer) lost = "cannot dial " + address.ToString();
  return peer != nullptr;
}

bool EnetClientTransport::Impl::TakeEvents(std::vector<SharedBytes>& received, std::string& lost) {
  ENetEvent ev;
  int r = 0;
  // The budget keeps a busy link from holding the caller in one poll; what is left over waits for
  // the next. The timeout of 0 makes the service call return at once.
  for (int budget = kMaxEventsPerService; budget > 0 && (r = enet_host_service(host, &ev, 0)) > 0; --budget) {
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT: connected = true; break;
      case ENET_EVENT_TYPE_RECEIVE: {
        Bytes message;
        std::string error;
        const auto status = reader.Read(ev.channelID, ev.packet->data, ev.packet->dataLength, message, error);
        // A received packet is ours to destroy. Doing it before the status is looked at covers the
        // error return as well.
        enet_packet_destroy(ev.packet);
        if (status == FrameReader::Status::Error) {
          enet_peer_disconnect_now(peer, static_cast<enet_uint32>(CloseReason::Garbage));
          lost = "the server sent garbage (" + error + ")";
          return false;
        }
        // Any other status here means that the message still lacks frames.
        if (status == FrameReader::Status::Message)
          received.push_back(std::make_shared<const Bytes>(std::move(message)));
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
        // ENet has already reset this peer, so Close must not try to disconnect it again.
        peer = nullptr;
        if (!connected) {
          lost = "no answer from the server at " + address.ToString();
        } else if (ev.data != 0) {
          // Nonzero data is the reason the server gave. A timeout brings 0, which ends in the
          // general text below.
          lost = std::string("the server closed the connection: ") + CloseReasonText(ev.data);
        } else {
          lost = "the connection to the server was lost";
        }
        return false;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  if (r < 0) lost = "network error on the connection to " + address.ToString();
  return r >= 0;
}

void EnetClientTransport::Flush() {
  Impl& m = *impl_;
  // Before the handshake the queued frames stay in the outbox, and Poll sends them once connected.
  if (!m.host || !m.connected) return;
  if (!m.outbox.Pace(m.peer, m.limits.sendWindowBytes)) return Lose("ENet refused a message");
  enet_host_flush(m.host);
}

}  // namespace net
