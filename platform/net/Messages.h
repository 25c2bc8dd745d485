// Forwarding header for code outside platform/net: the wire's messages, room options and bounds are in
// platform/net/wire/Messages.h.
#pragma once

#include "platform/net/wire/Messages.h"
