// Whole clients on the harness reaching an ENet room server over loopback UDP, all driven from the test
// thread: each pump services the server, steps every client one frame and runs the extra pumps (raw
// ENet peers playing misbehaving clients). Waits are bounded by the wall clock.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/udp/EnetServer.h"
#include "tests/platform/net/NetWorld.h"
#include "tests/platform/net/PumpUntil.h"

namespace nettest {

class UdpWorld : public ClientWorld<UdpWorld> {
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

  void ReachServer() { EXPECT_TRUE(Net::SetServerAddress(address)); }

  void Pump() {
    server.Service(0);
    h.StepAll(kFrame);
    for (auto& p : pumps) p();
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // let the datagrams of this round land
  }

  // Pumps until `pred` holds; fails the test after `seconds` of wall-clock time.
  bool Until(const std::function<bool()>& pred, double seconds = 10.0, const char* what = "condition") {
    return PumpUntil([&] { Pump(); }, pred, seconds, what);
  }
  bool UntilOn(int client, const std::function<bool()>& pred, const char* what = "condition") {
    return Until([&] { return Get<bool>(client, pred); }, 10.0, what);
  }

  net::EnetServer server;
  std::string address;
  engine::ClientHarness h;
  std::vector<std::function<void()>> pumps;
};

}  // namespace nettest
