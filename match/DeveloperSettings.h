// The developer's own settings of the match (data/developer.json): the nickname whose scoreboard rows
// also write their kill count to the debug log.
//
// Callers may rely on: Current() is loaded from the shipped file on first use on this client thread
// (tests may change it); developerNickname is empty (no such lines) or seven lower-case letters and
// digits. A broken file is logged as an error and leaves the nickname empty.
#pragma once

#include <cstddef>
#include <string>

class DeveloperSettings {
 public:
  static constexpr std::size_t kNicknameLength = 7;

  std::string developerNickname;

  static DeveloperSettings Parse(const std::string& text, const std::string& fileName);
  static DeveloperSettings& Current();
};
