// Why one end of the UDP link ended a connection; travels as ENet's disconnect data, so the other end
// can log it.
#pragma once

#include <cstdint>

namespace net::udp {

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
// A short text for logs; "unknown reason" for a number no end sends.
const char* CloseReasonText(std::uint32_t reason);

}  // namespace net::udp
