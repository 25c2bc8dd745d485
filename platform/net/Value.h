// Forwarding header: the room service's typed value lives in platform/net/wire/Value.h;
// code outside platform/net includes it under this name.
#pragma once

#include "platform/net/wire/Value.h"
