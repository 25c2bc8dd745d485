// The room of an offline match (the tutorial, the one-against-one match, the single-player starts and
// the campaign's levels): what the menu asks the room service for once it is in offline mode.
//
// Callers may rely on: the name is "Oda" followed by a whole number drawn from 0 to 999999; the
// properties are "MapName" and "GameMode" (strings) and "RoundDuration" (a 32-bit float, seconds); the
// options are open, visible, with cleanup of the player's networked objects on leave, no player limit,
// and MatchRoomKeys::MasterOnly() as the master-only keys, as every match room has. Create asks the
// service to create it in the default lobby and reports what the service answered.
#pragma once

#include <string>

#include "platform/net/Messages.h"

struct OfflineRoom {
  std::string name;
  net::Properties props;
  net::RoomOptions options;

  static OfflineRoom Make(const std::string& mapName, const std::string& gameMode, float roundDuration);
  bool Create() const;
};
