// The event hub of an AI fighter; its presence marks a roster entry as a bot.
//
// Built now: the fields others set. Not built yet: the hub's events (they come with the enemies; see
// docs/match.md).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Enemy_Master : public engine::Component {
 public:
  bool stopAI = false;                           // while set the fighter's detection and attack do nothing
  engine::Ref<engine::GameObject> barTransform;  // where the target bars follow a hit fighter
};
