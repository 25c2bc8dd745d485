/*
 * Prepares an ENet host and turns messages into ENet packets. SendMessage checks size and backlog,
 * gets the packets from SharedFrames, then sends an unreliable one directly or pushes reliable
 * ones to the Outbox, which paces them out. SharedFrames keeps the packets of the last message, so
 * sending it to several peers cuts it up once. Both ends need the same checksum, since ENet drops
 * datagrams whose checksum does not match.
 */
#include "platform/net/udp/EnetLink.h"

#include <bit>
#include <cstring>

#include "platform/net/udp/FrameReader.h"

namespace net::udp {

namespace {
// The reflected CRC-32 ENet uses (polynomial 0xEDB88320), eight bytes per step ("slicing by eight"):
// ENet's own takes one byte per step, and most of a datagram's bytes are in its larger buffers.
struct Crc32Tables {
  std::uint32_t t[8][256];
  Crc32Tables() {
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
      // applied without a branch.
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
      t[0][i] = c;
    }
    for (int s = 1; s < 8; ++s) {
      // t[s][i] is the effect of byte i followed by s zero bytes, which lets eight lookups be
      // combined in one step.
      for (std::uint32_t i = 0; i < 256; ++i) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    }
  }
};
const Crc32Tables kCrc;

std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t* p, std::size_t n) {
  const auto& t = kCrc.t;
  // The word step takes the first byte in memory as the lowest, which holds on little-endian
  // machines; others use the byte loop below, with the same result.
  if constexpr (std::endian::native == std::endian::little) {
    for (; n >= 8; p += 8, n -= 8) {
      std::uint32_t lo = 0, hi = 0;
      std::memcpy(&lo, p, 4);
      std::memcpy(&hi, p + 4, 4);
      lo ^= crc;
      // The first byte has seven more behind it in this step, hence t[7]; the last has none and
      // uses t[0].
      crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    }
  }
  // Takes the remainder: 20 bytes make two steps of eight and four rounds here.
  for (; n > 0; ++p, --n) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
  return crc;
}
}  // namespace

enet_uint32 DatagramChecksum(const ENetBuffer* buffers, std::size_t bufferCount) {
  // The running value is carried from buffer to buffer, so the result does not depend on how the
  // datagram is split.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < bufferCount; ++i)
    crc = Crc32(crc, static_cast<const std::uint8_t*>(buffers[i].data), buffers[i].dataLength);
  // ENet puts its checksum on the wire in network order.
  return ENET_HOST_TO_NET_32(~crc);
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
  // Compares the pointer, not the content. After a failure message_ is empty, so the next call
  // tries again.
  if (message == message_ && single == single_) return frames_;
  Release();
  message_ = message;
  single_ = single;
  // The unreliable flag lets ENet split a packet above the MTU without turning it into reliable
  // fragments.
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
  // All frames or none: a message with a frame missing could not be put together again.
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
  // The extra byte is the frame kind. With packetBytes at 1000, an unreliable message of 999 bytes
  // goes as one packet, while one of 1000 takes the reliable path.
  const bool single = d == Delivery::Unreliable && message->size() + 1 <= l.packetBytes;
  if (single && !connected) return SendResult::Sent;  // a state stream that would be stale anyway
  // The whole message is counted before any frame is queued, so a refusal never leaves part of it
  // in the outbox.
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
