// The keys of a match room's state that only its master may write, in one place: every road that
// creates a match room (the lobby's JoinCreateRoom, the offline starts) passes MasterOnly() as the
// room's master-only keys, so the room service refuses them from anyone else.
//
// Callers may rely on: MasterOnly() holds "ReferenceTime", "RT", "GameStatus", "TeamAScore",
// "TeamBScore", "AIspawn", "WinningPlayer" and the six bot-record families for slots 0 to 5
// ("AIName0" ... "AIStrikeCount5"); BotKey builds a family's key for a slot (family + the slot in
// decimal).
#pragma once

#include <string>
#include <vector>

class MatchRoomKeys {
 public:
  static constexpr int kBotSlots = 6;

  static const std::vector<std::string>& BotFamilies();
  static std::string BotKey(const std::string& family, int slot) { return family + std::to_string(slot); }
  static const std::vector<std::string>& MasterOnly();
};
