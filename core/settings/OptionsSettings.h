// The legacy options window (resolution, quality, mouse sensitivity) on the match controller's object
// and on the lobby's. The match controller switches it on and off and gives it its back-reference.
// Not built yet beyond the two links (docs/core-services.md).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class RoomController;
class ConnectMenu;

class OptionsSettings : public engine::Component {
 public:
  engine::Ref<RoomController> rc;  // the match controller, set at its set-up
  engine::Ref<ConnectMenu> cm;     // the lobby
};
