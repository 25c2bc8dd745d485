// Where a room server is reached over UDP: "host:port", as command lines and Net::SetServerAddress
// take it.
//
// Callers may rely on: Parse accepts a port from 1 to 65535 and a host without spaces, colons or
// brackets (ENet speaks IPv4 only), and refuses anything else with nullopt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace net {

struct ServerAddress {
  std::string host;
  std::uint16_t port = 0;

  static std::optional<ServerAddress> Parse(const std::string& text);
  std::string ToString() const { return host + ':' + std::to_string(port); }
};

}  // namespace net
