// How codec messages ride in ENet packets: frames, and the reader that puts them back together.
//
// A message larger than one packet (LinkLimits::packetBytes) is cut into frames on the reliable
// channel and put back together by FrameReader, which grows its buffer only with bytes that actually
// arrived and never beyond the receiving end's message limit.
//
// Frame layout: one kind byte, then payload bytes (never empty).
// - Whole: a complete message, on either channel.
// - Part: the start or the middle of a message; more of it follows on the reliable channel.
// - Last: the end of the message begun by Part frames.
// The reliable channel is ordered, so the frames of one message arrive back to back. The unreliable
// channel carries Whole frames only; an unreliable message too large for one packet goes reliably.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/udp/LinkLimits.h"
#include "platform/net/wire/Codec.h"

namespace net::udp {

enum class FrameKind : std::uint8_t { Whole = 1, Part = 2, Last = 3 };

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
  Status ReadWhole(std::uint8_t channel, const std::uint8_t* payload, std::size_t n, Bytes& out,
                   std::string& error) const;
  Status ReadPart(FrameKind kind, const std::uint8_t* payload, std::size_t n, Bytes& out, std::string& error);

  std::size_t max_;
  Bytes partial_;
  bool open_ = false;  // Part frames have begun a message
};

}  // namespace net::udp
