/*
 * Signs and checks social access tokens. Sign() encodes the payload, puts the prefix in front and
 * appends the MAC of that text. Verify() walks back in a fixed order: key, prefix, MAC, then
 * payload, user id and expiry, so the payload is not decoded or parsed until the MAC has matched.
 */
#include "platform/backend/SocialToken.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "platform/services/Base64.h"

namespace backend {

namespace {

constexpr std::string_view kPrefix = "st1.";
constexpr std::size_t kMaxTokenBytes = 4096;

// crypto_auth reads a fixed 32 bytes from `key` whatever its size, so callers check the length
// first. The 32-byte MAC comes back as 64 lowercase hex digits.
std::string Mac(std::string_view key, std::string_view signedPart) {
  unsigned char mac[crypto_auth_BYTES];
  crypto_auth(mac, reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(),
              reinterpret_cast<const unsigned char*>(key.data()));
  char hex[crypto_auth_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
  return hex;
}

// Returns nullopt so that a check can set the reason and leave in one statement; `reason` may be
// null.
std::nullopt_t Fail(std::string* reason, const char* why) {
  if (reason) *reason = why;
  return std::nullopt;
}

}  // namespace

bool SocialToken::ValidUserId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  for (unsigned char c : id) {
    // Allows 0x21 to 0x7e, so spaces, control characters and non-ASCII bytes are refused.
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

std::string SocialToken::Sign(std::string_view key, const std::string& userId, std::int64_t expiresAt) {
  if (key.size() != kKeyBytes || sodium_init() < 0) return "";
  const nlohmann::json payload = {{"sub", userId}, {"exp", expiresAt}};
  const std::string signedPart = std::string(kPrefix) + services::Base64Encode(payload.dump());
  return signedPart + "." + Mac(key, signedPart);
}

std::optional<std::string> SocialToken::Verify(std::string_view key, std::string_view token, std::int64_t now,
                                               std::string* reason) {
  if (key.size() != kKeyBytes) return Fail(reason, "no social key configured");
  if (sodium_init() < 0) return Fail(reason, "no crypto");
  if (token.size() > kMaxTokenBytes || token.substr(0, kPrefix.size()) != kPrefix)
    return Fail(reason, "not a social access token");
  const std::size_t dot = token.rfind('.');
  // In "st1.abc" the last dot is the prefix's own (3 < 4), so there is no MAC part to split off.
  if (dot == std::string_view::npos || dot < kPrefix.size()) return Fail(reason, "not a social access token");
  const std::string_view signedPart = token.substr(0, dot);
  const std::string_view mac = token.substr(dot + 1);
  const std::string expected = Mac(key, signedPart);
  // sodium_memcmp takes one length for both sides, so the sizes must be equal before it runs.
  if (mac.size() != expected.size() || sodium_memcmp(mac.data(), expected.data(), expected.size()) != 0)
    return Fail(reason, "signature does not match");
  const auto payloadText = services::Base64Decode(signedPart.substr(kPrefix.size()));
  if (!payloadText) return Fail(reason, "payload is not base64");
  // With exceptions off, bad JSON gives a discarded value, which fails is_object() below.
  const nlohmann::json payload = nlohmann::json::parse(*payloadText, nullptr, false);
  if (!payload.is_object() || !payload.contains("sub") || !payload["sub"].is_string() ||
      !payload.contains("exp") || !payload["exp"].is_number_integer())
    return Fail(reason, "payload lacks sub or exp");
  const std::string sub = payload["sub"].get<std::string>();
  if (!ValidUserId(sub)) return Fail(reason, "bad user id");
  // The expiry second itself is too late: with exp 1000, a token passes at 999 and fails at 1000.
  if (payload["exp"].get<std::int64_t>() <= now) return Fail(reason, "token expired");
  return sub;
}

}  // namespace backend
