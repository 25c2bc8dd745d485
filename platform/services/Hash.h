// Cryptographic hashes of byte strings, for checksums of files (and later for any other caller that
// needs a stable digest). BLAKE2b through libsodium; the results never depend on the machine.
//
// Callers may rely on: Blake2b256 is unkeyed BLAKE2b with a 32-byte output; Blake2b256Hex is the same
// digest as 64 lowercase hexadecimal digits. Both are thread-safe.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace services {

constexpr std::size_t kBlake2b256Bytes = 32;

std::array<unsigned char, kBlake2b256Bytes> Blake2b256(std::string_view bytes);
std::string Blake2b256Hex(std::string_view bytes);

}  // namespace services
