// The scoreboard beside the match controller: hands the HUD over when the map starts, chooses the
// team in quick play and refills the score tables each time it is enabled.
//
// Callers may rely on: the match controller enables it exactly while its showScoreBoard flag is set
// and sets `rc` to itself in its first set-up step.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class RoomController;

class Scoreboard : public engine::Component {
 public:
  engine::Ref<RoomController> rc;
};
