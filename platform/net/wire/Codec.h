// The wire codec of the room service: Message <-> bytes, independent of any transport.
//
// Layout: one tag byte (1 + the message's index in Message), then its fields in declaration order,
// little-endian; strings and lists carry a 16- or 32-bit count first. Callers may rely on:
// - Decode never allocates for a length or count before checking it against its bound (Messages.h)
//   and against the bytes that are left, never reads past the input, and rejects trailing bytes,
//   unknown tags, tags of the other direction, non-0/1 bools, invalid UTF-8 and non-finite floats.
//   A rejection names its reason; the caller logs it and drops the message, nothing else changes.
// - Encode checks the same bounds, so what it produces always decodes; a message that breaks a bound
//   gives no bytes and a reason.
// - Decode(Encode(m)) == m for every message Encode accepts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/wire/Messages.h"

namespace net {

using Bytes = std::vector<std::uint8_t>;
using SharedBytes = std::shared_ptr<const Bytes>;

struct EncodeResult {
  Bytes bytes;
  std::string error;  // empty when encoding succeeded
  bool ok() const { return error.empty(); }
};

struct DecodeResult {
  std::optional<Message> message;
  std::string error;  // why the input was rejected
  bool ok() const { return message.has_value(); }
};

EncodeResult Encode(const Message& m);
DecodeResult Decode(const std::uint8_t* data, std::size_t size, Direction direction);
inline DecodeResult Decode(const Bytes& b, Direction direction) {
  return Decode(b.data(), b.size(), direction);
}

// The encoded size of a property map, as the server's property budgets count it.
std::size_t EncodedSize(const Properties& props);

// Why the service cannot carry a request to join or create this room (empty when it can): the wire's
// bounds on names, key lists and properties, and the room property budget. Code that checks a room
// request before making it asks here rather than repeating the bounds.
std::string RoomRequestProblem(const std::string& roomName, const RoomOptions& options = {},
                               const Properties& props = {});

}  // namespace net
