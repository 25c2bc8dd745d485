// Forwarding header for code outside platform/net: the room service's typed value is in
// platform/net/wire/Value.h.
#pragma once

#include "platform/net/wire/Value.h"
