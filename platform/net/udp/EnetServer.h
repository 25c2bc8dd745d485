// The room server reached over UDP (ENet): one RoomServer behind an ENet host, driven by its owner's
// loop (the room_server executable, benchmarks, tests). Not thread-safe: one thread calls everything.
//
// Callers may rely on:
// - Start binds the address and port (port 0: any free one, then port() tells which); false with a
//   reason when it cannot.
// - Service(timeoutMs) waits up to timeoutMs for traffic. ENet is serviced in passes, one per call at
//   most, a tick (EnetServerOptions::tickMs) apart: a pass takes in what waits in the socket (reading
//   for four ticks at most, so a backlog or a flood cannot hold back the answers), hands every event to
//   the room server, then pushes out all it produced in one flush, so the messages a client gets in one
//   tick share a datagram. A pass that took half a tick or more is followed at once by the next (at
//   most two per tick). Traffic that arrives before its pass waits in the socket's receive buffer
//   (receiveBufferBytes). A call that sees no traffic still runs a pass once the tick is due, for ENet's
//   resends, pings and timeouts. The room server's clock is this object's steady clock.
// - Untrusted input: ENet accepts no packet over LinkLimits::packetBytes and holds at most
//   waitingBytes per peer; connections that do not carry the client's connect data (kConnectMagic) are
//   refused; at most maxClientsPerAddress connections come from one address (one more is answered with the
//   reason and logged). A client is dropped, with a logged line naming it and the reason, when it sends a
//   frame or message that does not decode (no game client ever does) or more packets or bytes per second than
//   the flood guard allows. The room server then handles it as having left, so the others see the player go
//   and play on.
// - Every copy of one message the room server sends to several clients is one ENet packet.
// - Stop (and the destructor) closes every connection at once, telling each client why.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/server/RoomServer.h"
#include "platform/net/udp/LinkLimits.h"

namespace net {

// ENet's limit of peers on one host: some 400 rooms of 10 players, more than one server core holds.
constexpr int kDefaultMaxClients = 4095;

struct EnetServerOptions {
  std::string address = "127.0.0.1";  // "0.0.0.0" listens on every interface
  std::uint16_t port = udp::kDefaultPort;
  int maxClients = kDefaultMaxClients;
  int maxClientsPerAddress = 16;
  // ENet's scans of every peer slot run once per pass: the tick bounds them per second and lets the
  // messages of one tick share datagrams; it adds half a tick to a relay on average.
  int tickMs = 4;
  // What waits between passes; the kernel may grant less (net.core.rmem_max) or, on Linux, double it.
  int receiveBufferBytes = 4 * 1024 * 1024;
  udp::LinkLimits limits = udp::LinkLimits::Server();
  // The flood guard: on average this many packets and bytes per second, in bursts up to the burst
  // figures. A client streaming at the default send rate sends some 20 stream messages and a few calls
  // per second.
  double packetsPerSecond = 200;
  double packetBurst = 400;
  double bytesPerSecond = 64 * 1024;
  double byteBurst = 256 * 1024;
  // ENet's packet throttle: unreliable packets to a client are dropped in proportion as its round trips
  // grow, so a congested link gets fewer stale state streams.
  bool throttleUnreliable = true;
};

class EnetServer {
 public:
  explicit EnetServer(EnetServerOptions options = {});
  ~EnetServer();
  EnetServer(const EnetServer&) = delete;
  EnetServer& operator=(const EnetServer&) = delete;

  bool Start(std::string& error);
  std::uint16_t port() const;
  std::string address() const;     // "host:port" as bound
  int receiveBufferBytes() const;  // as the kernel granted it

  void Service(int timeoutMs);
  void Stop();
  bool running() const;

  RoomServer& rooms();
  int clientCount() const;

  struct Stats {
    std::uint64_t connections = 0;  // accepted
    std::uint64_t refused =
        0;  // wrong connect data, too many from one address, or refused by the room server
    std::uint64_t dropped = 0;  // garbage or flooding
    std::uint64_t passes = 0;   // ENet serviced and flushed
  };
  const Stats& stats() const;

  // Lines about connections and drops, and the room server's own lines, as they happen.
  void setLogListener(std::function<void(const std::string&)> fn);
  bool LogContains(const std::string& fragment) const;  // this object's lines and the room server's

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
