/*
 * Builds the lists of room keys reserved for the master, once each on first use, and hands out
 * references to them.
 */
#include "match/MatchRoomKeys.h"

const std::vector<std::string>& MatchRoomKeys::BotFamilies() {
  static const std::vector<std::string> families{"AIName",      "AICountry",    "AIWeapon",
                                                 "AIKillCount", "AIDeathCount", "AIStrikeCount"};
  return families;
}

const std::vector<std::string>& MatchRoomKeys::MasterOnly() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k{"ReferenceTime", "RT",      "GameStatus",   "TeamAScore",
                               "TeamBScore",    "AIspawn", "WinningPlayer"};
    // Seven fixed keys plus six families times six slots give 43 keys; a new family is covered by
    // this loop.
    for (const std::string& family : BotFamilies()) {
      for (int slot = 0; slot < kBotSlots; ++slot) k.push_back(BotKey(family, slot));
    }
    return k;
  }();
  return keys;
}
