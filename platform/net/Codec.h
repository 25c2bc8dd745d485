// Forwarding header: the wire codec (and RoomRequestProblem) lives in platform/net/wire/Codec.h;
// code outside platform/net includes it under this name.
#pragma once

#include "platform/net/wire/Codec.h"
