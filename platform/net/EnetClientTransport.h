// Forwarding header: the UDP client transport (and ServerAddress) lives in
// platform/net/udp/EnetClientTransport.h; code outside platform/net includes it under this name.
#pragma once

#include "platform/net/udp/EnetClientTransport.h"
