// The backend's settings file in the data folder ("backend-settings.json", mode 0600): the key that
// signs social access tokens, the password-hash cost and the session lifetime.
//
// Callers may rely on:
// - Load() makes the file at first start (a fresh random key, default cost), and adds a key to a file
//   that has none; a file that exists but does not parse, or holds a malformed key, is an error and is
//   left as it is (never overwritten).
// - The backend server and the game with its embedded backend read the same file, so whoever signs
//   social tokens with it is believed by both.
// - The key never appears in a log line, an error text or an answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/PasswordHasher.h"
#include "platform/services/FileLayer.h"

namespace backend {

struct BackendSettings {
  std::string socialTokenKey;  // SocialToken::kKeyBytes raw bytes
  PasswordCost passwordCost;
  std::int64_t sessionSeconds = 24 * 3600;

  static constexpr const char* kFileName = "backend-settings.json";

  // The settings of `folder`; nullopt with `error` (naming the file and the reason) on failure.
  static std::optional<BackendSettings> Load(services::FileLayer& files, const std::string& folder,
                                             std::string* error);
  // Settings that live in memory only: a fresh random key, the minimum cost (tests and a game
  // without a data folder).
  static BackendSettings Ephemeral();
};

}  // namespace backend
