/*
 * Splits an address at its last colon and checks host and port separately.
 */
#include "platform/net/udp/ServerAddress.h"

namespace net {

std::optional<ServerAddress> ServerAddress::Parse(const std::string& text) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
  ServerAddress a;
  a.host = text.substr(0, colon);
  if (a.host.find_first_of(": \t[]") != std::string::npos) return std::nullopt;
  const std::string port = text.substr(colon + 1);
  // Five digits at most keep std::stoi from throwing: 99999 still fits an int, and the range check
  // below refuses it.
  if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(port);
  if (n < 1 || n > 65535) return std::nullopt;
  a.port = static_cast<std::uint16_t>(n);
  return a;
}

}  // namespace net
