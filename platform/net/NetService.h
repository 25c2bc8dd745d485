// Forwarding header: one client's state of the room service lives in platform/net/client/NetService.h;
// code outside platform/net includes it under this name.
#pragma once

#include "platform/net/client/NetService.h"
