// Forwarding header: the wire protocol's messages, room options and bounds lives in
// platform/net/wire/Messages.h; code outside platform/net includes it under this name.
#pragma once

#include "platform/net/wire/Messages.h"
