// The legacy options window (resolution, quality, mouse sensitivity) on the match controller's object
// and on the lobby's.
//
// Callers may rely on: the match controller switches the component on exactly while its showOptions
// flag is set and sets `rc` to itself in its first set-up step; `cm` is the lobby's link.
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
