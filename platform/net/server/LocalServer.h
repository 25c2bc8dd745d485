// The room server reached in-process: the clients' embedded default and the shared server of the
// multi-client test harness.
//
// Thread-safe: clients on their own threads open connections (NewClientTransport) and send and poll
// through them; every call takes one lock, so the server runs on one thread at a time. Callers may rely
// on:
// - A message a client sends is handled by the server at once; what the server sends back waits in
//   the receiving client's inbox until that client polls. Under the harness (one client at a time, a
//   fixed order) every run plays out the same.
// - The server's clock is the clients' real clock: each connection maps its client's real time onto
//   the server's at connect, and the server keeps the latest of those readings. Clients stepped alike
//   read the same network time.
// - SetAcceptingConnections(false) makes new connections hang (never greeted), for connect-failed
//   tests.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/net/server/RoomServer.h"
#include "platform/net/wire/Transport.h"

namespace net {

class LocalServer {
 public:
  LocalServer();
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // A new client end; the connection opens on its Open().
  std::unique_ptr<ClientTransport> NewClientTransport();

  void SetAcceptingConnections(bool accept);
  // Runs `fn` with the server under the lock (inspection in tests and tools).
  void WithServer(const std::function<void(RoomServer&)>& fn);
  bool LogContains(const std::string& fragment);

  // The process-wide server that clients use when nothing else is configured.
  static LocalServer& Default();

 private:
  class Hub;
  class Endpoint;
  std::shared_ptr<Hub> hub_;  // shared with the endpoints, so a client may outlive its server
};

}  // namespace net
