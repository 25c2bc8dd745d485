// Whole clients on the harness reaching an ENet room server over loopback UDP, all driven from the test
// thread: each pump services the server, steps every client one frame and runs the extra pumps (raw
// ENet peers playing misbehaving clients). Waits are bounded by the wall clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/udp/EnetServer.h"
#include "tests/platform/net/NetWorld.h"

namespace nettest {

class UdpWorld {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  static net::EnetServerOptions LoopbackOptions() {
    net::EnetServerOptions o;
    o.port = 0;  // any free port
    return o;
  }

  explicit UdpWorld(net::EnetServerOptions options = LoopbackOptions()) : server(std::move(options)) {
    std::string error;
    EXPECT_TRUE(server.Start(error)) << error;
    address = "127.0.0.1:" + std::to_string(server.port());
  }

  int AddClient(const std::string& nickname) {
    return h.AddClient({}, [this, nickname](Engine& e) {
      EXPECT_TRUE(Net::SetServerAddress(address));
      Net::SetNickname(nickname);
      RegisterTemplates(e);
      e.CreateGameObject("Listener")->AddComponent<Listener>();
    });
  }

  void Pump() {
    server.Service(0);
    h.StepAll(kFrame);
    for (auto& p : pumps) p();
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // let the datagrams of this round land
  }

  // Pumps until `pred` holds; fails the test after `seconds` of wall-clock time.
  bool Until(const std::function<bool()>& pred, double seconds = 10.0, const char* what = "condition") {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (pred()) return true;
      Pump();
    }
    if (pred()) return true;
    ADD_FAILURE() << what << " not reached in " << seconds << " s";
    return false;
  }

  void Do(int client, const std::function<void()>& fn) {
    h.Run(client, [&](Engine&) { fn(); });
  }
  template <class T>
  T Get(int client, const std::function<T()>& fn) {
    T out{};
    h.Run(client, [&](Engine&) { out = fn(); });
    return out;
  }
  bool UntilOn(int client, const std::function<bool()>& pred, const char* what = "condition") {
    return Until([&] { return Get<bool>(client, pred); }, 10.0, what);
  }
  bool Saw(int client, const std::string& line) {
    return Get<bool>(client, [&] {
      const auto& seen = engine::FindObjectOfType<Listener>()->seen;
      return std::find(seen.begin(), seen.end(), line) != seen.end();
    });
  }

  void Create(int client, const std::string& room, const net::RoomOptions& options = {},
              const net::Properties& props = {}) {
    Do(client, [] { Net::Connect("1.0"); });
    UntilOn(
        client, [] { return Net::InLobby(); }, "lobby");
    Do(client, [&] { Net::CreateRoom(room, options, props); });
    UntilOn(
        client, [] { return Net::InRoom(); }, "room created");
  }
  void Join(int client, const std::string& room) {
    Do(client, [] { Net::Connect("1.0"); });
    UntilOn(
        client, [] { return Net::InLobby(); }, "lobby");
    Do(client, [&] { Net::JoinRoom(room); });
    UntilOn(
        client, [] { return Net::InRoom(); }, "room joined");
  }

  net::EnetServer server;
  std::string address;
  engine::ClientHarness h;
  std::vector<std::function<void()>> pumps;
};

}  // namespace nettest
