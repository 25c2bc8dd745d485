// The UDP link's channels and limits, the same at both ends: what each end lets ENet accept and hold,
// how much it keeps in flight, and the largest message either side sends.
//
// ENet hosts here accept no packet larger than a few kilobytes (its default is 32 MiB, allocated as
// soon as the first fragment of a packet announces that size); larger messages travel as frames
// (FrameReader.h). ENet drops, unacknowledged, whatever arrives while a peer already holds
// waitingBytes, and resends it with a doubling delay; a burst past that limit would stall for seconds.
// So each end hands reliable frames to ENet only while the bytes in flight stay within
// sendWindowBytes, which leaves room for two more packets under the other end's waiting limit; the
// rest waits in the sender's queue (Outbox.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/net/wire/Messages.h"

namespace net::udp {

constexpr std::uint8_t kReliableChannel = 0;    // calls, properties, rooms: one ordered channel
constexpr std::uint8_t kUnreliableChannel = 1;  // state streams, sequenced: late ones are dropped
constexpr std::uint8_t kChannelCount = 2;

// Sent as ENet's connect data, so anything but a game client is refused before it costs a connection.
constexpr std::uint32_t kConnectMagic = 0x54525631;  // "TRV1"

constexpr std::uint16_t kDefaultPort = 27350;

// The largest message a client may send: room creation and property batches stay inside the room
// property budget; twice that leaves room for the rest of a message.
constexpr std::size_t kMaxClientMessageBytes = 2 * limits::kRoomPropertyBudget;

constexpr std::size_t kPacketBytes = 4096;
constexpr std::size_t kServerWaitingBytes = 16 * 1024;
// A whole room state (up to the room and player budgets) reaches a joining client at once; a larger
// window lets it through in a few round trips.
constexpr std::size_t kClientWaitingBytes = 64 * 1024;

// Frames waiting for the send window; past this the connection cannot keep up and ends.
constexpr std::size_t kMaxQueuedBytes = 4 * limits::kMaxMessageBytes;
// A late joiner's room state and the room's whole cache wait in its queue together; they stay far
// from the limit, so no joiner is dropped for the size of what a room holds.
static_assert(3 * (limits::kMaxMessageBytes + limits::kRoomCacheBudget) < kMaxQueuedBytes);

struct LinkLimits {
  std::size_t packetBytes = kPacketBytes;  // ENet's maximumPacketSize: frames never exceed it
  std::size_t waitingBytes = 0;            // ENet's maximumWaitingData for each peer of this end
  std::size_t sendWindowBytes = 0;         // reliable bytes in flight towards the other end
  std::size_t receiveMessageBytes = 0;     // largest message this end puts back together
  std::size_t sendMessageBytes = 0;        // largest message this end sends (the other end's limit)
  std::uint32_t peerTimeoutMs = 10000;     // an unanswered peer is dropped after this long
  std::size_t maxQueuedBytes = kMaxQueuedBytes;

  static LinkLimits Client();
  static LinkLimits Server();
};

}  // namespace net::udp
