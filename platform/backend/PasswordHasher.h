// Password hashes with argon2id (libsodium's crypto_pwhash_str): self-describing strings that carry
// their own salt and cost.
//
// Callers may rely on:
// - The cost (operations and memory) is a setting, never below libsodium's minimum; tests use the
//   minimum. Hash() of the same password twice gives two different strings (fresh salt).
// - At most `maxConcurrent` hashes run at once across threads, so a flood of logins cannot take
//   more than that many times the memory cost.
// - Passwords are never logged, stored or returned; only the hash string leaves Hash().
// - Verify() of an unknown user is done against a dummy hash by the caller (DummyHash()) so that a
//   wrong user name and a wrong password take the same time.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

namespace backend {

struct PasswordCost {
  std::uint64_t opsLimit = 2;
  std::uint64_t memLimitKiB = 19456;  // 19 MiB, 2 passes: the usual minimum for argon2id
  static PasswordCost Minimum();
};

class PasswordHasher {
 public:
  explicit PasswordHasher(PasswordCost cost = {}, int maxConcurrent = 2);

  // nullopt when libsodium could not hash (out of memory).
  std::optional<std::string> Hash(std::string_view password);
  bool Verify(const std::string& hash, std::string_view password);
  // A valid hash of a random password at this cost, made once.
  const std::string& DummyHash();
  const PasswordCost& cost() const { return cost_; }

 private:
  PasswordCost cost_;
  std::counting_semaphore<64> slots_;
  std::once_flag dummyOnce_;
  std::string dummy_;
};

}  // namespace backend
