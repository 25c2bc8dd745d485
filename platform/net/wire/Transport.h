// The two ends of a connection between a client and the room server, independent of how bytes travel.
//
// The in-process transport (server/LocalServer.h) and the UDP transport (udp/EnetClientTransport.h,
// udp/EnetServer.h) implement them. Callers may rely on:
// - Bytes are whole messages of the codec (Codec.h); a transport never splits or merges them.
// - Reliable messages of one connection arrive in the order sent; unreliable ones may be lost or late,
//   never corrupted into something the codec accepts as another message.
// - Nothing is delivered to a client except from Poll, on the client's own thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/net/wire/Codec.h"

namespace net {

enum class Delivery : std::uint8_t { Reliable, Unreliable };

using ConnectionId = std::uint32_t;

class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  // Starts a connection; false when none can be started at all. `localTime` is the client's real clock.
  virtual bool Open(double localTime) = 0;
  // Ends the connection in order; the server sees the client leave.
  virtual void Close() = 0;
  virtual void Send(const SharedBytes& bytes, Delivery delivery) = 0;
  // Hands over what arrived since the last poll, in order.
  virtual void Poll(double localTime, std::vector<SharedBytes>& received) = 0;
  // Pushes out what was sent since the last poll instead of leaving it for the next one (the service
  // calls it at the end of each frame). In-process there is nothing to push.
  virtual void Flush() {}
  // True once the connection has broken without Close (server gone, network lost).
  virtual bool lost() const = 0;
  // True when client and server read one clock (in-process): the server's time needs no latency
  // correction.
  virtual bool sharedClock() const { return false; }
};

// What the room server uses to reach its connections.
class ServerTransport {
 public:
  virtual ~ServerTransport() = default;
  virtual void Send(ConnectionId connection, const SharedBytes& bytes, Delivery delivery) = 0;
  // Drops a connection; the server has already forgotten it.
  virtual void Disconnect(ConnectionId connection) = 0;
};

}  // namespace net
