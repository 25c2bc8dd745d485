/*
 * Turns a byte string into a BLAKE2b or MD5 digest, as raw bytes or as hexadecimal text. BLAKE2b
 * goes through libsodium after a one-time start-up, while MD5 runs through a local state object
 * that takes whole 64-byte blocks first and then a padded tail. The hex forms only wrap the raw
 * ones. No state is kept between calls except libsodium's own start-up.
 */
#include "platform/services/Hash.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>

namespace services {

namespace {

// sodium_init picks the fastest implementation for this processor; it is safe from several threads.
// Hashing needs no random source, so even a failed start-up (-1) leaves the portable code working.
void EnsureSodium() {
  static const int started = sodium_init();
  (void)started;
}

// Each byte gives two digits, high half first, so 0x3f becomes "3f" and a 32-byte digest becomes
// 64 characters.
template <std::size_t N>
std::string Hex(const std::array<unsigned char, N>& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(2 * N, '\0');
  for (std::size_t i = 0; i < N; ++i) {
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 15];
  }
  return out;
}

// ---- MD5 (RFC 1321) -----------------------------------------------------------------------------------
class Md5State {
 public:
  void Block(const unsigned char* p) {
    static constexpr std::uint32_t kK[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static constexpr int kShift[16] = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    std::uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
      const unsigned char* w = p + 4 * i;
      // Bytes are joined low byte first whatever the machine's own order. The top byte is cast
      // before its shift because shifting a promoted int by 24 could reach the sign bit.
      m[i] = w[0] | (w[1] << 8) | (w[2] << 16) | (static_cast<std::uint32_t>(w[3]) << 24);
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // Unsigned sums wrap at 2^32, as MD5 requires. The shift comes from the row for this round:
      // step 18 gives index 1 * 4 + 2 = 6, a shift of 14, and word g = 91 % 16 = 11.
      const std::uint32_t x = a + f + kK[i] + m[g];
      const int s = kShift[(i / 16) * 4 + i % 4];
      a = d;
      d = c;
      c = b;
      // c already holds the old b here, so b may change; s stays between 4 and 23, which keeps
      // both shifts below 32.
      b += (x << s) | (x >> (32 - s));
    }
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
  }

  // Block keeps folding into h_ and nothing resets it, so one Md5State serves one Digest call.
  std::array<unsigned char, kMd5Bytes> Digest(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t at = 0; at < whole; at += 64) Block(p + at);
    // The rest, a 1 bit, zeros up to 56 bytes of a block, then the length in bits (little-endian).
    unsigned char tail[128] = {};
    const std::size_t rest = bytes.size() - whole;
    if (rest) std::memcpy(tail, p + whole, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the 8 length bytes need 9 places. With rest = 55 they just fill one block;
    // with rest = 56 the length moves to a second block.
    const std::size_t end = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) tail[end - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t at = 0; at < end; at += 64) Block(tail + at);
    std::array<unsigned char, kMd5Bytes> out{};
    for (int i = 0; i < 16; ++i) out[i] = static_cast<unsigned char>(h_[i / 4] >> (8 * (i % 4)));
    return out;
  }

 private:
  std::uint32_t h_[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

}  // namespace

std::array<unsigned char, kBlake2b256Bytes> Blake2b256(std::string_view bytes) {
  EnsureSodium();
  std::array<unsigned char, kBlake2b256Bytes> out{};
  crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size(), nullptr, 0);
  return out;
}

std::string Blake2b256Hex(std::string_view bytes) {
  return Hex(Blake2b256(bytes));
}

std::array<unsigned char, kMd5Bytes> Md5(std::string_view bytes) {
  return Md5State().Digest(bytes);
}

std::string Md5Hex(std::string_view bytes) {
  return Hex(Md5(bytes));
}

}  // namespace services
