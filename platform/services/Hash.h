// Hashes of byte strings: BLAKE2b for checksums of files (and any caller that needs a stable digest),
// MD5 for formats that name it. The results never depend on the machine.
//
// Callers may rely on:
// - Blake2b256 is unkeyed BLAKE2b with a 32-byte output (libsodium's crypto_generichash).
// - Md5 is MD5 as RFC 1321 defines it (our own code: neither libsodium nor zlib has it). It is kept
//   for formats that need its exact digest, never for anything that must resist an attacker.
// - The ...Hex forms are the same digests as lowercase hexadecimal digits. All are thread-safe.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace services {

constexpr std::size_t kBlake2b256Bytes = 32;
constexpr std::size_t kMd5Bytes = 16;

std::array<unsigned char, kBlake2b256Bytes> Blake2b256(std::string_view bytes);
std::string Blake2b256Hex(std::string_view bytes);

std::array<unsigned char, kMd5Bytes> Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

}  // namespace services
