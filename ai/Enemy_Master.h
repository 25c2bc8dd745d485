// The event hub of an AI fighter; its presence marks a roster entry as a bot.
//
// Callers may rely on: while stopAI is set the fighter's detection and attack do nothing (the match
// controller sets it on every bot when a round ends and clears it when play resumes).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Enemy_Master : public engine::Component {
 public:
  bool stopAI = false;                           // while set the fighter's detection and attack do nothing
  engine::Ref<engine::GameObject> barTransform;  // where the target bars follow a hit fighter
};
