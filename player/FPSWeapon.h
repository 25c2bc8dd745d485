// One gun of a soldier: the first-person gun of the owner's view or the third-person gun of a remote
// copy (hit-scan fire, spread, ammunition, reload, aim and deploy).
//
// Callers may rely on: ReloadNetworkSync plays a reload that another client started on this copy's
// gun (the third-person reload); it sends nothing.
#pragma once

#include "platform/engine/Component.h"

class FPSWeapon : public engine::Component {
 public:
  void ReloadNetworkSync();
};
