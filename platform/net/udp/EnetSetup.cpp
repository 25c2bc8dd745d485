/*
 * The function-local static runs enet_initialize once, even under concurrent first calls.
 */
#include "platform/net/udp/EnetSetup.h"

#include <enet/enet.h>

namespace net::detail {

bool EnsureEnet() {
  static const bool ok = enet_initialize() == 0;
  return ok;
}

}  // namespace net::detail
