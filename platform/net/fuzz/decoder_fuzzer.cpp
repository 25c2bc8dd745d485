// Feeds arbitrary bytes to the wire decoder of both directions. Whatever it accepts must encode again
// and decode to the same message; nothing may crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/wire/Codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (net::Direction dir : {net::Direction::ToServer, net::Direction::ToClient}) {
    net::DecodeResult d = net::Decode(data, size, dir);
    if (!d.ok()) continue;
    net::EncodeResult e = net::Encode(*d.message);
    if (!e.ok()) std::abort();  // accepted input must be encodable
    net::DecodeResult again = net::Decode(e.bytes, dir);
    if (!again.ok() || !(*again.message == *d.message)) std::abort();
  }
  return 0;
}
