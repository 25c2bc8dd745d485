/*
 * Turns the number that came with a disconnect into a short text for logs; the number arrives from
 * the other end and may match no enumerator, so the switch falls out to a general answer.
 */
#include "platform/net/udp/CloseReason.h"

namespace net::udp {

const char* CloseReasonText(std::uint32_t reason) {
  switch (static_cast<CloseReason>(reason)) {
    case CloseReason::None: return "closed";
    case CloseReason::NotAGameClient: return "not a game client";
    case CloseReason::Garbage: return "sent garbage";
    case CloseReason::Flooding: return "flooding";
    case CloseReason::Refused: return "refused by the room server";
    case CloseReason::ShuttingDown: return "the server is shutting down";
    case CloseReason::TooSlow: return "too slow";
    case CloseReason::TooManyFromAddress: return "too many connections from this address";
  }
  return "unknown reason";
}

}  // namespace net::udp
