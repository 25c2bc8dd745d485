// The touch input of a match (move stick, look area, centre tap), on the match controller's object.
#pragma once

#include "platform/engine/Component.h"

class RoomUI : public engine::Component {};
