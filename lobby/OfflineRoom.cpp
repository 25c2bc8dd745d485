/*
 * Make only fills in a description and Create sends it to the room service, so a caller can
 * prepare the room and wait before asking for it.
 */
#include "lobby/OfflineRoom.h"

#include "match/MatchRoomKeys.h"
#include "platform/engine/Random.h"
#include "platform/net/Net.h"

OfflineRoom OfflineRoom::Make(const std::string& mapName, const std::string& gameMode, float roundDuration) {
  OfflineRoom r;
  r.props["MapName"] = mapName;
  r.props["GameMode"] = gameMode;
  r.props["RoundDuration"] = roundDuration;
  r.options.isOpen = true;
  r.options.isVisible = true;
  r.options.cleanupOnLeave = true;
  r.options.maxPlayers = 0;  // no limit
  r.options.masterOnlyKeys = MatchRoomKeys::MasterOnly();
  // The number keeps names apart only by chance; nothing here checks for a repeat.
  r.name = "Oda" + std::to_string(engine::Random::Range(0, 1000000));
  return r;
}

bool OfflineRoom::Create() const {
  return net::Net::CreateRoom(name, options, props);
}
