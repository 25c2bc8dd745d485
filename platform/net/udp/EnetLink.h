// What both ends of the UDP link do with ENet alike: a host's limits and checksum, addresses as text,
// and sending one codec message as frames, so a client's large message is framed exactly as the
// server's.
//
// Internal to the UDP carriage (it names ENet's types).
#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/udp/LinkLimits.h"
#include "platform/net/udp/Outbox.h"
#include "platform/net/wire/Transport.h"

namespace net::udp {

// So a flood cannot keep one service call from returning.
constexpr int kMaxEventsPerService = 4096;

// ENet's CRC32 over a datagram: the same value as ENet's own enet_crc32, so either end may use either,
// in a fraction of its time.
enet_uint32 DatagramChecksum(const ENetBuffer* buffers, std::size_t bufferCount);

// Applies this end's packet and waiting limits and the checksum.
void ConfigureHost(ENetHost* host, const LinkLimits& limits);
// "a.b.c.d:port".
std::string AddressText(const ENetAddress& a);
// An IPv4 literal; false for names that need a lookup.
bool LiteralAddress(const std::string& host, std::uint16_t port, ENetAddress& out);

// The frames of one message as ENet packets, made once and sent to every peer the message goes to:
// ENet counts the peers holding a packet, so a room's copies share one. Holds a reference of its own
// until Release (or the next message), so no holder's end frees the packets while they may still be
// sent to others.
class SharedFrames {
 public:
  SharedFrames() = default;
  SharedFrames(const SharedFrames&) = delete;
  SharedFrames& operator=(const SharedFrames&) = delete;
  ~SharedFrames() { Release(); }

  // The frames of `message` (a lone Whole frame when `single`), made on the first call for these
  // bytes; empty when ENet could not allocate them.
  const std::vector<ENetPacket*>& For(const SharedBytes& message, bool single, std::size_t packetBytes);
  void Release();

 private:
  SharedBytes message_;
  bool single_ = false;
  std::vector<ENetPacket*> frames_;
};

enum class SendResult { Sent, TooLarge, Backlogged, Refused };

// Sends `message` to `peer` as frames: an unreliable one that fits one frame goes straight out on the
// unreliable channel; everything else joins the outbox and leaves as the window allows. With
// `connected` false, reliable frames only wait and an unreliable message is dropped (it would be stale).
// The packets come from `frames`, so sending the same bytes to several peers makes them once.
SendResult SendMessage(ENetPeer* peer, bool connected, Outbox& outbox, SharedFrames& frames,
                       const SharedBytes& message, Delivery d, const LinkLimits& limits);

}  // namespace net::udp
