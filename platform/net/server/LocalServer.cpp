/*
 * Runs a RoomServer inside the process and carries bytes between it and its clients by direct
 * calls. An Endpoint hands a client's message to the server on the caller's own thread; answers
 * come back through Hub::Send into that link's inbox, which Poll empties. Hub holds the server,
 * the links and one mutex. Open, Close, Send and Poll take that mutex, so whatever the server
 * calls back into runs with it already held.
 */
#include "platform/net/server/LocalServer.h"

#include <algorithm>

namespace net {

// The state that the server and its client endpoints share, under one lock.
class LocalServer::Hub : public ServerTransport {
 public:
  Hub() : server(*this) {}

  struct Link {
    std::vector<SharedBytes> inbox;
    double offset = 0;  // server time - client real time
    bool lost = false;
  };

  // Called by the server while an endpoint or WithServer holds the mutex. It must not lock again,
  // since std::mutex is not recursive.
  void Send(ConnectionId c, const SharedBytes& bytes, Delivery) override {
    auto it = links.find(c);
    if (it != links.end() && !it->second.lost) it->second.inbox.push_back(bytes);
  }
  void Disconnect(ConnectionId c) override {
    auto it = links.find(c);
    // Only marks the link, so messages already queued still reach the client at its next Poll,
    // which then erases the link.
    if (it != links.end()) it->second.lost = true;
  }

  std::mutex mutex;
  RoomServer server;
  std::unordered_map<ConnectionId, Link> links;
  ConnectionId nextId = 1;
  bool accepting = true;
  bool closed = false;  // the LocalServer object is gone
};

class LocalServer::Endpoint : public ClientTransport {
 public:
  explicit Endpoint(std::shared_ptr<Hub> hub) : hub_(std::move(hub)) {}
  ~Endpoint() override { Close(); }

  bool Open(double localTime) override {
    std::lock_guard<std::mutex> lock(hub_->mutex);
    if (hub_->closed) return false;
    Close_Locked();
    lastLocal_ = localTime;
    if (!hub_->accepting) {
      hanging_ = true;  // nothing answers; the client's connect timeout ends it
      return true;
    }
    id_ = hub_->nextId++;
    Hub::Link link;
    // With the server at 50 s and the client at 20 s the offset is 30; a poll at local time 21
    // then sets the server to 51.
    link.offset = hub_->server.now() - localTime;
    hub_->links.emplace(id_, std::move(link));
    hub_->server.OnConnected(id_);
    return true;
  }

  void Close() override {
    std::lock_guard<std::mutex> lock(hub_->mutex);
    Close_Locked();
  }

  void Send(const SharedBytes& bytes, Delivery) override {
    if (!bytes) return;
    std::lock_guard<std::mutex> lock(hub_->mutex);
    auto it = hub_->links.find(id_);
    // Ids start at 1, so 0 means no open link, as after a hanging Open.
    if (id_ == 0 || it == hub_->links.end() || it->second.lost) return;
    hub_->server.SetTime(lastLocal_ + it->second.offset);
    hub_->server.OnReceived(id_, bytes->data(), bytes->size());
  }

  void Poll(double localTime, std::vector<SharedBytes>& received) override {
    std::lock_guard<std::mutex> lock(hub_->mutex);
    lastLocal_ = localTime;
    auto it = hub_->links.find(id_);
    if (id_ == 0 || it == hub_->links.end()) return;
    hub_->server.SetTime(localTime + it->second.offset);
    for (auto& b : it->second.inbox) received.push_back(std::move(b));
    it->second.inbox.clear();
    if (it->second.lost) {
      lost_ = true;
      hub_->links.erase(it);
      id_ = 0;
    }
  }

  bool lost() const override { return lost_; }
  bool sharedClock() const override { return true; }

 private:
  // Needs the mutex held; Open uses it to drop an earlier link. The server hears of the disconnect
  // only if it did not end the link itself and is still in use.
  void Close_Locked() {
    hanging_ = false;
    if (id_ == 0) return;
    auto it = hub_->links.find(id_);
    if (it != hub_->links.end()) {
      const bool wasLost = it->second.lost;
      hub_->links.erase(it);
      if (!wasLost && !hub_->closed) hub_->server.OnDisconnected(id_);
    }
    id_ = 0;
  }

  std::shared_ptr<Hub> hub_;
  ConnectionId id_ = 0;
  double lastLocal_ = 0;
  bool lost_ = false;
  bool hanging_ = false;
};

LocalServer::LocalServer() : hub_(std::make_shared<Hub>()) {}

// Endpoints keep the Hub alive through their shared_ptr and learn of the end at their next Poll.
// The lock is released before hub_ is destroyed.
LocalServer::~LocalServer() {
  std::lock_guard<std::mutex> lock(hub_->mutex);
  hub_->closed = true;
  for (auto& [id, link] : hub_->links) link.lost = true;
}

std::unique_ptr<ClientTransport> LocalServer::NewClientTransport() {
  return std::make_unique<Endpoint>(hub_);
}

void LocalServer::SetAcceptingConnections(bool accept) {
  std::lock_guard<std::mutex> lock(hub_->mutex);
  hub_->accepting = accept;
}

// `fn` must not call back into this object's locking methods or an endpoint's, as the mutex is
// held throughout.
void LocalServer::WithServer(const std::function<void(RoomServer&)>& fn) {
  std::lock_guard<std::mutex> lock(hub_->mutex);
  fn(hub_->server);
}

bool LocalServer::LogContains(const std::string& fragment) {
  std::lock_guard<std::mutex> lock(hub_->mutex);
  return hub_->server.LogContains(fragment);
}

LocalServer& LocalServer::Default() {
  static LocalServer server;
  return server;
}

}  // namespace net
