// The touch input of a match (move stick, look area, centre tap), on the match controller's object.
// Not built yet: it is placed on the controller's template and does nothing (docs/match.md).
#pragma once

#include "platform/engine/Component.h"

class RoomUI : public engine::Component {};
