// The scoreboard beside the match controller: hands the HUD over when the map starts, chooses the
// team in quick play and refills the score tables each time it is enabled. The match controller
// enables it exactly while its showScoreBoard flag is set and gives it its back-reference `rc`.
// Not built yet: everything but that reference (docs/match.md).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class RoomController;

class Scoreboard : public engine::Component {
 public:
  engine::Ref<RoomController> rc;
};
