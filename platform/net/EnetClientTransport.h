// Forwarding header for code outside platform/net: the UDP client transport and ServerAddress are in
// platform/net/udp/EnetClientTransport.h.
#pragma once

#include "platform/net/udp/EnetClientTransport.h"
