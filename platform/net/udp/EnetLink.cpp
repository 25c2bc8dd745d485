#include "platform/net/udp/EnetLink.h"

#include <cstring>

#include "platform/net/udp/FrameReader.h"

namespace net::udp {

namespace {
// One frame in a packet of its own: the kind byte, then the payload.
ENetPacket* FramePacket(FrameKind kind, const std::uint8_t* data, std::size_t n, enet_uint32 flags) {
  ENetPacket* p = enet_packet_create(nullptr, n + 1, flags);
  if (!p) return nullptr;
  p->data[0] = static_cast<enet_uint8>(kind);
  std::memcpy(p->data + 1, data, n);
  return p;
}
}  // namespace

void ConfigureHost(ENetHost* host, const LinkLimits& l) {
  host->maximumPacketSize = l.packetBytes;
  host->maximumWaitingData = l.waitingBytes;
  host->checksum = enet_crc32;
}

std::string AddressText(const ENetAddress& a) {
  char ip[64];
  if (enet_address_get_host_ip(&a, ip, sizeof ip) != 0) std::strcpy(ip, "?");
  return std::string(ip) + ':' + std::to_string(a.port);
}

bool LiteralAddress(const std::string& host, std::uint16_t port, ENetAddress& out) {
  out.port = port;
  return enet_address_set_host_ip(&out, host.c_str()) == 0;
}

SendResult SendMessage(ENetPeer* peer, bool connected, Outbox& outbox, const Bytes& message, Delivery d,
                       const LinkLimits& l) {
  if (message.empty() || message.size() > l.sendMessageBytes) return SendResult::TooLarge;
  if (d == Delivery::Unreliable && message.size() + 1 <= l.packetBytes) {
    if (!connected) return SendResult::Sent;  // a state stream that would be stale anyway
    ENetPacket* p =
        FramePacket(FrameKind::Whole, message.data(), message.size(), ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (!p) return SendResult::Refused;
    if (enet_peer_send(peer, kUnreliableChannel, p) < 0) {
      enet_packet_destroy(p);
      return SendResult::Refused;
    }
    return SendResult::Sent;
  }
  if (outbox.queuedBytes() + message.size() > l.maxQueuedBytes) return SendResult::Backlogged;
  bool ok = true;
  ForEachFrame(message, l.packetBytes, [&](FrameKind kind, const std::uint8_t* data, std::size_t n) {
    ENetPacket* p = ok ? FramePacket(kind, data, n, ENET_PACKET_FLAG_RELIABLE) : nullptr;
    if (!p) {
      ok = false;
      return;
    }
    outbox.Push(p);
  });
  if (!ok) return SendResult::Refused;
  if (connected && !outbox.Pace(peer, l.sendWindowBytes)) return SendResult::Refused;
  return SendResult::Sent;
}

}  // namespace net::udp
