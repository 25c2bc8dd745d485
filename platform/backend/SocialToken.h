// Access tokens of the social-account service, as the backend checks them: a token names the social
// user and its expiry and is signed (HMAC-SHA-512-256) with a key that the social service and the
// backend share through the backend's settings file.
//
// Form: "st1." + base64 of the JSON payload {"sub": user id, "exp": unix seconds} + "." + hex MAC of
// everything before the last dot. Callers may rely on:
// - Verify() accepts only a well-formed token whose MAC matches the key (compared in constant time)
//   and whose expiry lies after `now`; anything else gives nullopt and says nothing about why beyond
//   `reason` (never the key or the token).
// - The user id is 1 to 128 bytes of printable text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class SocialToken {
 public:
  static constexpr std::size_t kKeyBytes = 32;

  // `key` is kKeyBytes raw bytes.
  static std::string Sign(std::string_view key, const std::string& userId, std::int64_t expiresAt);
  static std::optional<std::string> Verify(std::string_view key, std::string_view token, std::int64_t now,
                                           std::string* reason = nullptr);
  static bool ValidUserId(std::string_view id);
};

}  // namespace backend
