// Forwarding header for code outside platform/net: the wire codec and RoomRequestProblem are in
// platform/net/wire/Codec.h.
#pragma once

#include "platform/net/wire/Codec.h"
