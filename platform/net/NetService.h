// Forwarding header for code outside platform/net: one client's state of the room service, NetService, is in
// platform/net/client/NetService.h.
#pragma once

#include "platform/net/client/NetService.h"
