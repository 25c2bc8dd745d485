/*
 * Hashes and checks passwords with libsodium at a cost that is settled in the constructor. Hash()
 * and Verify() both take a slot of the same semaphore first, so they share one limit and a caller
 * blocks while it is used up. DummyHash() goes through Hash() once and keeps the result for later
 * calls.
 */
#include "platform/backend/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <mutex>

namespace backend {

namespace {

struct SodiumInit {
  SodiumInit() {
    if (sodium_init() < 0) std::abort();  // no CSPRNG: nothing secret can be made safely
  }
};

// One slot holder per call, released on every road out.
class Slot {
 public:
  explicit Slot(std::counting_semaphore<64>& s) : s_(s) { s_.acquire(); }
  ~Slot() { s_.release(); }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

 private:
  std::counting_semaphore<64>& s_;
};

}  // namespace

PasswordCost PasswordCost::Minimum() {
  // libsodium gives its memory limit in bytes and this struct holds KiB: 8192 bytes become 8.
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN / 1024};
}

// A count of 0 becomes 1, as a semaphore without slots would block the first call for good; 100
// becomes 64, the most its type can hold.
PasswordHasher::PasswordHasher(PasswordCost cost, int maxConcurrent)
    : cost_(cost), slots_(std::clamp(maxConcurrent, 1, 64)) {
  static SodiumInit init;
  const PasswordCost min = PasswordCost::Minimum();
  cost_.opsLimit = std::max(cost_.opsLimit, min.opsLimit);
  cost_.memLimitKiB = std::max(cost_.memLimitKiB, min.memLimitKiB);
  cost_.opsLimit = std::min<std::uint64_t>(cost_.opsLimit, crypto_pwhash_OPSLIMIT_MAX);
  cost_.memLimitKiB = std::min<std::uint64_t>(cost_.memLimitKiB, 4u << 20);  // 4 GiB at most
}

std::optional<std::string> PasswordHasher::Hash(std::string_view password) {
  char out[crypto_pwhash_STRBYTES];
  Slot slot(slots_);
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost_.opsLimit,
                            static_cast<std::size_t>(cost_.memLimitKiB * 1024),
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    return std::nullopt;
  return std::string(out);
}

// Salt and cost are read from `hash` itself, so hashes made at another cost still verify after the
// setting changes.
bool PasswordHasher::Verify(const std::string& hash, std::string_view password) {
  Slot slot(slots_);
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

const std::string& PasswordHasher::DummyHash() {
  std::call_once(dummyOnce_, [this] {
    unsigned char random[16];
    randombytes_buf(random, sizeof random);
    dummy_ = Hash(std::string_view(reinterpret_cast<const char*>(random), sizeof random)).value_or("");
    sodium_memzero(random, sizeof random);
  });
  return dummy_;
}

}  // namespace backend
