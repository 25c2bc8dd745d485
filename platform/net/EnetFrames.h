// How codec messages ride in ENet packets: channels, frames and the limits of both ends of the UDP link.
//
// ENet hosts here accept no packet larger than a few kilobytes (its default is 32 MiB, allocated as
// soon as the first fragment of a packet announces that size). A message larger than one packet is
// cut into frames on the reliable channel and put back together by FrameReader, which grows its buffer
// only with bytes that actually arrived and never beyond the receiving end's message limit.
//
// Frame layout: one kind byte, then payload bytes (never empty).
// - Whole: a complete message, on either channel.
// - Part: the start or the middle of a message; more of it follows on the reliable channel.
// - Last: the end of the message begun by Part frames.
// The reliable channel is ordered, so the frames of one message arrive back to back. The unreliable
// channel carries Whole frames only; an unreliable message too large for one packet goes reliably.
//
// ENet drops, unacknowledged, whatever arrives while a peer already holds waitingBytes, and resends it
// with a doubling delay; a burst past that limit would stall for seconds. So each end hands reliable
// frames to ENet only while the bytes in flight stay within sendWindowBytes, which leaves room for two
// more packets under the other end's waiting limit; the rest waits in the sender's queue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/Codec.h"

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

enum class FrameKind : std::uint8_t { Whole = 1, Part = 2, Last = 3 };

// Why a side ended a connection; travels as ENet's disconnect data.
enum class CloseReason : std::uint32_t {
  None = 0,
  NotAGameClient = 1,      // wrong connect data
  Garbage = 2,             // a frame or message that does not decode
  Flooding = 3,            // more messages or bytes per second than a client ever needs
  Refused = 4,             // the room server refused the greeting (protocol, region)
  ShuttingDown = 5,        // the server stops
  TooSlow = 6,             // what waited to be sent to it outgrew the queue
  TooManyFromAddress = 7,  // the server's limit of connections from one address is reached
};
const char* CloseReasonText(std::uint32_t reason);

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

// Calls emit(kind, data, size) for each frame of `message`, frames of at most `packetBytes` bytes
// (kind byte included). `packetBytes` must be at least 2.
template <class Emit>
void ForEachFrame(const Bytes& message, std::size_t packetBytes, Emit&& emit) {
  const std::size_t room = packetBytes - 1;
  if (message.size() <= room) {
    emit(FrameKind::Whole, message.data(), message.size());
    return;
  }
  for (std::size_t at = 0; at < message.size(); at += room) {
    const std::size_t n = message.size() - at < room ? message.size() - at : room;
    emit(at + n == message.size() ? FrameKind::Last : FrameKind::Part, message.data() + at, n);
  }
}

// Puts messages back together from the frames of one connection, in arrival order.
class FrameReader {
 public:
  explicit FrameReader(std::size_t maxMessageBytes) : max_(maxMessageBytes) {}

  enum class Status { Message, Incomplete, Error };
  // One packet as it arrived on `channel`. Message: `out` holds a whole message. Error: `error` says
  // why; the connection should end, as no well-behaved peer sends such a frame.
  Status Read(std::uint8_t channel, const std::uint8_t* data, std::size_t size, Bytes& out,
              std::string& error);
  std::size_t pendingBytes() const { return partial_.size(); }

 private:
  std::size_t max_;
  Bytes partial_;
  bool open_ = false;  // Part frames have begun a message
};

}  // namespace net::udp
