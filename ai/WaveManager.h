// The fixed table of enemy waves: four waves of 5, 10, 15 and 20 enemies, in that order, built when the
// class is first used on a client thread. No match reads it.
#pragma once

#include <vector>

#include "ai/Wave.h"

class WaveManager {
 public:
  static inline thread_local std::vector<Wave> Wawes = {Wave(5), Wave(10), Wave(15), Wave(20)};
};
