// Several whole clients on the harness, one in-process room server, and a networked test component.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ClientHarness.h"
#include "platform/net/Net.h"
#include "platform/net/NetBehaviour.h"
#include "platform/net/NetTransformSync.h"
#include "platform/net/NetView.h"
#include "platform/net/client/NetService.h"

namespace nettest {

using engine::Engine;
using net::Net;

// Records every remote call and stream it receives as text, with the sender's stamp.
class Probe : public net::NetBehaviour {
  NET_RPC_METHODS(Probe, net::NetBehaviour) {
    t.Add("Ping", &Probe::Ping);
    t.Add("Damage", &Probe::Damage);
    t.Add("Say", &Probe::Say);
  }

 public:
  std::vector<std::string> calls;
  int streamed = -1;      // last value read from the stream
  double streamTime = 0;  // its send time
  int toWrite = 0;        // what the controller writes
  int streamReads = 0;

  void Ping(const net::RpcInfo& info) {
    calls.push_back("Ping from " + std::to_string(info.sender.actorNumber()) +
                    (info.senderWasMaster ? " (master)" : ""));
  }
  void Damage(std::vector<std::int32_t> values, std::int32_t killer, engine::Vec3 from,
              const net::RpcInfo& info) {
    calls.push_back("Damage " + std::to_string(values.size()) + " " + std::to_string(values[0]) + " by " +
                    std::to_string(killer) + " at " + std::to_string(static_cast<int>(from.x)) + " sent by " +
                    std::to_string(info.sender.actorNumber()));
  }
  void Say(std::string text) { calls.push_back("Say " + text); }

  void OnSerializeView(net::NetStream& s, const net::StreamInfo& info) override {
    if (s.isWriting()) {
      s.SendNext(toWrite);
    } else {
      s.Serialize(streamed);
      streamTime = info.sentTime;
      ++streamReads;
    }
  }
};

// Records the room service's callbacks of one client.
class Listener : public net::NetCallbacks {
 public:
  std::vector<std::string> seen;
  void OnJoinedRoom() override { seen.push_back("joined"); }
  void OnCreatedRoom() override { seen.push_back("created"); }
  void OnLeftRoom() override { seen.push_back("left"); }
  void OnJoinRoomFailed(net::JoinError, const std::string&) override { seen.push_back("joinFailed"); }
  void OnConnectFailed() override { seen.push_back("connectFailed"); }
  void OnDisconnected() override { seen.push_back("disconnected"); }
  void OnConnectionLost() override { seen.push_back("lost"); }
  void OnPlayerEnteredRoom(const net::Player& p) override { seen.push_back("entered " + p.nickname()); }
  void OnPlayerLeftRoom(const net::Player& p) override { seen.push_back("leftroom " + p.nickname()); }
  void OnMasterClientSwitched(const net::Player& p) override {
    seen.push_back("master " + std::to_string(p.actorNumber()));
  }
  void OnRoomPropertiesChanged(const net::PropertyChange& c) override {
    std::string s = "room";
    for (const auto& k : c.keys) s += " " + k;
    seen.push_back(s + " by " + std::to_string(c.sender.actorNumber()));
  }
  void OnPlayerPropertiesChanged(const net::Player& target, const net::PropertyChange& c) override {
    std::string s = "player " + std::to_string(target.actorNumber());
    for (const auto& k : c.keys) s += " " + k;
    seen.push_back(s + " by " + std::to_string(c.sender.actorNumber()));
  }
};

inline void RegisterTemplates(Engine& e) {
  e.RegisterTemplate("Probe", [](Engine& en) {
    engine::GameObject* go = en.CreateGameObject("Probe");
    auto* view = go->AddComponent<net::NetView>();
    view->AddObserved(go->AddComponent<Probe>());
    return go;
  });
  e.RegisterTemplate("Mover", [](Engine& en) {
    engine::GameObject* go = en.CreateGameObject("Mover");
    auto* view = go->AddComponent<net::NetView>();
    auto* sync = go->AddComponent<net::NetTransformSync>();
    sync->smoothing = 0.f;
    view->AddObserved(sync);
    return go;
  });
}

// What the in-process world (below) and the UDP world (UdpWorld.h) share: whole clients on the world's
// harness with the test templates and a Listener, reaching the world's server, driven and read on
// their own threads, and the ways into a room. A World has a harness `h`, sets up how a client
// reaches its server (ReachServer) and runs the clients until a condition holds on one (UntilOn).
template <class World>
class ClientWorld {
 public:
  int AddClient(const std::string& nickname) {
    return self().h.AddClient({}, [this, nickname](Engine& e) {
      self().ReachServer();
      Net::SetNickname(nickname);
      RegisterTemplates(e);
      e.CreateGameObject("Listener")->AddComponent<Listener>();
    });
  }

  void Do(int client, const std::function<void()>& fn) {
    self().h.Run(client, [&](Engine&) { fn(); });
  }
  template <class T>
  T Get(int client, const std::function<T()>& fn) {
    T out{};
    self().h.Run(client, [&](Engine&) { out = fn(); });
    return out;
  }

  void Connect(int client, const std::string& version = "1.0") {
    Do(client, [&] { Net::Connect(version); });
    self().UntilOn(
        client, [] { return Net::InLobby(); }, "lobby");
  }
  void Create(int client, const std::string& room, const net::RoomOptions& options = {},
              const net::Properties& props = {}) {
    Connect(client);
    Do(client, [&] { Net::CreateRoom(room, options, props); });
    self().UntilOn(
        client, [] { return Net::InRoom(); }, "room created");
  }
  void Join(int client, const std::string& room) {
    Connect(client);
    Do(client, [&] { Net::JoinRoom(room); });
    self().UntilOn(
        client, [] { return Net::InRoom(); }, "room joined");
  }
  // A room "R" of `n` clients named ann, bob, cat, dan (actors 1 up); the first created it.
  std::vector<int> Room(int n) {
    static const char* const names[] = {"ann", "bob", "cat", "dan"};
    std::vector<int> c;
    for (int i = 0; i < n; ++i) c.push_back(AddClient(names[i]));
    Create(c[0], "R");
    for (int i = 1; i < n; ++i) Join(c[i], "R");
    return c;
  }

  std::vector<std::string> Seen(int client) {
    return Get<std::vector<std::string>>(client, [] { return engine::FindObjectOfType<Listener>()->seen; });
  }
  bool Saw(int client, const std::string& line) {
    const auto seen = Seen(client);
    return std::find(seen.begin(), seen.end(), line) != seen.end();
  }
  void ClearSeen(int client) {
    Do(client, [] { engine::FindObjectOfType<Listener>()->seen.clear(); });
  }
  std::vector<std::string> Calls(int client) {
    return Get<std::vector<std::string>>(client, [] {
      auto* p = engine::FindObjectOfType<Probe>();
      return p ? p->calls : std::vector<std::string>{"<no probe>"};
    });
  }
  bool Logged(int client, const std::string& fragment) {
    return Get<bool>(client, [&] { return Engine::Current().log().Contains(fragment); });
  }

 private:
  World& self() { return static_cast<World&>(*this); }
};

// Clients stepped frame by frame on the harness's shared in-process server.
class NetWorld : public ClientWorld<NetWorld> {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  NetWorld() : server(h.Shared<net::LocalServer>()) {}

  void ReachServer() { Net::UseServer(server); }
  void Step(int frames = 1) { h.StepAll(kFrame, frames); }

  // Steps every client until `pred` holds on `client`; fails the test after `maxFrames`.
  void StepUntil(int client, const std::function<bool()>& pred, int maxFrames = 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (Get<bool>(client, pred)) return;
      Step();
    }
    ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
  }
  void UntilOn(int client, const std::function<bool()>& pred, const char* /*what*/) {
    StepUntil(client, pred);
  }

  engine::ClientHarness h;
  net::LocalServer& server;
};

}  // namespace nettest
