// The bounds a pair of numbers is edited within (an editor's property attribute); it has no behaviour
// while the game runs.
#pragma once

class MinMaxRangeAttribute {
 public:
  float minLimit = 0.f;
  float maxLimit = 0.f;

  MinMaxRangeAttribute(float minLimitValue, float maxLimitValue)
      : minLimit(minLimitValue), maxLimit(maxLimitValue) {}
};
