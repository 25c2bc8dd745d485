// One enemy wave: how many enemies it holds.
#pragma once

class Wave {
 public:
  explicit Wave(int count) : MobCount(count) {}
  int MobCount;
};
