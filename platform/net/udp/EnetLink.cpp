#include "platform/net/udp/EnetLink.h"

#include <zlib.h>

#include <cstring>

#include "platform/net/udp/FrameReader.h"

namespace net::udp {

enet_uint32 DatagramChecksum(const ENetBuffer* buffers, std::size_t bufferCount) {
  uLong crc = crc32(0L, Z_NULL, 0);
  for (std::size_t i = 0; i < bufferCount; ++i)
    crc = crc32_z(crc, static_cast<const Bytef*>(buffers[i].data), buffers[i].dataLength);
  // ENet puts its checksum on the wire in network order.
  return ENET_HOST_TO_NET_32(static_cast<enet_uint32>(crc));
}

void ConfigureHost(ENetHost* host, const LinkLimits& l) {
  host->maximumPacketSize = l.packetBytes;
  host->maximumWaitingData = l.waitingBytes;
  host->checksum = DatagramChecksum;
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

const std::vector<ENetPacket*>& SharedFrames::For(const SharedBytes& message, bool single,
                                                  std::size_t packetBytes) {
  if (message == message_ && single == single_) return frames_;
  Release();
  message_ = message;
  single_ = single;
  const enet_uint32 flags = single ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_RELIABLE;
  bool ok = true;
  auto frame = [&](FrameKind kind, const std::uint8_t* data, std::size_t n) {
    ENetPacket* p = ok ? enet_packet_create(nullptr, n + 1, flags) : nullptr;
    if (!p) {
      ok = false;
      return;
    }
    p->data[0] = static_cast<enet_uint8>(kind);
    std::memcpy(p->data + 1, data, n);
    HoldPacket(p);
    frames_.push_back(p);
  };
  if (single) {
    frame(FrameKind::Whole, message->data(), message->size());
  } else {
    ForEachFrame(*message, packetBytes, frame);
  }
  if (!ok) Release();
  return frames_;
}

void SharedFrames::Release() {
  for (ENetPacket* p : frames_) LetGoPacket(p);
  frames_.clear();
  message_.reset();
}

SendResult SendMessage(ENetPeer* peer, bool connected, Outbox& outbox, SharedFrames& frames,
                       const SharedBytes& message, Delivery d, const LinkLimits& l) {
  if (!message || message->empty() || message->size() > l.sendMessageBytes) return SendResult::TooLarge;
  const bool single = d == Delivery::Unreliable && message->size() + 1 <= l.packetBytes;
  if (single && !connected) return SendResult::Sent;  // a state stream that would be stale anyway
  if (!single && outbox.queuedBytes() + message->size() > l.maxQueuedBytes) return SendResult::Backlogged;
  const std::vector<ENetPacket*>& packets = frames.For(message, single, l.packetBytes);
  if (packets.empty()) return SendResult::Refused;
  if (single) {
    return enet_peer_send(peer, kUnreliableChannel, packets.front()) == 0 ? SendResult::Sent
                                                                          : SendResult::Refused;
  }
  for (ENetPacket* p : packets) outbox.Push(p);
  if (connected && !outbox.Pace(peer, l.sendWindowBytes)) return SendResult::Refused;
  return SendResult::Sent;
}

}  // namespace net::udp
