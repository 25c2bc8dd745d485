#include "platform/services/Hash.h"

#include <sodium.h>

namespace services {

namespace {

// sodium_init picks the fastest implementation for this processor; it is safe from several threads.
// Hashing needs no random source, so even a failed start-up (-1) leaves the portable code working.
void EnsureSodium() {
  static const int started = sodium_init();
  (void)started;
}

}  // namespace

std::array<unsigned char, kBlake2b256Bytes> Blake2b256(std::string_view bytes) {
  EnsureSodium();
  std::array<unsigned char, kBlake2b256Bytes> out{};
  crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size(), nullptr, 0);
  return out;
}

std::string Blake2b256Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto digest = Blake2b256(bytes);
  std::string out;
  out.reserve(digest.size() * 2);
  for (unsigned char b : digest) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

}  // namespace services
