// Prints the scene props of the loaded map as the match moves them: each turning object's heading,
// each flickering lamp's intensity, each scrolling surface's texture offset, each lens glow's alpha
// and each animator driver's speed, one line per prop, so two prints show them moving.
//
// Callers may rely on: Print only reads; a map without props prints nothing.
#pragma once

#include "platform/engine/Engine.h"

class PropWatch {
 public:
  static void Print(engine::Engine& game, const char* when);
};
